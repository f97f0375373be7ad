// The gain control with voice activity: the virtual microphone gain, WebRTC's automatic gain
// control in its adaptive analog mode, which steers that gain, and WebRTC's voice activity
// detector on what comes out. Made with each record sound, run on every step of the chain with
// the canceller, on the Java thread that runs the capture natives.
#pragma once

#include <cstddef>
#include <cstdint>

#include "webrtc.h"

namespace capture {

// The virtual microphone level of unity gain: the level the gain control starts from (a tenth
// of its range above its minimum), so that it starts by passing the talker as the canceller
// left him, and any rise is its own judgement.
constexpr int kUnityMicLevel = 31;

// The highest peak the gain stages let through, -1 dBFS: clipping would distort the talker, and
// the output resampler's overshoot needs the room.
constexpr float kPeakCeiling = 29204.0f;

// `n` cancelled samples through the virtual microphone gain: times micLevel / kUnityMicLevel,
// truncated toward zero, and less where that would take the block's peak past the ceiling.
void virtualMicrophone(int micLevel, const float *in, int16_t *out, size_t n);

// Scales a block whose peak passes the ceiling down to it as a whole.
void holdBelowCeiling(int16_t *block, size_t n);

struct GainControl {
  enum class Failure { kNone, kDetector, kGainControl };

  // The detector, then the gain control with its target back at 3 dB below full scale.
  Failure create();
  void release();
  bool ready() const { return vadInstance != nullptr && agcInstance != nullptr; }

  // The gain control's target: |level|, at most 31. Applied to a live gain control at once; -1
  // when it rejects the configuration (the new target is kept all the same).
  int setTargetLevel(int level);
  // The detector's aggressiveness, 0 to 3: its result, -1 for a bad mode or no detector.
  int setDetectorMode(int mode);

  // A step's `count` cancelled samples (whole gain-control blocks at 32000 Hz) into `out`,
  // through `gained` as the virtual microphone's output. `farEndActive`: what the gain control
  // hears may be residual echo, so it may lower its level but never raise it. 0 with the
  // detector's decision for the step (1, 0, or -1 when the step is no detector frame), or the
  // failing call's result after a logged line.
  int process(const float *cancelled, int16_t *gained, int16_t *out, size_t count,
              bool farEndActive, int &voiceActivity);

  VadInst *vadInstance = nullptr;
  void *agcInstance = nullptr;
  int targetLevel = 3;  // dB below full scale
  // The virtual microphone level, carried from block to block and across record sounds; 0 at
  // load, which silences the first block before the gain control sets its own start.
  int micLevel = 0;
};

}  // namespace capture
