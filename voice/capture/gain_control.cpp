#include "gain_control.h"

#include <algorithm>
#include <cmath>

#include "capture_log.h"
#include "capture_rates.h"
#include "log.h"

namespace capture {

void virtualMicrophone(int micLevel, const float *in, int16_t *out, size_t n) {
  double gain = static_cast<double>(micLevel) / kUnityMicLevel;
  float peak = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!std::isnan(in[i])) peak = std::max(peak, std::abs(in[i]));
  }
  if (peak * gain > kPeakCeiling) gain = kPeakCeiling / peak;
  for (size_t i = 0; i < n; ++i) {
    out[i] = std::isnan(in[i]) ? int16_t{0} : static_cast<int16_t>(std::trunc(in[i] * gain));
  }
}

void holdBelowCeiling(int16_t *block, size_t n) {
  int peak = 0;
  for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(block[i])));
  if (peak <= kPeakCeiling) return;
  const double gain = kPeakCeiling / peak;
  for (size_t i = 0; i < n; ++i) block[i] = static_cast<int16_t>(std::trunc(block[i] * gain));
}

GainControl::Failure GainControl::create() {
  release();
  vadInstance = WebRtcVad_Create();
  if (vadInstance == nullptr || WebRtcVad_Init(vadInstance) != 0) return Failure::kDetector;
  targetLevel = 3;
  agcInstance = WebRtcAgc_Create();
  WebRtcAgcConfig config{};
  config.targetLevelDbfs = static_cast<int16_t>(targetLevel);
  if (agcInstance == nullptr ||
      WebRtcAgc_Init(agcInstance, 0, 255, kAgcModeAdaptiveAnalog, kCancellerRate) != 0 ||
      WebRtcAgc_set_config(agcInstance, config) != 0) {
    return Failure::kGainControl;
  }
  return Failure::kNone;
}

void GainControl::release() {
  if (vadInstance != nullptr) WebRtcVad_Free(vadInstance);
  vadInstance = nullptr;
  if (agcInstance != nullptr) WebRtcAgc_Free(agcInstance);
  agcInstance = nullptr;
}

int GainControl::setTargetLevel(int level) {
  // Widened first: the magnitude of the most negative int does not fit an int.
  const long long magnitude = level < 0 ? -static_cast<long long>(level) : level;
  targetLevel = static_cast<int>(magnitude > 31 ? 31 : magnitude);
  if (agcInstance == nullptr) return 0;
  WebRtcAgcConfig config{};
  config.targetLevelDbfs = static_cast<int16_t>(targetLevel);
  config.compressionGaindB = 0;
  config.limiterEnable = 0;
  return WebRtcAgc_set_config(agcInstance, config) == 0 ? 0 : -1;
}

int GainControl::setDetectorMode(int mode) {
  if (vadInstance == nullptr) return -1;
  return WebRtcVad_set_mode(vadInstance, mode);
}

int GainControl::process(const float *cancelled, int16_t *gained, int16_t *out, size_t count,
                         bool farEndActive, int &voiceActivity) {
  for (size_t at = 0; at < count; at += kGainBlock) {
    // The level carried from the block before scales this one.
    virtualMicrophone(micLevel, cancelled + at, gained + at, kGainBlock);
    int16_t *block = gained + at;
    if (int result = WebRtcAgc_AddMic(agcInstance, &block, 1, kGainBlock); result != 0) {
      // The line names the virtual microphone, as callers have always seen it.
      bridgeLog("%s:%d ERROR WebRtcAgc_VirtualMic (%d)\n", kGetDataNative, __LINE__, result);
      return result;
    }
    int16_t *controlled = out + at;
    int32_t level = 0;
    uint8_t saturationWarning = 0;
    if (int result = WebRtcAgc_Process(agcInstance, &block, 1, kGainBlock, &controlled, micLevel,
                                       &level, farEndActive ? 1 : 0, &saturationWarning);
        result != 0) {
      bridgeLog("%s:%d ERROR WebRtcAgc_Process (%d)\n", kGetDataNative, __LINE__, result);
      return result;
    }
    micLevel = level;
    // The gain control's own digital stage can lift a peak again.
    holdBelowCeiling(controlled, kGainBlock);
  }
  voiceActivity = WebRtcVad_Process(vadInstance, kCancellerRate, out, count);
  return 0;
}

}  // namespace capture
