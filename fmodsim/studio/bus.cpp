// Buses: volume, mute and pause, which shape the events playing through them
// (studio/event_instance.cpp), and stopping those events.
#include <algorithm>
#include <cmath>

#include "access.h"
#include "sim.h"
#include "studio/studio_objects.h"

using sim::Bus;

namespace {

// Every instance of the bus's system that plays through the bus.
template <class Visit>
void eachInstanceOn(const Bus &bus, Visit visit) {
  for (sim::StudioSystem *system : sim::studioSystems()) {
    if (std::find(system->buses.begin(), system->buses.end(), &bus) == system->buses.end()) {
      continue;
    }
    for (sim::Bank *bank : system->banks) {
      for (sim::EventDescription *description : bank->events) {
        if (!bus.contains(description->busPath)) continue;
        for (sim::EventInstance *instance : description->instances) visit(*instance);
      }
    }
  }
}

}  // namespace

extern "C" {

FMOD_RESULT F_CALL FMOD_Studio_Bus_GetMute(FMOD_STUDIO_BUS *bus, FMOD_BOOL *mute) {
  SIM_ENTER(bus, mute);
  return sim::with<Bus>(bus, [&](Bus &object) { return sim::answer(mute, object.mute); });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_SetMute(FMOD_STUDIO_BUS *bus, FMOD_BOOL mute) {
  SIM_ENTER(bus, mute);
  return sim::with<Bus>(bus, [&](Bus &object) { object.mute = mute != 0; });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_GetPaused(FMOD_STUDIO_BUS *bus, FMOD_BOOL *paused) {
  SIM_ENTER(bus, paused);
  return sim::with<Bus>(bus, [&](Bus &object) { return sim::answer(paused, object.paused); });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_SetPaused(FMOD_STUDIO_BUS *bus, FMOD_BOOL paused) {
  SIM_ENTER(bus, paused);
  return sim::with<Bus>(bus, [&](Bus &object) { object.paused = paused != 0; });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_GetVolume(FMOD_STUDIO_BUS *bus, float *volume,
                                             float *finalvolume) {
  SIM_ENTER(bus, volume, finalvolume);
  return sim::with<Bus>(bus, [&](Bus &object) {
    sim::answer(volume, object.volume, finalvolume, object.mute ? 0.0f : object.volume);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_SetVolume(FMOD_STUDIO_BUS *bus, float volume) {
  SIM_ENTER(bus, volume);
  return sim::with<Bus>(bus, [&](Bus &object) {
    if (std::isnan(volume)) return FMOD_ERR_INVALID_FLOAT;
    if (volume < 0.0f) return FMOD_ERR_INVALID_PARAM;
    object.volume = volume;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_StopAllEvents(FMOD_STUDIO_BUS *bus, FMOD_STUDIO_STOP_MODE mode) {
  SIM_ENTER(bus, mode);
  return sim::with<Bus>(bus, [&](Bus &object) {
    if (mode != FMOD_STUDIO_STOP_ALLOWFADEOUT && mode != FMOD_STUDIO_STOP_IMMEDIATE) {
      return FMOD_ERR_INVALID_PARAM;
    }
    eachInstanceOn(object, [mode](sim::EventInstance &instance) {
      instance.stopPending = true;
      instance.stopMode = mode;
    });
    return FMOD_OK;
  });
}

}  // extern "C"
