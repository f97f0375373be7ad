// The two-stage echo canceller: two WebRTC canceller instances in cascade, the first removing
// the echo of the mix's front left, the second that of its front right from what the first
// left. It runs at 32000 Hz on the Java thread that pulls captured audio, against the far end
// that the mixer thread leaves in the far-end ring.
#pragma once

#include "far_end_alignment.h"
#include "webrtc.h"

namespace capture {

// How the canceller instances are set up and fed. The default is the set-up measured best
// (docs/voice-quality.md); the others stay selectable so the benchmarks can measure them side
// by side.
struct CancellerSetup {
  // Split the 32000 Hz signal into two 16000 Hz bands with WebRTC's QMF filters and feed the
  // canceller 10 ms at a time, which is how it counts time; otherwise each call's 80 samples
  // go in as one band, which its start-up phase never counts as a 10 ms block.
  bool splitBands = true;
  // Let the canceller find the echo delay in the signals (enabled before its Init, which is
  // where it shapes the start-up phase): the mixer's output latency puts the echo well beyond
  // the 50 ms reported as the sound-card buffer.
  bool delayAgnostic = true;
  // The canceller's longer adaptive filter.
  bool extendedFilter = true;
  // Suppression of what the linear filter leaves, for the first and the second instance:
  // kAecNlpConservative, kAecNlpModerate or kAecNlpAggressive. The bridge configures
  // aggressive suppression; the measurements (docs/voice-quality.md) show what it costs in
  // near-end speech during double talk, and that the linear filter alone already gives the
  // steady echo reduction, so the weaker modes stay selectable for comparison.
  int firstSuppression = kAecNlpModerate;
  int secondSuppression = kAecNlpModerate;
  // Calls of quiet, unrelated noise run through each instance at set-up. The canceller acts on
  // its delay estimates only after 1500 calls (15 s of 10 ms frames); priming lets it act on
  // them within the first seconds of real audio.
  int primingCalls = 1500;
  // Suppress aggressively while the linear filter is young.
  bool youngAggressive = true;
  // The delay reported to the canceller on every call as the sound card's buffer, in ms. The
  // far end reaches it lined up with the near end, so nothing is left to report; with
  // delay-agnostic mode on it would be ignored anyway.
  int reportedDelayMs = 0;
  // How the far end is lined up with the near end.
  AlignmentSetup alignment;
};

// Sets up both instances for 32000 Hz audio: 0 on success, -1 after a logged failure, which
// also disables echo cancellation for the rest of the process. Earlier instances are freed
// first.
int AEC_init(int sampleRate);
int AEC_init(int sampleRate, const CancellerSetup &setup);

// Cancels the echo in `n` near-end samples (16-bit scale floats at 32000 Hz) into `out`,
// taking the next n far-end samples of each channel from the ring. 0 on success, -1 when the
// canceller is not set up, or the canceller's failing result after a logged line. With split
// bands the output trails the input by 10 ms.
int AEC_process(const float *nearEnd, float *out, int n);

// Frees both instances; AEC_process returns -1 until the next successful AEC_init.
void AEC_release();

// True between a successful AEC_init and AEC_release.
bool aecReady();

// Where the canceller's far end comes from: set up with each record sound, told of each chunk.
FarEndAlignment &farEndAlignment();

}  // namespace capture
