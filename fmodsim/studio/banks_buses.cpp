// Banks (sample data, their events) and buses (volume, mute, pause, stopping their events).
#include <cmath>

#include "sim.h"
#include "studio/studio_objects.h"

using sim::Bank;
using sim::Bus;
using sim::find;

namespace {

// Every instance of the bus's system that plays through the bus.
template <class Visit>
void eachInstanceOn(const Bus &bus, Visit visit) {
  for (sim::StudioSystem *system : sim::studioSystems()) {
    if (std::find(system->buses.begin(), system->buses.end(), &bus) == system->buses.end()) {
      continue;
    }
    for (Bank *bank : system->banks) {
      for (sim::EventDescription *description : bank->events) {
        if (!bus.contains(description->busPath)) continue;
        for (sim::EventInstance *instance : description->instances) visit(*instance);
      }
    }
  }
}

}  // namespace

extern "C" {

FMOD_RESULT F_CALL FMOD_Studio_Bank_LoadSampleData(FMOD_STUDIO_BANK *bank) {
  SIM_ENTER(bank);
  auto *object = find<Bank>(bank);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->sampleDataLoaded = true;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_Bank_GetEventCount(FMOD_STUDIO_BANK *bank, int *count) {
  SIM_ENTER(bank, count);
  return sim::answer(find<Bank>(bank), count,
                     [](const Bank &bank) { return static_cast<int>(bank.events.size()); });
}

FMOD_RESULT F_CALL FMOD_Studio_Bank_GetEventList(FMOD_STUDIO_BANK *bank,
                                                 FMOD_STUDIO_EVENTDESCRIPTION **array, int capacity,
                                                 int *count) {
  SIM_ENTER(bank, array, capacity, count);
  auto *object = find<Bank>(bank);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  return sim::listHandles(object->events, array, capacity, count);
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_GetMute(FMOD_STUDIO_BUS *bus, FMOD_BOOL *mute) {
  SIM_ENTER(bus, mute);
  return sim::answer(find<Bus>(bus), mute, [](const Bus &bus) { return FMOD_BOOL{bus.mute}; });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_SetMute(FMOD_STUDIO_BUS *bus, FMOD_BOOL mute) {
  SIM_ENTER(bus, mute);
  auto *object = find<Bus>(bus);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->mute = mute != 0;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_GetPaused(FMOD_STUDIO_BUS *bus, FMOD_BOOL *paused) {
  SIM_ENTER(bus, paused);
  return sim::answer(find<Bus>(bus), paused, [](const Bus &bus) { return FMOD_BOOL{bus.paused}; });
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_SetPaused(FMOD_STUDIO_BUS *bus, FMOD_BOOL paused) {
  SIM_ENTER(bus, paused);
  auto *object = find<Bus>(bus);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->paused = paused != 0;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_GetVolume(FMOD_STUDIO_BUS *bus, float *volume,
                                             float *finalvolume) {
  SIM_ENTER(bus, volume, finalvolume);
  auto *object = find<Bus>(bus);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (volume != nullptr) *volume = object->volume;
  if (finalvolume != nullptr) *finalvolume = object->mute ? 0.0f : object->volume;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_SetVolume(FMOD_STUDIO_BUS *bus, float volume) {
  SIM_ENTER(bus, volume);
  auto *object = find<Bus>(bus);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (std::isnan(volume)) return FMOD_ERR_INVALID_FLOAT;
  if (volume < 0.0f) return FMOD_ERR_INVALID_PARAM;
  object->volume = volume;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_Bus_StopAllEvents(FMOD_STUDIO_BUS *bus, FMOD_STUDIO_STOP_MODE mode) {
  SIM_ENTER(bus, mode);
  auto *object = find<Bus>(bus);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (mode != FMOD_STUDIO_STOP_ALLOWFADEOUT && mode != FMOD_STUDIO_STOP_IMMEDIATE) {
    return FMOD_ERR_INVALID_PARAM;
  }
  eachInstanceOn(*object, [mode](sim::EventInstance &instance) {
    instance.stopPending = true;
    instance.stopMode = mode;
  });
  return FMOD_OK;
}

}  // extern "C"
