// The System's record functions: the record drivers, and starting and stopping the record
// device (engine/record.h) that writes what the microphone hears into a sound.
#include "engine/record.h"

#include <algorithm>
#include <cstring>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

FMOD_SPEAKERMODE speakerModeOf(int channels) {
  switch (channels) {
    case 1:
      return FMOD_SPEAKERMODE_MONO;
    case 2:
      return FMOD_SPEAKERMODE_STEREO;
    case 4:
      return FMOD_SPEAKERMODE_QUAD;
    case 5:
      return FMOD_SPEAKERMODE_SURROUND;
    case 6:
      return FMOD_SPEAKERMODE_5POINT1;
    case 8:
      return FMOD_SPEAKERMODE_7POINT1;
    default:
      return FMOD_SPEAKERMODE_RAW;
  }
}

// Runs `body` on the system behind the handle and driver `id`; FMOD_ERR_INVALID_PARAM for a
// driver the device does not know.
template <class Body>
FMOD_RESULT withDriver(FMOD_SYSTEM *system, int id, Body &&body) {
  return with<System>(system, [&](System &owner) {
    const RecordDriver *driver = recordDriver(id);
    return driver != nullptr ? body(owner, *driver) : FMOD_ERR_INVALID_PARAM;
  });
}

}  // namespace
}  // namespace sim

using sim::RecordDriver;
using sim::System;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_GetRecordNumDrivers(FMOD_SYSTEM *system, int *numdrivers,
                                                   int *numconnected) {
  SIM_ENTER(system, numdrivers, numconnected);
  return sim::with<System>(system, [&](System &) {
    // Every simulated driver is connected.
    const int count = sim::recordDriverCount();
    sim::answer(numdrivers, count, numconnected, count);
  });
}

FMOD_RESULT F_CALL FMOD_System_GetRecordDriverInfo(FMOD_SYSTEM *system, int id, char *name,
                                                   int namelen, FMOD_GUID *guid, int *systemrate,
                                                   FMOD_SPEAKERMODE *speakermode,
                                                   int *speakermodechannels,
                                                   FMOD_DRIVER_STATE *state) {
  SIM_ENTER(system, id, name, namelen, guid, systemrate, speakermode, speakermodechannels, state);
  return sim::withDriver(system, id, [&](System &, const RecordDriver &driver) {
    if (name != nullptr && namelen > 0) {
      const size_t length = std::min(driver.name.size(), static_cast<size_t>(namelen - 1));
      std::memcpy(name, driver.name.data(), length);
      name[length] = '\0';
    }
    FMOD_GUID driverGuid{};
    driverGuid.Data1 = 0x5EC0D000u + static_cast<unsigned int>(id);
    const FMOD_DRIVER_STATE driverState =
        FMOD_DRIVER_STATE_CONNECTED | (id == 0 ? FMOD_DRIVER_STATE_DEFAULT : 0);
    sim::answer(guid, driverGuid, systemrate, driver.rate, speakermode,
                sim::speakerModeOf(driver.channels), speakermodechannels, driver.channels, state,
                driverState);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_RecordStart(FMOD_SYSTEM *system, int id, FMOD_SOUND *sound,
                                           FMOD_BOOL loop) {
  SIM_ENTER(system, id, sound, loop);
  return sim::withDriver(system, id, [&](System &owner, const RecordDriver &) {
    if (!owner.initialized) return FMOD_ERR_UNINITIALIZED;
    auto *target = sim::find<sim::Sound>(sound);
    if (target == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (target->stream || target->samples.empty()) return FMOD_ERR_BADCOMMAND;
    sim::startRecording(id, owner, *target, loop != 0);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_RecordStop(FMOD_SYSTEM *system, int id) {
  SIM_ENTER(system, id);
  return sim::withDriver(system, id, [&](System &, const RecordDriver &) {
    sim::stopRecording(id);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetRecordPosition(FMOD_SYSTEM *system, int id,
                                                 unsigned int *position) {
  SIM_ENTER(system, id, position);
  return sim::withDriver(system, id, [&](System &, const RecordDriver &) {
    return sim::answer(position, sim::recordPosition(id));
  });
}

FMOD_RESULT F_CALL FMOD_System_IsRecording(FMOD_SYSTEM *system, int id, FMOD_BOOL *recording) {
  SIM_ENTER(system, id, recording);
  return sim::withDriver(system, id, [&](System &, const RecordDriver &) {
    return sim::answer(recording, sim::isRecording(id));
  });
}

}  // extern "C"
