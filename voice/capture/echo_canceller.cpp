#include "echo_canceller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "capture_state.h"
#include "log.h"

namespace capture {

bool echoCancellerEnabled = true;

namespace {

constexpr int kBand = kCancellerFrame / 2;

// The sound-card delay reported on every call: the far end reaches the canceller lined up with
// the near end, so nothing is left to report (and delay-agnostic mode ignores it anyway).
constexpr int16_t kReportedDelayMs = 0;

// Frames of far-end activity a fresh filter needs: until then what it leaves of the echo is
// suppressed harder.
constexpr int kYoungFrames = 200;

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

int configure(void *instance, int suppression) {
  AecConfig config{};
  config.nlpMode = static_cast<int16_t>(suppression);
  return WebRtcAec_set_config(instance, config);
}

// A failed set-up step: its line, and no echo cancellation for the rest of the process.
int initFailed(const char *format, int line, int value) {
  bridgeLog(format, "AEC_init", line, value);
  echoCancellerEnabled = false;
  return -1;
}

}  // namespace

void EchoCanceller::resetFraming() {
  filled_ = 0;
  ditherState_ = 1;
  std::fill(std::begin(outFrame_), std::end(outFrame_), 0.0f);
  for (auto *state : {nearSplit_, farLeftSplit_, farRightSplit_, outMerge_}) {
    std::fill(&state[0][0], &state[0][0] + 12, 0);
  }
}

// Aggressive suppression while the filter is young, the set-up's own afterwards.
void EchoCanceller::settleSuppression() {
  if (alignment_.farShift() != settlingShift_) {
    settlingShift_ = alignment_.farShift();
    youngFrames_ = kYoungFrames;
  }
  if (youngFrames_ > 0 && alignment_.farEndActive()) --youngFrames_;
  const bool young = youngFrames_ > 0 && setup_.youngAggressive;
  const int first = young ? kAecNlpAggressive : setup_.firstSuppression;
  if (first == suppression_) return;
  suppression_ = first;
  configure(first_, first);
  configure(second_, young ? kAecNlpAggressive : setup_.secondSuppression);
}

// A far end into one instance, then the near end's two bands through it.
int32_t EchoCanceller::cancelStage(void *instance, const float *far, const float *const *near,
                                   float *const *out) {
  int32_t result = WebRtcAec_BufferFarend(instance, far, kBand);
  if (result != 0) {
    bridgeLog("%s:%d ERROR WebRtcAec_BufferFarend (%d)\n", "AEC_process", __LINE__, result);
    return result;
  }
  result = WebRtcAec_Process(instance, near, 2, out, kBand, kReportedDelayMs, 0);
  if (result != 0) {
    bridgeLog("%s:%d ERROR WebRtcAec_Process (%d)\n", "AEC_process", __LINE__, result);
  }
  return result;
}

// A full frame: split into bands, cancel in both instances, merge the bands back.
int32_t EchoCanceller::processFrame() {
  int16_t near[kCancellerFrame], low[kBand], high[kBand], farHigh[kBand];
  for (int i = 0; i < kCancellerFrame; ++i) near[i] = toSample(nearFrame_[i]);
  WebRtcSpl_AnalysisQMF(near, kCancellerFrame, low, high, nearSplit_[0], nearSplit_[1]);
  float nearLow[kBand], nearHigh[kBand];
  std::copy(low, low + kBand, nearLow);
  std::copy(high, high + kBand, nearHigh);

  int16_t farLow[kBand];
  float farLeft[kBand], farRight[kBand];
  WebRtcSpl_AnalysisQMF(farLeftFrame_, kCancellerFrame, farLow, farHigh, farLeftSplit_[0],
                        farLeftSplit_[1]);
  std::copy(farLow, farLow + kBand, farLeft);
  WebRtcSpl_AnalysisQMF(farRightFrame_, kCancellerFrame, farLow, farHigh, farRightSplit_[0],
                        farRightSplit_[1]);
  std::copy(farLow, farLow + kBand, farRight);

  float middleLow[kBand], middleHigh[kBand], finalLow[kBand], finalHigh[kBand];
  const float *nearBands[] = {nearLow, nearHigh};
  float *middleBands[] = {middleLow, middleHigh};
  int32_t result = cancelStage(first_, farLeft, nearBands, middleBands);
  if (result != 0) return result;
  const float *middleIn[] = {middleLow, middleHigh};
  float *finalBands[] = {finalLow, finalHigh};
  result = cancelStage(second_, farRight, middleIn, finalBands);
  if (result != 0) return result;

  for (int i = 0; i < kBand; ++i) {
    low[i] = toSample(finalLow[i]);
    high[i] = toSample(finalHigh[i]);
  }
  WebRtcSpl_SynthesisQMF(low, high, kBand, near, outMerge_[0], outMerge_[1]);
  std::copy(near, near + kCancellerFrame, outFrame_);
  return 0;
}

// Runs quiet noise, unrelated between far end and near end, through an instance in the sizes
// it will be fed. The canceller acts on its delay estimates only after 1500 calls (15 s of
// 10 ms frames), and its suppressor and noise estimates start from nothing.
int32_t EchoCanceller::prime(void *instance) {
  uint32_t state = 1;
  auto noise = [&state] { return uniformNoise(state, 10.0f); };  // about -70 dBFS
  float far[kBand], nearLow[kBand], nearHigh[kBand], outLow[kBand], outHigh[kBand];
  const float *near[] = {nearLow, nearHigh};
  float *out[] = {outLow, outHigh};
  for (int call = 0; call < setup_.primingCalls; ++call) {
    for (int i = 0; i < kBand; ++i) {
      far[i] = noise();
      nearLow[i] = noise();
      nearHigh[i] = noise();
    }
    int32_t result = WebRtcAec_BufferFarend(instance, far, kBand);
    if (result == 0) {
      result = WebRtcAec_Process(instance, near, 2, out, kBand, kReportedDelayMs, 0);
    }
    if (result != 0) return result;
  }
  return 0;
}

int EchoCanceller::init(int sampleRate, const CancellerSetup &setup) {
  release();
  setup_ = setup;
  alignment_.configure(setup.alignment);
  for (void **slot : {&first_, &second_}) {
    void *instance = *slot = WebRtcAec_Create();
    if (instance == nullptr) {
      return initFailed("%s:%d ERROR: WebRtcAec_Create return NULL\n", __LINE__, 0);
    }
    AecCore *core = WebRtcAec_aec_core(instance);
    // The canceller's own correction from its delay estimates, behind the bridge's alignment;
    // before Init, which shapes the start-up phase by it.
    WebRtcAec_enable_delay_agnostic(core, 1);
    if (int32_t result = WebRtcAec_Init(instance, sampleRate, kCancellerRate); result != 0) {
      return initFailed("%s:%d ERROR: WebRtcAec_Init return %d\n", __LINE__, result);
    }
    // After Init, which sets the filter back to its normal length.
    WebRtcAec_enable_extended_filter(core, setup.extendedFilter ? 1 : 0);
    const int suppression = slot == &first_ ? setup.firstSuppression : setup.secondSuppression;
    if (int result = configure(instance, suppression); result != 0) {
      return initFailed("%s:%d ERROR: WebRtcAec_set_config return %d\n", __LINE__, result);
    }
    if (int delay = WebRtcAec_system_delay(core); delay != 0) {
      return initFailed("%s:%d ERROR: WebRtcAec_system_delay return %d\n", __LINE__, delay);
    }
    if (int32_t result = prime(instance); result != 0) {
      return initFailed("%s:%d ERROR: WebRtcAec_Process return %d\n", __LINE__, result);
    }
  }
  resetFraming();
  youngFrames_ = kYoungFrames;
  settlingShift_ = alignment_.farShift();
  suppression_ = -1;
  ready_ = true;
  return 0;
}

int EchoCanceller::process(const float *nearEnd, float *out, int n) {
  if (!ready_ || n <= 0 || n > kCancellerFrame) return -1;
  int16_t farLeft[kCancellerFrame], farRight[kCancellerFrame];
  alignment_.readFar(farLeft, farRight, n);
  // Gathers the call's samples into frames; `out` receives the previous frame's output at the
  // same positions, so the output trails by exactly one frame.
  for (int done = 0; done < n;) {
    const int take = std::min(n - done, kCancellerFrame - filled_);
    std::copy(outFrame_ + filled_, outFrame_ + filled_ + take, out + done);
    for (int i = 0; i < take; ++i) {
      nearFrame_[filled_ + i] = nearEnd[done + i] + uniformNoise(ditherState_, kDitherRms);
    }
    std::copy(farLeft + done, farLeft + done + take, farLeftFrame_ + filled_);
    std::copy(farRight + done, farRight + done + take, farRightFrame_ + filled_);
    filled_ += take;
    done += take;
    if (filled_ == kCancellerFrame) {
      filled_ = 0;
      settleSuppression();
      if (int32_t result = processFrame(); result != 0) return static_cast<int>(result);
    }
  }
  return 0;
}

void EchoCanceller::release() {
  ready_ = false;
  WebRtcAec_Free(first_);
  WebRtcAec_Free(second_);
  first_ = second_ = nullptr;
}

int AEC_init(int sampleRate, const CancellerSetup &setup) {
  return captureState().canceller.init(sampleRate, setup);
}

int AEC_process(const float *nearEnd, float *out, int n) {
  return captureState().canceller.process(nearEnd, out, n);
}

void AEC_release() { captureState().canceller.release(); }

bool aecReady() { return captureState().canceller.ready(); }

FarEndAlignment &farEndAlignment() { return captureState().canceller.alignment(); }

}  // namespace capture
