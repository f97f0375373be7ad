// The Core System's lifecycle, version, formats, advanced settings, output and mixer controls,
// and FMOD's debug set-up.
#include <algorithm>
#include <iterator>

#include "access.h"
#include "core/core_objects.h"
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
  // FMOD's default 7.1 layout: front pair at +-45 degrees, sides, back pair at +-135 degrees.
  constexpr float kDiagonal = 0.70710678f;
  const Speaker layout[] = {{-kDiagonal, kDiagonal, true},
                            {kDiagonal, kDiagonal, true},
                            {0.0f, 1.0f, true},
                            {0.0f, 0.0f, true},
                            {-1.0f, 0.0f, true},
                            {1.0f, 0.0f, true},
                            {-kDiagonal, -kDiagonal, true},
                            {kDiagonal, -kDiagonal, true}};
  std::copy(std::begin(layout), std::end(layout), speakers);
  std::fill(std::begin(reverbs), std::end(reverbs), kReverbOff);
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

// Advanced settings cross whole, and only as large as this FMOD's: the caller says how large.
bool advancedSettingsFit(const FMOD_ADVANCEDSETTINGS *settings) {
  return settings != nullptr && settings->cbSize == sizeof(FMOD_ADVANCEDSETTINGS);
}

// The one output driver the simulation offers.
constexpr char kDriverName[] = "Simulated output";
constexpr int kDriverRate = 48000;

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
  return sim::with<System>(system, [&](System &object) { sim::forgetSystem(&object); });
}

FMOD_RESULT F_CALL FMOD_System_Close(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  return sim::with<System>(system, [&](System &object) {
    object.initialized = false;
    std::erase(sim::liveSystems, &object);
  });
}

FMOD_RESULT F_CALL FMOD_System_GetVersion(FMOD_SYSTEM *system, unsigned int *version) {
  SIM_ENTER(system, version);
  return sim::with<System>(
      system, [&](System &) { return sim::answer(version, sim::answers().version.load()); });
}

FMOD_RESULT F_CALL FMOD_System_SetSoftwareFormat(FMOD_SYSTEM *system, int samplerate,
                                                 FMOD_SPEAKERMODE speakermode, int numrawspeakers) {
  SIM_ENTER(system, samplerate, speakermode, numrawspeakers);
  return sim::with<System>(system, [&](System &object) {
    if (object.initialized) return FMOD_ERR_INITIALIZED;
    if (samplerate < 8000 || samplerate > 192000 || speakermode < FMOD_SPEAKERMODE_DEFAULT ||
        speakermode >= FMOD_SPEAKERMODE_MAX || numrawspeakers < 0) {
      return FMOD_ERR_INVALID_PARAM;
    }
    object.softwareRate = samplerate;
    object.speakerMode = speakermode;
    object.numRawSpeakers = numrawspeakers;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetSoftwareFormat(FMOD_SYSTEM *system, int *samplerate,
                                                 FMOD_SPEAKERMODE *speakermode,
                                                 int *numrawspeakers) {
  SIM_ENTER(system, samplerate, speakermode, numrawspeakers);
  return sim::with<System>(system, [&](System &object) {
    sim::answer(samplerate, object.softwareRate, speakermode, object.speakerMode, numrawspeakers,
                object.numRawSpeakers);
  });
}

FMOD_RESULT F_CALL FMOD_System_SetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings) {
  SIM_ENTER(system, settings);
  return sim::with<System>(system, [&](System &object) {
    if (!sim::advancedSettingsFit(settings)) return FMOD_ERR_INVALID_PARAM;
    object.advanced = *settings;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings) {
  SIM_ENTER(system, settings);
  return sim::with<System>(system, [&](System &object) {
    if (!sim::advancedSettingsFit(settings)) return FMOD_ERR_INVALID_PARAM;
    *settings = object.advanced;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_SetDSPBufferSize(FMOD_SYSTEM *system, unsigned int bufferlength,
                                                int numbuffers) {
  SIM_ENTER(system, bufferlength, numbuffers);
  return sim::with<System>(system, [&](System &object) {
    if (object.initialized) return FMOD_ERR_INITIALIZED;
    if (bufferlength == 0 || bufferlength > 16384 || numbuffers < 2) return FMOD_ERR_INVALID_PARAM;
    object.dspBufferLength = bufferlength;
    object.dspNumBuffers = numbuffers;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetDSPBufferSize(FMOD_SYSTEM *system, unsigned int *bufferlength,
                                                int *numbuffers) {
  SIM_ENTER(system, bufferlength, numbuffers);
  return sim::with<System>(system, [&](System &object) {
    sim::answer(bufferlength, object.dspBufferLength, numbuffers, object.dspNumBuffers);
  });
}

FMOD_RESULT F_CALL FMOD_System_SetOutput(FMOD_SYSTEM *system, FMOD_OUTPUTTYPE output) {
  SIM_ENTER(system, output);
  return sim::with<System>(system, [&](System &object) {
    if (output < FMOD_OUTPUTTYPE_AUTODETECT || output >= FMOD_OUTPUTTYPE_MAX) {
      return FMOD_ERR_INVALID_PARAM;
    }
    if (object.initialized) return FMOD_ERR_INITIALIZED;
    object.output = output;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetOutput(FMOD_SYSTEM *system, FMOD_OUTPUTTYPE *output) {
  SIM_ENTER(system, output);
  return sim::with<System>(system,
                           [&](System &object) { return sim::answer(output, object.output); });
}

FMOD_RESULT F_CALL FMOD_System_GetNumDrivers(FMOD_SYSTEM *system, int *numdrivers) {
  SIM_ENTER(system, numdrivers);
  return sim::with<System>(system, [&](System &) { return sim::answer(numdrivers, 1); });
}

FMOD_RESULT F_CALL FMOD_System_GetDriverInfo(FMOD_SYSTEM *system, int id, char *name, int namelen,
                                             FMOD_GUID *guid, int *systemrate,
                                             FMOD_SPEAKERMODE *speakermode,
                                             int *speakermodechannels) {
  SIM_ENTER(system, id, name, namelen, guid, systemrate, speakermode, speakermodechannels);
  return sim::with<System>(system, [&](System &) {
    if (id != 0) return FMOD_ERR_INVALID_PARAM;
    if (name != nullptr && sim::answerName(name, namelen, sim::kDriverName) != FMOD_OK) {
      return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_GUID driverGuid{0x6c797265, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};
    sim::answer(guid, driverGuid, systemrate, sim::kDriverRate, speakermode,
                FMOD_SPEAKERMODE_STEREO, speakermodechannels, 2);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_SetDriver(FMOD_SYSTEM *system, int driver) {
  SIM_ENTER(system, driver);
  return sim::with<System>(system, [&](System &object) {
    if (driver < -1 || driver > 0) return FMOD_ERR_INVALID_PARAM;  // -1 is the default driver
    object.driver = driver < 0 ? 0 : driver;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetDriver(FMOD_SYSTEM *system, int *driver) {
  SIM_ENTER(system, driver);
  return sim::with<System>(system,
                           [&](System &object) { return sim::answer(driver, object.driver); });
}

FMOD_RESULT F_CALL FMOD_System_SetSoftwareChannels(FMOD_SYSTEM *system, int numsoftwarechannels) {
  SIM_ENTER(system, numsoftwarechannels);
  return sim::with<System>(system, [&](System &object) {
    if (numsoftwarechannels < 0 || numsoftwarechannels > 4095) return FMOD_ERR_INVALID_PARAM;
    if (object.initialized) return FMOD_ERR_INITIALIZED;
    object.softwareChannels = numsoftwarechannels;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetSoftwareChannels(FMOD_SYSTEM *system, int *numsoftwarechannels) {
  SIM_ENTER(system, numsoftwarechannels);
  return sim::with<System>(system, [&](System &object) {
    return sim::answer(numsoftwarechannels, object.softwareChannels);
  });
}

FMOD_RESULT F_CALL FMOD_System_SetStreamBufferSize(FMOD_SYSTEM *system, unsigned int filebuffersize,
                                                   FMOD_TIMEUNIT filebuffersizetype) {
  SIM_ENTER(system, filebuffersize, filebuffersizetype);
  return sim::with<System>(system, [&](System &object) {
    constexpr FMOD_TIMEUNIT kUnits =
        FMOD_TIMEUNIT_MS | FMOD_TIMEUNIT_PCM | FMOD_TIMEUNIT_PCMBYTES | 0x00000008;  // RAWBYTES
    if (filebuffersize == 0 || (filebuffersizetype & ~kUnits) != 0 ||
        (filebuffersizetype & (filebuffersizetype - 1)) != 0 || filebuffersizetype == 0) {
      return FMOD_ERR_INVALID_PARAM;
    }
    object.streamBufferSize = filebuffersize;
    object.streamBufferSizeType = filebuffersizetype;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetStreamBufferSize(FMOD_SYSTEM *system,
                                                   unsigned int *filebuffersize,
                                                   FMOD_TIMEUNIT *filebuffersizetype) {
  SIM_ENTER(system, filebuffersize, filebuffersizetype);
  return sim::with<System>(system, [&](System &object) {
    return sim::answer(filebuffersize, object.streamBufferSize, filebuffersizetype,
                       object.streamBufferSizeType);
  });
}

FMOD_RESULT F_CALL FMOD_System_SetSpeakerPosition(FMOD_SYSTEM *system, FMOD_SPEAKER speaker,
                                                  float x, float y, FMOD_BOOL active) {
  SIM_ENTER(system, speaker, x, y, active);
  return sim::with<System>(system, [&](System &object) {
    if (speaker < FMOD_SPEAKER_FRONT_LEFT || speaker >= FMOD_SPEAKER_MAX) {
      return FMOD_ERR_INVALID_SPEAKER;
    }
    object.speakers[speaker] = {x, y, active != 0};
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetSpeakerPosition(FMOD_SYSTEM *system, FMOD_SPEAKER speaker,
                                                  float *x, float *y, FMOD_BOOL *active) {
  SIM_ENTER(system, speaker, x, y, active);
  return sim::with<System>(system, [&](System &object) {
    if (speaker < FMOD_SPEAKER_FRONT_LEFT || speaker >= FMOD_SPEAKER_MAX) {
      return FMOD_ERR_INVALID_SPEAKER;
    }
    const sim::Speaker &position = object.speakers[speaker];
    return sim::answer(x, position.x, y, position.y, active, position.active);
  });
}

FMOD_RESULT F_CALL FMOD_System_GetOutputHandle(FMOD_SYSTEM *system, void **handle) {
  SIM_ENTER(system, handle);
  // The simulated output has no device of its own to hand out.
  return sim::with<System>(system, [&](System &) { return sim::answer(handle, nullptr); });
}

FMOD_RESULT F_CALL FMOD_System_GetChannelsPlaying(FMOD_SYSTEM *system, int *channels,
                                                  int *realchannels) {
  SIM_ENTER(system, channels, realchannels);
  return sim::with<System>(system, [&](System &object) {
    // Every simulated channel is real: none goes virtual.
    const int playing = static_cast<int>(object.channels.size());
    return sim::answer(channels, playing, realchannels, playing);
  });
}

FMOD_RESULT F_CALL FMOD_System_GetCPUUsage(FMOD_SYSTEM *system, float *dsp, float *stream,
                                           float *geometry, float *update, float *total) {
  SIM_ENTER(system, dsp, stream, geometry, update, total);
  // Simulated time costs no simulated CPU.
  return sim::with<System>(system, [&](System &) {
    return sim::answer(dsp, 0.0f, stream, 0.0f, geometry, 0.0f, update, 0.0f, total, 0.0f);
  });
}

FMOD_RESULT F_CALL FMOD_System_LockDSP(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  // The mixer runs under the state lock already, so the lock is only counted.
  return sim::with<System>(system, [&](System &object) { ++object.dspLocks; });
}

FMOD_RESULT F_CALL FMOD_System_UnlockDSP(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  return sim::with<System>(system, [&](System &object) {
    if (object.dspLocks == 0) return FMOD_ERR_NOT_LOCKED;
    --object.dspLocks;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_MixerSuspend(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  return sim::with<System>(system, [&](System &object) {
    if (object.mixerSuspended) return;
    object.mixerSuspended = true;
    object.suspendedAtMs = sim::nowMs();
  });
}

FMOD_RESULT F_CALL FMOD_System_MixerResume(FMOD_SYSTEM *system) {
  SIM_ENTER(system);
  return sim::with<System>(system, [&](System &object) {
    if (!object.mixerSuspended) return;
    object.mixerSuspended = false;
    // The speakers were stopped meanwhile: the timeline resumes where it was.
    object.startedMs += sim::nowMs() - object.suspendedAtMs;
  });
}

FMOD_RESULT F_CALL FMOD_System_SetCallback(FMOD_SYSTEM *system, FMOD_SYSTEM_CALLBACK callback,
                                           FMOD_SYSTEM_CALLBACK_TYPE callbackmask) {
  SIM_ENTER(system, callback, callbackmask);
  return sim::with<System>(system, [&](System &object) {
    object.callback = callback;
    object.callbackMask = callbackmask;
  });
}

FMOD_RESULT F_CALL FMOD_System_SetUserData(FMOD_SYSTEM *system, void *userdata) {
  SIM_ENTER(system, userdata);
  return sim::with<System>(system, [&](System &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_System_GetUserData(FMOD_SYSTEM *system, void **userdata) {
  SIM_ENTER(system, userdata);
  return sim::with<System>(system,
                           [&](System &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
