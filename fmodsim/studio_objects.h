// The simulated FMOD Studio objects.
#pragma once

#include "core_objects.h"
#include "fmod_studio.h"

namespace sim {

struct StudioSystem : Object {
  static constexpr Kind kKind = Kind::StudioSystem;
  StudioSystem() : Object(kKind) {}

  System *core = nullptr;  // made with the Studio system, owned by it
  bool initialized = false;
};

}  // namespace sim
