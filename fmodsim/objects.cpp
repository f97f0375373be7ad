#include "objects.h"

#include <array>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace sim {
namespace {

using slots::kSlots;
using slots::Slot;

std::atomic<size_t> nextSlot{0};

std::mutex registryMutex;
std::unordered_map<uintptr_t, Object *> chosenHandles;  // under registryMutex
std::vector<std::unique_ptr<Object>> owned;             // under registryMutex
std::array<Factory, static_cast<size_t>(Kind::EventInstance) + 1> factories{};

constexpr const char *kNames[] = {"system",     "sound",     "channel",          "channelgroup",
                                  "soundgroup", "dsp",       "dspconnection",    "geometry",
                                  "reverb3d",   "syncpoint", "studiosystem",     "bank",
                                  "bus",        "vca",       "eventdescription", "eventinstance"};
static_assert(std::size(kNames) == factories.size());

}  // namespace

const char *kindName(Kind kind) { return kNames[static_cast<size_t>(kind)]; }

bool kindFromName(const std::string &name, Kind &kind) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (name == kNames[i]) {
      kind = static_cast<Kind>(i);
      return true;
    }
  }
  return false;
}

void *adopt(std::unique_ptr<Object> object, uintptr_t handle) {
  Object *raw = object.get();
  std::lock_guard lock(registryMutex);
  if (handle == 0) {
    const size_t index = nextSlot.fetch_add(1, std::memory_order_relaxed);
    if (index >= kSlots) std::abort();  // a test made a million objects without a reset
    raw->handle = &slots::table[index];
    // Release: a thread that finds the object through its handle sees it fully built.
    slots::table[index].object.store(raw, std::memory_order_release);
  } else {
    raw->handle = reinterpret_cast<void *>(handle);
    auto [entry, inserted] = chosenHandles.try_emplace(handle, raw);
    if (!inserted) {
      entry->second->alive.store(false, std::memory_order_release);
      entry->second = raw;
    }
  }
  owned.push_back(std::move(object));
  return raw->handle;
}

namespace slots {
// In zero-filled memory that the system only backs when touched.
Slot table[kSlots];
}  // namespace slots

Object *findChosen(const void *handle) {
  if (handle == nullptr) return nullptr;
  Object *object = nullptr;
  {
    std::lock_guard lock(registryMutex);
    auto entry = chosenHandles.find(reinterpret_cast<uintptr_t>(handle));
    if (entry != chosenHandles.end()) object = entry->second;
  }
  return object != nullptr && object->alive.load(std::memory_order_acquire) ? object : nullptr;
}

void retire(Object *object) { object->alive.store(false, std::memory_order_release); }

void destroyAllObjects() {
  std::lock_guard lock(registryMutex);
  const size_t used = std::min(nextSlot.load(), kSlots);
  for (size_t i = 0; i < used; ++i)
    slots::table[i].object.store(nullptr, std::memory_order_relaxed);
  nextSlot.store(0);
  chosenHandles.clear();
  owned.clear();
}

size_t objectsMade() {
  std::lock_guard lock(registryMutex);
  return owned.size();
}

void setFactory(Kind kind, Factory factory) { factories[static_cast<size_t>(kind)] = factory; }

std::unique_ptr<Object> makeObject(Kind kind) {
  Factory factory = factories[static_cast<size_t>(kind)];
  return factory != nullptr ? factory() : nullptr;
}

}  // namespace sim
