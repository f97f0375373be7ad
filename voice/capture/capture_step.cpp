#include "capture_step.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "capture_log.h"
#include "capture_rates.h"
#include "capture_state.h"
#include "core/global_systems.h"
#include "far_end.h"
#include "log.h"

namespace capture {
namespace {

// Copies the next chunk out of the record sound and moves the read position on. 0, or the
// failing FMOD call's result after a logged line.
int readChunk(CaptureState &s, FMOD_SOUND *sound) {
  const ChunkGeometry &g = s.geometry;
  void *first = nullptr, *second = nullptr;
  unsigned int firstBytes = 0, secondBytes = 0;
  FMOD_RESULT result =
      FMOD_Sound_Lock(sound, s.recordReadPos * 2, static_cast<unsigned int>(g.chunkBytes), &first,
                      &second, &firstBytes, &secondBytes);
  if (result != FMOD_OK) {
    bridgeLog("%s:%d ERROR FMOD_Sound_Lock (%d)\n", kGetDataNative, __LINE__, result);
    return result;
  }
  // A chunk never wraps (the sound holds whole chunks), but a lock that does is still read
  // whole, and a short one is never read past.
  const size_t wanted = s.input.size() * sizeof(int16_t);
  const size_t fromFirst = std::min<size_t>(wanted, first != nullptr ? firstBytes : 0);
  const size_t fromSecond =
      std::min<size_t>(wanted - fromFirst, second != nullptr ? secondBytes : 0);
  auto *bytes = reinterpret_cast<unsigned char *>(s.input.data());
  if (fromFirst > 0) std::memcpy(bytes, first, fromFirst);
  if (fromSecond > 0) std::memcpy(bytes + fromFirst, second, fromSecond);
  std::memset(bytes + fromFirst + fromSecond, 0, wanted - fromFirst - fromSecond);

  result = FMOD_Sound_Unlock(sound, first, second, firstBytes, secondBytes);
  if (result != FMOD_OK) {
    bridgeLog("%s:%d ERROR FMOD_Sound_Unlock (%d)\n", kGetDataNative, __LINE__, result);
    return result;
  }
  s.recordReadPos =
      (s.recordReadPos + static_cast<unsigned int>(g.chunkBytes) / 2) % s.recordLength;
  return 0;
}

int resample(FixedRatioResampler &resampler, const std::vector<int16_t> &in, size_t count,
             std::vector<int16_t> &out, size_t &outCount) {
  const int result = resampler.push(in.data(), count, out.data(), out.size(), outCount);
  if (result != 0)
    bridgeLog("%s:%d ERROR Resampler::Push (%d)\n", kGetDataNative, __LINE__, result);
  return result;
}

// The chain with the canceller: to 32000 Hz, cancel in 80-sample steps against the far end
// lined up with the chunk, the gain control with voice activity, to the output rate.
int processWithCanceller(CaptureState &s, unsigned int chunkStart, size_t &outputCount,
                         int &voiceActivity) {
  size_t count = 0;
  if (int result = resample(*s.nearToAecResampler, s.input, s.input.size(), s.resampled, count);
      result != 0) {
    return result;
  }
  for (size_t i = 0; i < count; ++i) s.nearEnd[i] = s.resampled[i];
  FarEndAlignment &alignment = s.canceller.alignment();
  alignment.beginChunk(s.recordPos, chunkStart, farEndRing().written());
  alignment.observeNear(s.nearEnd.data(), static_cast<int>(count));
  for (size_t at = 0; at < count; at += kCancellerStep) {
    if (s.canceller.process(&s.nearEnd[at], &s.cancelled[at], kCancellerStep) != 0) {
      bridgeLog("%s:%d ERROR\n", kGetDataNative, __LINE__);
      return kStepCancellerFailed;
    }
  }
  if (int result = s.gain.process(s.cancelled.data(), s.resampled.data(), s.controlled.data(),
                                  count, alignment.farEndActive(), voiceActivity);
      result != 0) {
    return result;
  }
  return resample(*s.aecToOutputResampler, s.controlled, count, s.output, outputCount);
}

// The meter follows peaks at once and falls by 0.1 per step; it rests at 0, never below.
void updateLevelMeter(CaptureState &s, size_t count) {
  double level = s.levelMeter;
  for (size_t i = 0; i < count; ++i) {
    level = std::max(level, std::abs(static_cast<double>(s.output[i])) / 3276.8);
  }
  s.levelMeter = std::max(level - 0.1, 0.0);
}

}  // namespace

int captureStep(FMOD_SOUND *sound, CapturedChunk &chunk) {
  CaptureState &s = captureState();
  if (s.recordDriverId < 0 || !s.chainReady) return kStepNotRecording;

  unsigned int position = 0;
  FMOD_RESULT result =
      FMOD_System_GetRecordPosition(bridge::globalSystem, s.recordDriverId, &position);
  if (result != FMOD_OK) {
    bridgeLog("%s:%d ERROR FMOD_System_GetRecordPosition (%d)\n", kGetDataNative, __LINE__, result);
    return result;
  }
  s.recordPos = position;
  long long available = static_cast<long long>(s.recordPos) - s.recordReadPos;
  if (available < 0) available += s.recordLength;
  s.recordAvailable = static_cast<int>(available);

  const int chunkBytes = s.geometry.chunkBytes;
  if (s.recordAvailable * 2LL > chunkBytes * 50LL) {
    // Over 50 chunks behind: start again at most two chunks behind the recording.
    s.recordAvailable = 0;
    s.recordReadPos = s.recordPos - s.recordPos % static_cast<unsigned int>(chunkBytes);
    bridgeLog("%s:%d JNI_FMOD_Sound_GetData correct buffer\n", kGetDataNative, __LINE__);
  }
  if (s.recordAvailable * 2 < chunkBytes) return kStepUnderrun;

  const unsigned int chunkStart = s.recordReadPos;
  if (int read = readChunk(s, sound); read != 0) return read;

  size_t outputCount = 0;
  int voiceActivity = -1;      // no detector runs without the canceller
  if (s.nearToAecResampler) {  // the chain built with the canceller
    if (int processed = processWithCanceller(s, chunkStart, outputCount, voiceActivity);
        processed != 0) {
      return processed;
    }
  } else if (int resampled =
                 resample(*s.directResampler, s.input, s.input.size(), s.output, outputCount);
             resampled != 0) {
    return resampled;
  }

  updateLevelMeter(s, outputCount);
  chunk.samples = s.output.data();
  chunk.count = outputCount;
  chunk.voiceActivity = voiceActivity;
  chunk.level = static_cast<int>(std::lround(s.levelMeter));
  return kStepDone;
}

}  // namespace capture
