// The process-wide capture state: one record sound at a time, its read position, the
// processing chain built for it, and the gain and meter that carry from step to step. Touched
// only by the capture natives, on one Java thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chunk_geometry.h"
#include "echo_canceller.h"
#include "gain_control.h"
#include "resampler.h"

namespace capture {

struct CaptureState {
  // The driver whose position a step polls: 0 at load, -1 from a record sound's creation until
  // recording starts (a step then answers -2), the started driver afterwards.
  int recordDriverId = 0;
  unsigned int recordLength = 0;  // samples in the one-second record sound
  unsigned int recordReadPos = 0;
  unsigned int recordPos = 0;
  int recordAvailable = 0;
  ChunkGeometry geometry;

  // The chain: through the canceller (device rate to 32000 Hz, canceller, gain control with
  // voice activity, 32000 Hz to the output rate) or, without it, one resampler to the output
  // rate.
  std::unique_ptr<FixedRatioResampler> nearToAecResampler;
  std::unique_ptr<FixedRatioResampler> aecToOutputResampler;
  std::unique_ptr<FixedRatioResampler> directResampler;
  EchoCanceller canceller;
  GainControl gain;
  // Every component of the chain is built; a step never runs on a missing or freed one.
  bool chainReady = false;

  double levelMeter = 0.0;

  // Work buffers of one step, sized when the chain is built.
  std::vector<int16_t> input, resampled, controlled, output;
  std::vector<float> nearEnd, cancelled;
};

CaptureState &captureState();

// Frees the resamplers, the canceller instances, the detector and the gain control. The
// record sound itself is the caller's.
void releaseChain();

}  // namespace capture
