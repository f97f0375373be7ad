#include <gtest/gtest.h>

#include "core/core_objects.h"
#include "sim.h"

namespace {

TEST(SimObjects, UnknownHandlesAreNotFoundAndNeverDereferenced) {
  sim::reset();
  EXPECT_EQ(sim::find(nullptr), nullptr);
  EXPECT_EQ(sim::find(reinterpret_cast<void *>(8)), nullptr);  // unmapped: would crash if read
  auto *system = sim::create<sim::System>();
  EXPECT_EQ(sim::find<sim::System>(system->handle), system);
  // A handle that points into the slot table but between slots is no object.
  EXPECT_EQ(sim::find(static_cast<char *>(system->handle) + 1), nullptr);
}

struct Other : sim::Object {
  static constexpr sim::Kind kKind = sim::Kind::Channel;
  Other() : Object(kKind) {}
};

TEST(SimObjects, KindsAreCheckedAndRetiredObjectsAreGone) {
  sim::reset();
  auto *system = sim::create<sim::System>();
  EXPECT_EQ(sim::find<Other>(system->handle), nullptr);
  sim::retire(system);
  EXPECT_EQ(sim::find<sim::System>(system->handle), nullptr);
}

TEST(SimObjects, ChosenHandlesAreRegisteredAndReplaced) {
  sim::reset();
  const uintptr_t chosen = 0x123456789abcull & UINTPTR_MAX;
  auto first = sim::makeObject(sim::Kind::System);
  sim::Object *firstRaw = first.get();
  EXPECT_EQ(sim::adopt(std::move(first), chosen), reinterpret_cast<void *>(chosen));
  EXPECT_EQ(sim::find(reinterpret_cast<void *>(chosen)), firstRaw);
  auto second = sim::makeObject(sim::Kind::System);
  sim::Object *secondRaw = second.get();
  sim::adopt(std::move(second), chosen);
  EXPECT_EQ(sim::find(reinterpret_cast<void *>(chosen)), secondRaw);
  sim::reset();
  EXPECT_EQ(sim::find(reinterpret_cast<void *>(chosen)), nullptr);
}

TEST(SimScript, AFailureIsConsumedByTheNextCallOfThatFunctionOnly) {
  sim::reset();
  sim::failNext("FMOD_System_Close", 30);
  EXPECT_EQ(sim::takeScripted("FMOD_System_Release"), FMOD_OK);
  EXPECT_EQ(sim::takeScripted("FMOD_System_Close"), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(sim::takeScripted("FMOD_System_Close"), FMOD_OK);
}

}  // namespace
