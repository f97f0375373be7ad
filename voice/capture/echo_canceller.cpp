#include "echo_canceller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "far_end_alignment.h"
#include "globals.h"
#include "log.h"
#include "webrtc.h"

namespace capture {
namespace {

constexpr int kRate = 32000;
constexpr int kFrame = 320;  // 10 ms at 32000 Hz, split into two bands of 160
constexpr int kBand = kFrame / 2;
constexpr int kMaxStep = kFrame;  // near-end samples per call
constexpr int kOneBandStep = 80;  // what one-band feeding passes per call

// One process-wide canceller; all of it is touched only by the Java thread that runs the
// capture natives.
struct Canceller {
  void *first = nullptr;
  void *second = nullptr;
  bool ready = false;
  CancellerSetup setup;
  FarEndAlignment alignment;

  // Split-band framing: a frame of near end and far end gathers call by call; the output of
  // the frame before is handed out meanwhile.
  int filled = 0;
  float nearFrame[kFrame] = {};
  int16_t farLeftFrame[kFrame] = {};
  int16_t farRightFrame[kFrame] = {};
  float outFrame[kFrame] = {};
  int32_t nearSplit[2][6] = {}, farLeftSplit[2][6] = {}, farRightSplit[2][6] = {},
          outMerge[2][6] = {};
  uint32_t ditherState = 1;

  // Frames of far-end activity left before the linear filter counts as settled, and the far-end
  // shift it is settling on.
  int youngFrames = 0;
  int settlingShift = 0;
  int suppression = -1;  // the suppression both instances run with now
} canceller;

// Frames of far-end activity a fresh filter needs: until then what it leaves of the echo is
// suppressed harder.
constexpr int kYoungFrames = 200;

int configure(void *instance, int suppression) {
  AecConfig config{};
  config.nlpMode = static_cast<int16_t>(suppression);
  return WebRtcAec_set_config(instance, config);
}

// Aggressive suppression while the filter is young, the set-up's own afterwards.
void settleSuppression() {
  Canceller &c = canceller;
  if (c.alignment.farShift() != c.settlingShift) {
    c.settlingShift = c.alignment.farShift();
    c.youngFrames = kYoungFrames;
  }
  if (c.youngFrames > 0 && c.alignment.farEndActive()) --c.youngFrames;
  const int wanted = c.youngFrames > 0 && c.setup.youngAggressive ? kAecNlpAggressive : -1;
  const int first = wanted >= 0 ? wanted : c.setup.firstSuppression;
  if (first == c.suppression) return;
  c.suppression = first;
  configure(c.first, first);
  configure(c.second, wanted >= 0 ? wanted : c.setup.secondSuppression);
}

// Uniform noise of RMS `rms` from a linear congruential sequence.
float uniformNoise(uint32_t &state, float rms) {
  state = state * 1664525u + 1013904223u;
  return (static_cast<float>(state >> 8) / 16777216.0f - 0.5f) * 3.4641f * rms;
}

// The canceller's estimators fail on a near end with no noise floor at all: an echo that it
// removes perfectly (a digital loopback) drives its output to infinity. Dither at about
// -80 dBFS, far below any microphone's own noise, keeps them clear of that.
constexpr float kDitherRms = 3.0f;

int16_t toSample(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f)));
}

void resetFraming() {
  Canceller &c = canceller;
  c.filled = 0;
  c.ditherState = 1;
  std::fill(std::begin(c.outFrame), std::end(c.outFrame), 0.0f);
  for (auto *state : {c.nearSplit, c.farLeftSplit, c.farRightSplit, c.outMerge}) {
    std::fill(&state[0][0], &state[0][0] + 12, 0);
  }
}

// A far end into one instance, then the near end through it.
int32_t cancelStage(void *instance, const float *far, size_t samples, const float *const *near,
                    float *const *out, size_t bands) {
  int32_t result = WebRtcAec_BufferFarend(instance, far, samples);
  if (result != 0) {
    bridgeLog("%s:%d ERROR WebRtcAec_BufferFarend (%d)\n", "AEC_process", __LINE__, result);
    return result;
  }
  result = WebRtcAec_Process(instance, near, bands, out, samples,
                             static_cast<int16_t>(canceller.setup.reportedDelayMs), 0);
  if (result != 0) {
    bridgeLog("%s:%d ERROR WebRtcAec_Process (%d)\n", "AEC_process", __LINE__, result);
  }
  return result;
}

// Each call's samples as one band, straight through both instances.
int32_t processOneBand(const float *nearEnd, const int16_t *farLeft, const int16_t *farRight,
                       float *out, int n) {
  float left[kMaxStep], right[kMaxStep], middle[kMaxStep];
  std::copy(farLeft, farLeft + n, left);
  std::copy(farRight, farRight + n, right);
  const size_t samples = static_cast<size_t>(n);
  float *middleBand[] = {middle};
  const float *nearBand[] = {nearEnd};
  int32_t result = cancelStage(canceller.first, left, samples, nearBand, middleBand, 1);
  if (result != 0) return result;
  const float *middleIn[] = {middle};
  float *outBand[] = {out};
  return cancelStage(canceller.second, right, samples, middleIn, outBand, 1);
}

// A full frame: split into bands, cancel in both instances (the far end is the low band of
// each channel, as the canceller models echo there), merge the bands back.
int32_t processFrame() {
  Canceller &c = canceller;
  int16_t near[kFrame], low[kBand], high[kBand], farHigh[kBand];
  for (int i = 0; i < kFrame; ++i) near[i] = toSample(c.nearFrame[i]);
  WebRtcSpl_AnalysisQMF(near, kFrame, low, high, c.nearSplit[0], c.nearSplit[1]);
  float nearLow[kBand], nearHigh[kBand];
  std::copy(low, low + kBand, nearLow);
  std::copy(high, high + kBand, nearHigh);

  int16_t farLow[kBand];
  float farLeft[kBand], farRight[kBand];
  WebRtcSpl_AnalysisQMF(c.farLeftFrame, kFrame, farLow, farHigh, c.farLeftSplit[0],
                        c.farLeftSplit[1]);
  std::copy(farLow, farLow + kBand, farLeft);
  WebRtcSpl_AnalysisQMF(c.farRightFrame, kFrame, farLow, farHigh, c.farRightSplit[0],
                        c.farRightSplit[1]);
  std::copy(farLow, farLow + kBand, farRight);

  float middleLow[kBand], middleHigh[kBand], finalLow[kBand], finalHigh[kBand];
  const float *nearBands[] = {nearLow, nearHigh};
  float *middleBands[] = {middleLow, middleHigh};
  int32_t result = cancelStage(c.first, farLeft, kBand, nearBands, middleBands, 2);
  if (result != 0) return result;
  const float *middleIn[] = {middleLow, middleHigh};
  float *finalBands[] = {finalLow, finalHigh};
  result = cancelStage(c.second, farRight, kBand, middleIn, finalBands, 2);
  if (result != 0) return result;

  for (int i = 0; i < kBand; ++i) {
    low[i] = toSample(finalLow[i]);
    high[i] = toSample(finalHigh[i]);
  }
  WebRtcSpl_SynthesisQMF(low, high, kBand, near, c.outMerge[0], c.outMerge[1]);
  std::copy(near, near + kFrame, c.outFrame);
  return 0;
}

// Gathers the call's samples into frames; `out` receives the previous frame's output at the
// same positions, so the output trails by exactly one frame.
int32_t processSplit(const float *nearEnd, const int16_t *farLeft, const int16_t *farRight,
                     float *out, int n) {
  Canceller &c = canceller;
  for (int done = 0; done < n;) {
    const int take = std::min(n - done, kFrame - c.filled);
    std::copy(c.outFrame + c.filled, c.outFrame + c.filled + take, out + done);
    std::copy(nearEnd + done, nearEnd + done + take, c.nearFrame + c.filled);
    std::copy(farLeft + done, farLeft + done + take, c.farLeftFrame + c.filled);
    std::copy(farRight + done, farRight + done + take, c.farRightFrame + c.filled);
    c.filled += take;
    done += take;
    if (c.filled == kFrame) {
      c.filled = 0;
      settleSuppression();
      if (int32_t result = processFrame(); result != 0) return result;
    }
  }
  return 0;
}

// Runs quiet noise, unrelated between far end and near end, through an instance in the sizes
// it will be fed.
int32_t prime(void *instance, const CancellerSetup &setup) {
  uint32_t state = 1;
  auto noise = [&state] { return uniformNoise(state, 10.0f); };  // about -70 dBFS
  const size_t samples = setup.splitBands ? kBand : kOneBandStep;
  const size_t bands = setup.splitBands ? 2 : 1;
  float far[kBand], nearLow[kBand], nearHigh[kBand], outLow[kBand], outHigh[kBand];
  const float *near[] = {nearLow, nearHigh};
  float *out[] = {outLow, outHigh};
  for (int call = 0; call < setup.primingCalls; ++call) {
    for (size_t i = 0; i < samples; ++i) {
      far[i] = noise();
      nearLow[i] = noise();
      nearHigh[i] = noise();
    }
    int32_t result = WebRtcAec_BufferFarend(instance, far, samples);
    if (result == 0) {
      result = WebRtcAec_Process(instance, near, bands, out, samples,
                                 static_cast<int16_t>(canceller.setup.reportedDelayMs), 0);
    }
    if (result != 0) return result;
  }
  return 0;
}

}  // namespace

int AEC_init(int sampleRate) { return AEC_init(sampleRate, CancellerSetup{}); }

int AEC_init(int sampleRate, const CancellerSetup &setup) {
  AEC_release();
  canceller.setup = setup;
  canceller.alignment.configure(setup.alignment);
  void **instances[] = {&canceller.first, &canceller.second};
  for (int stage = 0; stage < 2; ++stage) {
    void *instance = *instances[stage] = WebRtcAec_Create();
    if (instance == nullptr) {
      bridgeLog("%s:%d ERROR: WebRtcAec_Create return NULL\n", "AEC_init", __LINE__);
      bridge::echoCancellerEnabled = false;
      return -1;
    }
    AecCore *core = WebRtcAec_aec_core(instance);
    WebRtcAec_enable_delay_agnostic(core, setup.delayAgnostic ? 1 : 0);
    if (int32_t result = WebRtcAec_Init(instance, sampleRate, kRate); result != 0) {
      bridgeLog("%s:%d ERROR: WebRtcAec_Init return %d\n", "AEC_init", __LINE__, result);
      bridge::echoCancellerEnabled = false;
      return -1;
    }
    // After Init, which sets the filter back to its normal length.
    WebRtcAec_enable_extended_filter(core, setup.extendedFilter ? 1 : 0);
    AecConfig config{};
    config.nlpMode =
        static_cast<int16_t>(stage == 0 ? setup.firstSuppression : setup.secondSuppression);
    if (int result = WebRtcAec_set_config(instance, config); result != 0) {
      bridgeLog("%s:%d ERROR: WebRtcAec_set_config return %d\n", "AEC_init", __LINE__, result);
      bridge::echoCancellerEnabled = false;
      return -1;
    }
    if (int delay = WebRtcAec_system_delay(core); delay != 0) {
      bridgeLog("%s:%d ERROR: WebRtcAec_system_delay return %d\n", "AEC_init", __LINE__, delay);
      bridge::echoCancellerEnabled = false;
      return -1;
    }
    if (int32_t result = prime(instance, setup); result != 0) {
      bridgeLog("%s:%d ERROR: WebRtcAec_Process return %d\n", "AEC_init", __LINE__, result);
      bridge::echoCancellerEnabled = false;
      return -1;
    }
  }
  resetFraming();
  canceller.youngFrames = kYoungFrames;
  canceller.settlingShift = canceller.alignment.farShift();
  canceller.suppression = -1;
  canceller.ready = true;
  return 0;
}

int AEC_process(const float *nearEnd, float *out, int n) {
  if (!canceller.ready || n <= 0 || n > kMaxStep) return -1;
  int16_t farLeft[kMaxStep], farRight[kMaxStep];
  canceller.alignment.readFar(farLeft, farRight, n);
  float near[kMaxStep];
  for (int i = 0; i < n; ++i)
    near[i] = nearEnd[i] + uniformNoise(canceller.ditherState, kDitherRms);
  const int32_t result = canceller.setup.splitBands
                             ? processSplit(near, farLeft, farRight, out, n)
                             : processOneBand(near, farLeft, farRight, out, n);
  return static_cast<int>(result);
}

void AEC_release() {
  canceller.ready = false;
  WebRtcAec_Free(canceller.first);
  WebRtcAec_Free(canceller.second);
  canceller.first = canceller.second = nullptr;
}

bool aecReady() { return canceller.ready; }

FarEndAlignment &farEndAlignment() { return canceller.alignment; }

}  // namespace capture
