// The two-stage echo canceller: two WebRTC canceller instances in cascade, the first removing
// the echo of the mix's front left, the second that of its front right from what the first
// left. It runs at 32000 Hz on the Java thread that pulls captured audio, against the far end
// that the mixer thread leaves in the far-end ring.
#pragma once

#include <cstdint>

#include "capture_rates.h"
#include "far_end_alignment.h"
#include "webrtc.h"

namespace capture {

// How the canceller instances are set up and fed. The default is the set-up measured best
// (docs/voice-quality.md); the others stay selectable so the benchmarks can measure them side
// by side.
struct CancellerSetup {
  // The canceller's longer adaptive filter (128 ms instead of 48 ms): it covers echo paths the
  // delay estimate has not measured yet.
  bool extendedFilter = true;
  // Suppression of what the linear filter leaves, for the first and the second instance:
  // kAecNlpConservative, kAecNlpModerate or kAecNlpAggressive. Moderate costs less near-end
  // speech in double talk than aggressive for the same steady echo reduction, which the linear
  // filter sets (docs/voice-quality.md).
  int firstSuppression = kAecNlpModerate;
  int secondSuppression = kAecNlpModerate;
  // Calls of quiet, unrelated noise run through each instance at set-up: its own delay-agnostic
  // correction acts only after 1500 calls, and its suppressor and noise estimates start settled.
  int primingCalls = 1500;
  // Suppress aggressively while the linear filter is young.
  bool youngAggressive = true;
  // How the far end is lined up with the near end.
  AlignmentSetup alignment;
};

// True at load; cleared for good when the echo canceller cannot be set up, after which every
// record sound is made without it. Read by FMOD_System_Init and by record-sound creation.
extern bool echoCancellerEnabled;

// The two cascaded instances with their far end. The 32000 Hz signal is split into two
// 16000 Hz bands with WebRTC's QMF filters and fed 10 ms at a time, which is how the canceller
// counts time (fed 80 samples of one band per call, its start-up phase never ends); the far end
// is the low band of each channel, where it models the echo. Touched only by the thread that
// runs the capture natives.
class EchoCanceller {
 public:
  // Sets up both instances for `sampleRate` audio: 0, or -1 after a logged failure, which also
  // clears echoCancellerEnabled. Earlier instances are freed first.
  int init(int sampleRate, const CancellerSetup &setup);
  // Cancels the echo in `n` near-end samples (16-bit scale floats at 32000 Hz, n at most one
  // frame) into `out`, taking the next n far-end samples of each channel from the alignment.
  // The output trails the input by one 10 ms frame. 0, -1 when not set up, or the canceller's
  // failing result after a logged line.
  int process(const float *nearEnd, float *out, int n);
  void release();
  bool ready() const { return ready_; }
  FarEndAlignment &alignment() { return alignment_; }

 private:
  int32_t processFrame();
  int32_t cancelStage(void *instance, const float *far, const float *const *near,
                      float *const *out);
  int32_t prime(void *instance);
  void settleSuppression();
  void resetFraming();

  void *first_ = nullptr;
  void *second_ = nullptr;
  bool ready_ = false;
  CancellerSetup setup_;
  FarEndAlignment alignment_;

  // A frame of near end and far end gathers call by call; the output of the frame before is
  // handed out meanwhile.
  int filled_ = 0;
  float nearFrame_[kCancellerFrame] = {};
  int16_t farLeftFrame_[kCancellerFrame] = {};
  int16_t farRightFrame_[kCancellerFrame] = {};
  float outFrame_[kCancellerFrame] = {};
  int32_t nearSplit_[2][6] = {}, farLeftSplit_[2][6] = {}, farRightSplit_[2][6] = {},
          outMerge_[2][6] = {};
  uint32_t ditherState_ = 1;

  // Frames of far-end activity left before the linear filter counts as settled, the far-end
  // shift it is settling on, and the suppression both instances run with now.
  int youngFrames_ = 0;
  int settlingShift_ = 0;
  int suppression_ = -1;
};

// The process's canceller (the capture state's), under the names its log lines print.
int AEC_init(int sampleRate, const CancellerSetup &setup = {});
int AEC_process(const float *nearEnd, float *out, int n);
void AEC_release();
bool aecReady();
FarEndAlignment &farEndAlignment();

}  // namespace capture
