// The Core System's lifecycle, version, formats and advanced settings, and FMOD's debug set-up.
#include <algorithm>

#include "core_objects.h"
#include "sim.h"

namespace sim {

System::System() : Object(kKind) {
  advanced.cbSize = sizeof advanced;
  advanced.maxMPEGCodecs = 32;
  advanced.maxADPCMCodecs = 32;
  advanced.maxXMACodecs = 32;
  advanced.maxVorbisCodecs = 32;
  advanced.maxAT9Codecs = 32;
  advanced.maxFADPCMCodecs = 32;
  advanced.defaultDecodeBufferSize = 400;
  advanced.profilePort = 9264;
  advanced.geometryMaxFadeTime = 500;
  advanced.distanceFilterCenterFreq = 1500.0f;
  advanced.DSPBufferPoolSize = 8;
  advanced.maxConvolutionThreads = 3;
}

namespace {
std::vector<System *> liveSystems;  // under the state lock
}  // namespace

const std::vector<System *> &systems() { return liveSystems; }

void forgetSystem(System *system) {
  liveSystems.erase(std::remove(liveSystems.begin(), liveSystems.end(), system), liveSystems.end());
  retire(system);
}

void initializeCore(System *system) {
  system->initialized = true;
  system->startedMs = nowMs();
  system->mixedFrames = 0;
  if (std::find(liveSystems.begin(), liveSystems.end(), system) == liveSystems.end()) {
    liveSystems.push_back(system);
  }
  if (system->master != nullptr) return;
  auto *master = create<ChannelGroup>();
  master->system = system;
  master->name = "Master";
  system->master = master;
}

int speakerModeChannels(FMOD_SPEAKERMODE mode) {
  switch (mode) {
    case FMOD_SPEAKERMODE_MONO:
      return 1;
    case FMOD_SPEAKERMODE_QUAD:
      return 4;
    case FMOD_SPEAKERMODE_SURROUND:
      return 5;
    case FMOD_SPEAKERMODE_5POINT1:
      return 6;
    case FMOD_SPEAKERMODE_7POINT1:
      return 8;
    case FMOD_SPEAKERMODE_7POINT1POINT4:
      return 12;
    default:
      return 2;
  }
}

namespace {

struct DebugSettings {
  FMOD_DEBUG_FLAGS flags = FMOD_DEBUG_LEVEL_LOG;
  FMOD_DEBUG_MODE mode = FMOD_DEBUG_MODE_TTY;
  FMOD_DEBUG_CALLBACK callback = nullptr;
  std::string filename;
} debugSettings;  // under the state lock

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::System, [] { return std::unique_ptr<Object>(new System); });
  onReset([] {
    std::lock_guard lock(stateMutex());
    debugSettings = DebugSettings{};
    liveSystems.clear();
  });
  return true;
}();

}  // namespace
}  // namespace sim

using sim::find;
using sim::System;

extern "C" {

FMOD_RESULT F_CALL FMOD_Debug_Initialize(FMOD_DEBUG_FLAGS flags, FMOD_DEBUG_MODE mode,
                                         FMOD_DEBUG_CALLBACK callback, const char *filename) {
  SIM_ENTER(flags, mode, callback, filename);
  if (mode == FMOD_DEBUG_MODE_CALLBACK && callback == nullptr) return FMOD_ERR_INVALID_PARAM;
  sim::debugSettings = {flags, mode, callback, filename != nullptr ? filename : ""};
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_Create(FMOD_SYSTEM **system) {
  SIM_ENTER(system);
  if (system == nullptr) return FMOD_ERR_INVALID_PARAM;
  *system = sim::handleOf<FMOD_SYSTEM>(sim::create<System>());
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_Release(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  sim::forgetSystem(object);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_Close(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->initialized = false;
  auto &live = sim::liveSystems;
  live.erase(std::remove(live.begin(), live.end(), object), live.end());
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_GetVersion(FMOD_SYSTEM *system, unsigned int *version) {
  SIM_ENTER(system, version);
  if (find<System>(system) == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (version == nullptr) return FMOD_ERR_INVALID_PARAM;
  *version = sim::answers().version.load();
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_SetSoftwareFormat(FMOD_SYSTEM *system, int samplerate,
                                                 FMOD_SPEAKERMODE speakermode, int numrawspeakers) {
  SIM_ENTER(system, samplerate, speakermode, numrawspeakers);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (object->initialized) return FMOD_ERR_INITIALIZED;
  if (samplerate < 8000 || samplerate > 192000 || speakermode < FMOD_SPEAKERMODE_DEFAULT ||
      speakermode >= FMOD_SPEAKERMODE_MAX || numrawspeakers < 0) {
    return FMOD_ERR_INVALID_PARAM;
  }
  object->softwareRate = samplerate;
  object->speakerMode = speakermode;
  object->numRawSpeakers = numrawspeakers;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_GetSoftwareFormat(FMOD_SYSTEM *system, int *samplerate,
                                                 FMOD_SPEAKERMODE *speakermode,
                                                 int *numrawspeakers) {
  SIM_ENTER(system, samplerate, speakermode, numrawspeakers);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (samplerate != nullptr) *samplerate = object->softwareRate;
  if (speakermode != nullptr) *speakermode = object->speakerMode;
  if (numrawspeakers != nullptr) *numrawspeakers = object->numRawSpeakers;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_SetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings) {
  SIM_ENTER(system, settings);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (settings == nullptr || settings->cbSize != sizeof(FMOD_ADVANCEDSETTINGS)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  object->advanced = *settings;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_SetDSPBufferSize(FMOD_SYSTEM *system, unsigned int bufferlength,
                                                int numbuffers) {
  SIM_ENTER(system, bufferlength, numbuffers);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (object->initialized) return FMOD_ERR_INITIALIZED;
  if (bufferlength == 0 || bufferlength > 16384 || numbuffers < 2) return FMOD_ERR_INVALID_PARAM;
  object->dspBufferLength = bufferlength;
  object->dspNumBuffers = numbuffers;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_GetDSPBufferSize(FMOD_SYSTEM *system, unsigned int *bufferlength,
                                                int *numbuffers) {
  SIM_ENTER(system, bufferlength, numbuffers);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (bufferlength != nullptr) *bufferlength = object->dspBufferLength;
  if (numbuffers != nullptr) *numbuffers = object->dspNumBuffers;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_GetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings) {
  SIM_ENTER(system, settings);
  auto *object = find<System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (settings == nullptr || settings->cbSize != sizeof(FMOD_ADVANCEDSETTINGS)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  *settings = object->advanced;
  return FMOD_OK;
}

}  // extern "C"
