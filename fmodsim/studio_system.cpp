// The Studio system: creation with the header version, initialisation, update, its Core
// system, buffer usage and release.
#include "sim.h"
#include "studio_objects.h"

namespace sim {
namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::StudioSystem, [] { return std::unique_ptr<Object>(new StudioSystem); });
  return true;
}();

}  // namespace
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
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Studio_System_GetCoreSystem(FMOD_STUDIO_SYSTEM *system,
                                                    FMOD_SYSTEM **coresystem) {
  SIM_ENTER(system, coresystem);
  auto *studio = find<StudioSystem>(system);
  if (studio == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (coresystem == nullptr) return FMOD_ERR_INVALID_PARAM;
  *coresystem = sim::handleOf<FMOD_SYSTEM>(studio->core);
  return FMOD_OK;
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

}  // extern "C"
