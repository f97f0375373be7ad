#include "record_chain.h"

#include <algorithm>
#include <cstdio>

#include "capture_log.h"
#include "capture_rates.h"
#include "capture_state.h"
#include "core/global_systems.h"
#include "exceptions.h"
#include "log.h"

namespace capture {
namespace {

FMOD_SOUND *fail(CreationFailure &failure, const char *exceptionClass, std::string message) {
  failure.exceptionClass = exceptionClass;
  failure.message = std::move(message);
  return nullptr;
}

std::string unsupportedRateMessage(const ChunkGeometry &geometry) {
  char text[96];
  std::snprintf(text, sizeof text, "no resampler for %s rate of %d Hz",
                geometry.outputRateUnsupported ? "an output" : "a record driver",
                geometry.unsupportedRate);
  return text;
}

// Resamplers and, with echo cancellation, the canceller. False with `failure` set.
bool buildResamplers(CaptureState &s, int outputRate, CreationFailure &failure) {
  const ChunkGeometry &g = s.geometry;
  if (echoCancellerEnabled) {
    s.nearToAecResampler = FixedRatioResampler::create(g.resampleRate, kCancellerRate);
    s.aecToOutputResampler = FixedRatioResampler::create(kCancellerRate, outputRate);
    if (!s.nearToAecResampler || !s.aecToOutputResampler) {
      fail(failure, bridge::kRuntimeException, unsupportedRateMessage(g));
      return false;
    }
    bridgeLog("Create resampler: OK\n");
    if (int result = AEC_init(kCancellerRate); result != 0) {
      bridgeLog("%s:%d ERROR: AEC_init %d\n", kCreateRecordSoundNative, __LINE__, result);
      fail(failure, bridge::kIllegalStateException, "ERROR: AEC_init");
      return false;
    }
    bridgeLog("Create acoustic echo canceller: OK\n");
    // The far end reaches the ring one output latency before the speakers play it.
    unsigned int blockLength = 0;
    int blocks = 0;
    if (FMOD_System_GetDSPBufferSize(bridge::globalSystem, &blockLength, &blocks) != FMOD_OK) {
      blockLength = 0;
    }
    s.canceller.alignment().start(
        uint64_t{blockLength} * static_cast<uint64_t>(std::max(blocks, 0)), s.recordLength,
        g.chunkBytes / 2, g.targetCount);
    return true;
  }
  s.directResampler = FixedRatioResampler::create(g.resampleRate, outputRate);
  if (!s.directResampler) {
    fail(failure, bridge::kRuntimeException, unsupportedRateMessage(g));
    return false;
  }
  bridgeLog("Create resampler: OK\n");
  return true;
}

bool buildGainControl(CaptureState &s, CreationFailure &failure) {
  switch (s.gain.create()) {
    case GainControl::Failure::kDetector:
      fail(failure, bridge::kRuntimeException, "WebRtcVad_Init ERROR");
      return false;
    case GainControl::Failure::kGainControl:
      fail(failure, bridge::kRuntimeException, "WebRtcAgc_Init ERROR");
      return false;
    case GainControl::Failure::kNone:
      return true;
  }
  return false;
}

void sizeWorkBuffers(CaptureState &s) {
  const ChunkGeometry &g = s.geometry;
  const auto capacity = static_cast<size_t>(g.chunkCapacity);
  s.input.assign(static_cast<size_t>(g.inputCount), 0);
  s.resampled.assign(capacity, 0);
  s.controlled.assign(capacity, 0);
  s.nearEnd.assign(capacity, 0.0f);
  s.cancelled.assign(capacity, 0.0f);
  s.output.assign(std::max(capacity, static_cast<size_t>(g.outputCount)), 0);
}

}  // namespace

FMOD_SOUND *createRecordSound(int id, FMOD_MODE mode, int format, int outputRate,
                              CreationFailure &failure) {
  FMOD_SYSTEM *system = bridge::globalSystem;
  bridgeLog("globalSystem = 0x%X\n",
            static_cast<unsigned int>(reinterpret_cast<uintptr_t>(system)));
  if (system == nullptr) {
    return fail(failure, bridge::kRuntimeException, "invalid globalSystem variable");
  }
  // The earlier chain goes first: whatever happens below, no step runs on it again, and a
  // creation that fails part-way leaves no half-built chain behind (steps answer -2).
  releaseChain();

  int nativeRate = 0, nativeChannels = 0;
  if (FMOD_System_GetRecordDriverInfo(system, id, nullptr, 0, nullptr, &nativeRate, nullptr,
                                      &nativeChannels, nullptr) != FMOD_OK) {
    return nullptr;
  }
  bridgeLog("FMOD_System_GetRecordDriverInfo: nativeRate = %d, nativeChannels = %d\n", nativeRate,
            nativeChannels);

  if (format < FMOD_SOUND_FORMAT_PCM8 || format > FMOD_SOUND_FORMAT_PCM32) {
    return fail(failure, bridge::kRuntimeException, "Invalid format");
  }
  const ChunkGeometry geometry = chunkGeometry(nativeRate, outputRate, echoCancellerEnabled);
  if (geometry.outputCount == 0) {
    return fail(failure, bridge::kRuntimeException, unsupportedRateMessage(geometry));
  }

  FMOD_CREATESOUNDEXINFO info{};
  info.cbsize = sizeof info;
  info.numchannels = 1;
  info.defaultfrequency = nativeRate;
  info.format = static_cast<FMOD_SOUND_FORMAT>(format);
  info.decodebuffersize = static_cast<unsigned int>(nativeRate);
  info.length = static_cast<unsigned int>(nativeRate) * static_cast<unsigned int>(format);
  FMOD_SOUND *sound = nullptr;
  if (FMOD_System_CreateSound(system, nullptr, mode, &info, &sound) != FMOD_OK) {
    return fail(failure, bridge::kRuntimeException, "FMOD_System_CreateSound return ERROR");
  }
  bridgeLog("System create record sound: OK\n");

  CaptureState &s = captureState();
  unsigned int length = 0;
  if (FMOD_Sound_GetLength(sound, &length, FMOD_TIMEUNIT_PCM) != FMOD_OK) {
    return fail(failure, bridge::kRuntimeException, "FMOD_Sound_GetLength return ERROR");
  }

  s.recordLength = length;
  s.recordReadPos = 0;
  s.recordPos = 0;
  s.recordAvailable = 0;
  s.recordDriverId = -1;
  s.geometry = geometry;
  sizeWorkBuffers(s);

  if (!buildResamplers(s, outputRate, failure) || !buildGainControl(s, failure)) {
    return nullptr;
  }
  s.chainReady = true;
  return sound;
}

}  // namespace capture
