// The simulated FMOD Core objects. Fields hold what the API's setters store and its getters
// answer; FMOD's defaults are the initial values.
#pragma once

#include "fmod.h"
#include "objects.h"

namespace sim {

struct System : Object {
  static constexpr Kind kKind = Kind::System;
  System();

  bool initialized = false;
  int softwareRate = 48000;
  FMOD_SPEAKERMODE speakerMode = FMOD_SPEAKERMODE_DEFAULT;
  int numRawSpeakers = 0;
  FMOD_ADVANCEDSETTINGS advanced{};
};

}  // namespace sim
