// The Studio system: creation with the header version, initialisation, update, its Core
// system, buffer usage, banks, bus and event look-ups, global parameters and listeners.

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

using sim::find;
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
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (studio->initialized) return FMOD_ERR_INITIALIZED;
  if (maxchannels <= 0) return FMOD_ERR_INVALID_PARAM;
  studio->initialized = true;
  sim::initializeCore(studio->core);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_Release(FMOD_STUDIO_SYSTEM *system) {
  SIM_ENTER(system);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  sim::forgetSystem(studio->core);
  sim::retire(studio);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_Update(FMOD_STUDIO_SYSTEM *system) {
  SIM_ENTER(system);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (!studio->initialized) return FMOD_ERR_STUDIO_UNINITIALIZED;
  simLock.unlock();  // callbacks call FMOD again
  sim::deliverOnUpdate();
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_FlushCommands(FMOD_STUDIO_SYSTEM *system) {
  SIM_ENTER(system);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (!studio->initialized) return FMOD_ERR_STUDIO_UNINITIALIZED;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetCoreSystem(FMOD_STUDIO_SYSTEM *system,
                                                    FMOD_SYSTEM **coresystem) {
  SIM_ENTER(system, coresystem);
  return sim::answer(find<StudioSystem>(system), coresystem, [](const StudioSystem &studio) {
    return sim::handleOf<FMOD_SYSTEM>(studio.core);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBufferUsage(FMOD_STUDIO_SYSTEM *system,
                                                     FMOD_STUDIO_BUFFER_USAGE *usage) {
  SIM_ENTER(system, usage);
  if (find<StudioSystem>(system) == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (usage == nullptr) return FMOD_ERR_INVALID_PARAM;
  *usage = FMOD_STUDIO_BUFFER_USAGE{};
  usage->studiocommandqueue.capacity = 32768;
  usage->studiocommandqueue.peakusage = sim::answers().commandQueuePeakUsage.load();
  usage->studiocommandqueue.stallcount = sim::answers().commandQueueStallCount.load();
  usage->studiohandle.capacity = 8192;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_LoadBankFile(FMOD_STUDIO_SYSTEM *system, const char *filename,
                                                   FMOD_STUDIO_LOAD_BANK_FLAGS flags,
                                                   FMOD_STUDIO_BANK **bank) {
  SIM_ENTER(system, filename, flags, bank);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (filename == nullptr || bank == nullptr) return FMOD_ERR_INVALID_PARAM;
  *bank = nullptr;
  if (!studio->initialized) return FMOD_ERR_STUDIO_UNINITIALIZED;
  sim::Bank *loaded = nullptr;
  FMOD_RESULT result = sim::loadBank(*studio, filename, &loaded);
  if (result == FMOD_OK) *bank = sim::handleOf<FMOD_STUDIO_BANK>(loaded);
  return result;
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBankCount(FMOD_STUDIO_SYSTEM *system, int *count) {
  SIM_ENTER(system, count);
  return sim::answer(find<StudioSystem>(system), count, [](const StudioSystem &studio) {
    return static_cast<int>(studio.banks.size());
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBankList(FMOD_STUDIO_SYSTEM *system,
                                                  FMOD_STUDIO_BANK **array, int capacity,
                                                  int *count) {
  SIM_ENTER(system, array, capacity, count);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  return sim::listHandles(studio->banks, array, capacity, count);
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetBus(FMOD_STUDIO_SYSTEM *system, const char *pathOrID,
                                             FMOD_STUDIO_BUS **bus) {
  SIM_ENTER(system, pathOrID, bus);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (pathOrID == nullptr || bus == nullptr) return FMOD_ERR_INVALID_PARAM;
  *bus = nullptr;
  for (sim::Bus *candidate : studio->buses) {
    if (candidate->path == pathOrID) {
      *bus = sim::handleOf<FMOD_STUDIO_BUS>(candidate);
      return FMOD_OK;
    }
  }
  return FMOD_ERR_EVENT_NOTFOUND;
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetEvent(FMOD_STUDIO_SYSTEM *system, const char *pathOrID,
                                               FMOD_STUDIO_EVENTDESCRIPTION **event) {
  SIM_ENTER(system, pathOrID, event);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (pathOrID == nullptr || event == nullptr) return FMOD_ERR_INVALID_PARAM;
  *event = nullptr;
  for (sim::Bank *bank : studio->banks) {
    for (sim::EventDescription *candidate : bank->events) {
      if (candidate->path == pathOrID) {
        *event = sim::handleOf<FMOD_STUDIO_EVENTDESCRIPTION>(candidate);
        return FMOD_OK;
      }
    }
  }
  return FMOD_ERR_EVENT_NOTFOUND;
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetParameterByName(FMOD_STUDIO_SYSTEM *system,
                                                         const char *name, float value,
                                                         FMOD_BOOL ignoreseekspeed) {
  SIM_ENTER(system, name, value, ignoreseekspeed);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (name == nullptr) return FMOD_ERR_INVALID_PARAM;
  return sim::setParameterOf(studio->globalParameters, studio->globalValues, name, value,
                             ignoreseekspeed);
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetParameterByID(FMOD_STUDIO_SYSTEM *system,
                                                       FMOD_STUDIO_PARAMETER_ID id, float value,
                                                       FMOD_BOOL ignoreseekspeed) {
  SIM_ENTER(system, id, value, ignoreseekspeed);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  return sim::setParameterOf(studio->globalParameters, studio->globalValues, id, value,
                             ignoreseekspeed);
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetParameterDescriptionCount(FMOD_STUDIO_SYSTEM *system,
                                                                   int *count) {
  SIM_ENTER(system, count);
  return sim::answer(find<StudioSystem>(system), count, [](const StudioSystem &studio) {
    return static_cast<int>(studio.globalParameters.size());
  });
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetParameterDescriptionList(
    FMOD_STUDIO_SYSTEM *system, FMOD_STUDIO_PARAMETER_DESCRIPTION *array, int capacity,
    int *count) {
  SIM_ENTER(system, array, capacity, count);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (capacity < 0 || (array == nullptr && capacity > 0)) return FMOD_ERR_INVALID_PARAM;
  const int written = std::min(capacity, static_cast<int>(studio->globalParameters.size()));
  for (int i = 0; i < written; ++i) array[i] = studio->globalParameters[i].description();
  if (count != nullptr) *count = written;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetNumListeners(FMOD_STUDIO_SYSTEM *system,
                                                      int numlisteners) {
  SIM_ENTER(system, numlisteners);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (numlisteners < 1 || numlisteners > static_cast<int>(studio->listeners.size())) {
    return FMOD_ERR_INVALID_PARAM;
  }
  studio->numListeners = numlisteners;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_SetListenerAttributes(
    FMOD_STUDIO_SYSTEM *system, int index, const FMOD_3D_ATTRIBUTES *attributes,
    const FMOD_VECTOR *attenuationposition) {
  SIM_ENTER(system, index, attributes, attenuationposition);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (index < 0 || index >= studio->numListeners || attributes == nullptr) {
    return FMOD_ERR_INVALID_PARAM;
  }
  if (!sim::finiteAttributes(*attributes)) return FMOD_ERR_INVALID_VECTOR;
  studio->listeners[static_cast<size_t>(index)] = *attributes;
  return FMOD_OK;
}

}  // extern "C"
