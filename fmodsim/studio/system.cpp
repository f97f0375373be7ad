// The Studio system: creation with the header version, initialisation, update, its Core
// system, buffer usage, banks, bus and event look-ups, global parameters and listeners.

#include "access.h"
#include "sim.h"
#include "studio/studio_objects.h"
#include "studio/studio_thread.h"

namespace sim {
namespace {

std::vector<StudioSystem *> liveStudioSystems;  // under the state lock

[[maybe_unused]] const bool installed = [] {
  onReset([] {
    std::lock_guard lock(stateMutex());
    liveStudioSystems.clear();
  });
  return true;
}();

}  // namespace

std::vector<StudioSystem *> &studioSystems() { return liveStudioSystems; }

}  // namespace sim

using sim::StudioSystem;

extern "C" {

FMOD_RESULT F_CALL FMOD_Studio_System_Create(FMOD_STUDIO_SYSTEM **system,
                                             unsigned int headerversion) {
  SIM_ENTER(system, headerversion);
  if (system == nullptr) return FMOD_ERR_INVALID_PARAM;
  *system = nullptr;
  if (headerversion != FMOD_VERSION) return FMOD_ERR_HEADER_MISMATCH;
  auto *studio = sim::create<StudioSystem>();
  studio->core = sim::create<sim::System>();
  sim::studioSystems().push_back(studio);
  *system = sim::handleOf<FMOD_STUDIO_SYSTEM>(studio);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_Initialize(FMOD_STUDIO_SYSTEM *system, int maxchannels,
                                                 FMOD_STUDIO_INITFLAGS studioflags,
                                                 FMOD_INITFLAGS flags, void *extradriverdata) {
  SIM_ENTER(system, maxchannels, studioflags, flags, extradriverdata);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (studio.initialized) return FMOD_ERR_INITIALIZED;
    if (maxchannels <= 0) return FMOD_ERR_INVALID_PARAM;
    studio.initialized = true;
    sim::initializeCore(studio.core);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_Release(FMOD_STUDIO_SYSTEM *system) {
  SIM_ENTER(system);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    sim::forgetSystem(studio.core);
    sim::retire(&studio);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_Update(FMOD_STUDIO_SYSTEM *system) {
  SIM_ENTER(system);
  const FMOD_RESULT result = sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return studio.initialized ? FMOD_OK : FMOD_ERR_STUDIO_UNINITIALIZED;
  });
  if (result != FMOD_OK) return result;
  simLock.unlock();  // callbacks call FMOD again
  sim::deliverOnUpdate();
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_FlushCommands(FMOD_STUDIO_SYSTEM *system) {
  SIM_ENTER(system);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return studio.initialized ? FMOD_OK : FMOD_ERR_STUDIO_UNINITIALIZED;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetCoreSystem(FMOD_STUDIO_SYSTEM *system,
                                                    FMOD_SYSTEM **coresystem) {
  SIM_ENTER(system, coresystem);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return sim::answer(coresystem, sim::handleOf<FMOD_SYSTEM>(studio.core));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBufferUsage(FMOD_STUDIO_SYSTEM *system,
                                                     FMOD_STUDIO_BUFFER_USAGE *usage) {
  SIM_ENTER(system, usage);
  return sim::with<StudioSystem>(system, [&](StudioSystem &) {
    FMOD_STUDIO_BUFFER_USAGE answered{};
    answered.studiocommandqueue.capacity = 32768;
    answered.studiocommandqueue.peakusage = sim::answers().commandQueuePeakUsage.load();
    answered.studiocommandqueue.stallcount = sim::answers().commandQueueStallCount.load();
    answered.studiohandle.capacity = 8192;
    return sim::answer(usage, answered);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_LoadBankFile(FMOD_STUDIO_SYSTEM *system, const char *filename,
                                                   FMOD_STUDIO_LOAD_BANK_FLAGS flags,
                                                   FMOD_STUDIO_BANK **bank) {
  SIM_ENTER(system, filename, flags, bank);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (filename == nullptr || bank == nullptr) return FMOD_ERR_INVALID_PARAM;
    *bank = nullptr;
    if (!studio.initialized) return FMOD_ERR_STUDIO_UNINITIALIZED;
    sim::Bank *loaded = nullptr;
    const FMOD_RESULT result = sim::loadBank(studio, filename, &loaded);
    if (result == FMOD_OK) *bank = sim::handleOf<FMOD_STUDIO_BANK>(loaded);
    return result;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBankCount(FMOD_STUDIO_SYSTEM *system, int *count) {
  SIM_ENTER(system, count);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return sim::answer(count, static_cast<int>(studio.banks.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBankList(FMOD_STUDIO_SYSTEM *system,
                                                  FMOD_STUDIO_BANK **array, int capacity,
                                                  int *count) {
  SIM_ENTER(system, array, capacity, count);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return sim::listHandles(studio.banks, array, capacity, count);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBus(FMOD_STUDIO_SYSTEM *system, const char *pathOrID,
                                             FMOD_STUDIO_BUS **bus) {
  SIM_ENTER(system, pathOrID, bus);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (pathOrID == nullptr || bus == nullptr) return FMOD_ERR_INVALID_PARAM;
    *bus = nullptr;
    for (sim::Bus *candidate : studio.buses) {
      if (candidate->path == pathOrID) {
        *bus = sim::handleOf<FMOD_STUDIO_BUS>(candidate);
        return FMOD_OK;
      }
    }
    return FMOD_ERR_EVENT_NOTFOUND;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetEvent(FMOD_STUDIO_SYSTEM *system, const char *pathOrID,
                                               FMOD_STUDIO_EVENTDESCRIPTION **event) {
  SIM_ENTER(system, pathOrID, event);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (pathOrID == nullptr || event == nullptr) return FMOD_ERR_INVALID_PARAM;
    *event = nullptr;
    for (sim::Bank *bank : studio.banks) {
      for (sim::EventDescription *candidate : bank->events) {
        if (candidate->path == pathOrID) {
          *event = sim::handleOf<FMOD_STUDIO_EVENTDESCRIPTION>(candidate);
          return FMOD_OK;
        }
      }
    }
    return FMOD_ERR_EVENT_NOTFOUND;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetParameterByName(FMOD_STUDIO_SYSTEM *system,
                                                         const char *name, float value,
                                                         FMOD_BOOL ignoreseekspeed) {
  SIM_ENTER(system, name, value, ignoreseekspeed);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (name == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::setParameterOf(studio.globalParameters, studio.globalValues, name, value,
                               ignoreseekspeed);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetParameterByID(FMOD_STUDIO_SYSTEM *system,
                                                       FMOD_STUDIO_PARAMETER_ID id, float value,
                                                       FMOD_BOOL ignoreseekspeed) {
  SIM_ENTER(system, id, value, ignoreseekspeed);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return sim::setParameterOf(studio.globalParameters, studio.globalValues, id, value,
                               ignoreseekspeed);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetParameterDescriptionCount(FMOD_STUDIO_SYSTEM *system,
                                                                   int *count) {
  SIM_ENTER(system, count);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return sim::answer(count, static_cast<int>(studio.globalParameters.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetParameterDescriptionList(
    FMOD_STUDIO_SYSTEM *system, FMOD_STUDIO_PARAMETER_DESCRIPTION *array, int capacity,
    int *count) {
  SIM_ENTER(system, array, capacity, count);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (capacity < 0 || (array == nullptr && capacity > 0)) return FMOD_ERR_INVALID_PARAM;
    const int written = std::min(capacity, static_cast<int>(studio.globalParameters.size()));
    for (int i = 0; i < written; ++i) array[i] = studio.globalParameters[i].description();
    if (count != nullptr) *count = written;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetNumListeners(FMOD_STUDIO_SYSTEM *system,
                                                      int numlisteners) {
  SIM_ENTER(system, numlisteners);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    return sim::storeInRange(studio.numListeners, numlisteners, 1,
                             static_cast<int>(studio.listeners.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetListenerAttributes(
    FMOD_STUDIO_SYSTEM *system, int index, const FMOD_3D_ATTRIBUTES *attributes,
    const FMOD_VECTOR *attenuationposition) {
  SIM_ENTER(system, index, attributes, attenuationposition);
  return sim::with<StudioSystem>(system, [&](StudioSystem &studio) {
    if (index < 0 || index >= studio.numListeners || attributes == nullptr) {
      return FMOD_ERR_INVALID_PARAM;
    }
    if (!sim::finiteAttributes(*attributes)) return FMOD_ERR_INVALID_VECTOR;
    studio.listeners[static_cast<size_t>(index)] = *attributes;
    return FMOD_OK;
  });
}

}  // extern "C"
