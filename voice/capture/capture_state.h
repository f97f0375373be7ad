// The process-wide capture state: one record sound at a time, its read position, the
// processing chain built for it, and the gain and meter that carry from step to step. Touched
// only by the capture natives, on one Java thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chunk_geometry.h"
#include "resampler.h"
#include "webrtc.h"

namespace capture {

struct CaptureState {
  int recordDriverId = 0;         // negative: no recording started since the sound was created
  unsigned int recordLength = 0;  // samples in the one-second record sound
  unsigned int recordReadPos = 0;
  unsigned int recordPos = 0;
  int recordAvailable = 0;
  ChunkGeometry geometry;

  // The chain: through the canceller (device rate to 32000 Hz, canceller, gain, detector,
  // 32000 Hz to the output rate) or, without it, one resampler to the output rate.
  std::unique_ptr<FixedRatioResampler> nearToAecResampler;
  std::unique_ptr<FixedRatioResampler> aecToOutputResampler;
  std::unique_ptr<FixedRatioResampler> directResampler;
  VadInst *vadInstance = nullptr;
  void *agcInstance = nullptr;
  // Every component of the chain is built; a step never runs on a missing or freed one.
  bool chainReady = false;

  int agcTargetLevel = 3;  // dB below full scale
  int micLevel = 0;        // the gain control's virtual microphone level, 25 is unity
  double levelMeter = 0.0;

  // Work buffers of one step, sized when the chain is built.
  std::vector<int16_t> input, resampled, controlled, output;
  std::vector<float> nearEnd, cancelled;
};

CaptureState &captureState();

// Frees the resamplers, the canceller instances, the detector and the gain control. The
// record sound itself is the caller's.
void releaseChain();

// The gain control's target: |level|, at most 31. Applied to a live gain control at once; -1
// when it rejects the configuration (the new target is kept all the same).
int setTargetLevel(int level);

// The detector's aggressiveness, 0 to 3: its result, -1 for a bad mode or no detector.
int setDetectorMode(int mode);

}  // namespace capture
