// Object identity in the simulated FMOD. Every FMOD object (Core or Studio) is an Object
// registered under a handle, the pointer value its callers hold. A handle the simulation did
// not hand out is never dereferenced: lookups return null and the API answers
// FMOD_ERR_INVALID_HANDLE.
//
// Handles are normally slot addresses in a fixed table, so a lookup is a range check and one
// load, with no lock. Tests may also register objects under chosen handles (distinctive values
// such as 0x123456789abc); those are found through a map under a lock.
//
// Objects live until reset: releasing one only marks it dead, so a thread that races with a
// release finds a dead object, never freed memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace sim {

enum class Kind : uint8_t {
  System,
  Sound,
  Channel,
  ChannelGroup,
  SoundGroup,
  Dsp,
  DspConnection,
  Geometry,
  Reverb3D,
  SyncPoint,
  StudioSystem,
  Bank,
  Bus,
  Vca,
  EventDescription,
  EventInstance,
};

// The kind's name as tests write it ("channel", "eventinstance"); false for an unknown name.
const char *kindName(Kind kind);
bool kindFromName(const std::string &name, Kind &kind);

struct Object {
  explicit Object(Kind kind) : kind(kind) {}
  virtual ~Object() = default;
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;

  const Kind kind;
  std::atomic<bool> alive{true};
  void *handle = nullptr;  // what callers hold
};

// Registers the object and returns its handle: a fresh slot, or `handle` when non-zero (an
// earlier object under that handle is replaced).
void *adopt(std::unique_ptr<Object> object, uintptr_t handle = 0);

// Handles made by adopt are addresses of cells in one table, so that finding their object takes
// no lock and no call (hot setters such as FMOD_Channel_SetVolume depend on it).
namespace slots {
struct Slot {
  std::atomic<Object *> object{nullptr};
};
constexpr size_t kSlots = size_t{1} << 20;  // handles between resets
extern Slot table[kSlots];
}  // namespace slots

// The live object under a chosen handle, or null.
Object *findChosen(const void *handle);

// The live object behind a handle, or null.
[[gnu::always_inline]] inline Object *find(const void *handle) {
  const auto offset =
      reinterpret_cast<uintptr_t>(handle) - reinterpret_cast<uintptr_t>(slots::table);
  if (offset >= slots::kSlots * sizeof(slots::Slot) || offset % sizeof(slots::Slot) != 0) {
    return findChosen(handle);
  }
  // Acquire: the object is seen fully built and its retirement is seen.
  Object *object =
      slots::table[offset / sizeof(slots::Slot)].object.load(std::memory_order_acquire);
  return object != nullptr && object->alive.load(std::memory_order_acquire) ? object : nullptr;
}

// Marks the object dead; later lookups of its handle fail.
void retire(Object *object);

// Destroys every object (reset only).
void destroyAllObjects();

// How many objects were made since the last reset, dead ones included: all are held until then.
size_t objectsMade();

// Makes a default object of a kind (used by tests to register chosen handles); the factory
// for each kind is installed by the module that defines its type.
using Factory = std::unique_ptr<Object> (*)();
void setFactory(Kind kind, Factory factory);
std::unique_ptr<Object> makeObject(Kind kind);

template <class T>
[[gnu::always_inline]] inline T *find(const void *handle) {
  Object *object = find(handle);
  return object != nullptr && object->kind == T::kKind ? static_cast<T *>(object) : nullptr;
}

// Creates a T, registers it and returns it; its handle is in `handle`.
template <class T, class... Args>
T *create(Args &&...args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T *raw = object.get();
  adopt(std::move(object));
  return raw;
}

// The handle of an object as the C type FMOD's callers use.
template <class CType>
CType *handleOf(const Object *object) {
  return object == nullptr ? nullptr : static_cast<CType *>(object->handle);
}

}  // namespace sim
