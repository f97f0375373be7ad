#include "capture_state.h"

#include "echo_canceller.h"

namespace capture {
namespace {
CaptureState state;
}  // namespace

CaptureState &captureState() { return state; }

void releaseChain() {
  state.chainReady = false;
  state.nearToAecResampler.reset();
  state.aecToOutputResampler.reset();
  state.directResampler.reset();
  AEC_release();
  if (state.vadInstance != nullptr) WebRtcVad_Free(state.vadInstance);
  state.vadInstance = nullptr;
  if (state.agcInstance != nullptr) WebRtcAgc_Free(state.agcInstance);
  state.agcInstance = nullptr;
}

int setTargetLevel(int level) {
  // Widened first: the magnitude of the most negative int does not fit an int.
  const long long magnitude = level < 0 ? -static_cast<long long>(level) : level;
  state.agcTargetLevel = static_cast<int>(magnitude > 31 ? 31 : magnitude);
  if (state.agcInstance == nullptr) return 0;
  WebRtcAgcConfig config{};
  config.targetLevelDbfs = static_cast<int16_t>(state.agcTargetLevel);
  config.compressionGaindB = 0;
  config.limiterEnable = 0;
  return WebRtcAgc_set_config(state.agcInstance, config) == 0 ? 0 : -1;
}

int setDetectorMode(int mode) {
  if (state.vadInstance == nullptr) return -1;
  return WebRtcVad_set_mode(state.vadInstance, mode);
}

}  // namespace capture
