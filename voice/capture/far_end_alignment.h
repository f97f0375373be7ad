// Lines the far end up with the near end before the canceller sees them. The mixer writes the
// far end into the ring one output latency before the speakers play it, and the record device
// hands the microphone's samples over some time after it heard them; both lags are known (the
// engine's DSP buffering, the ring's and the record sound's positions), so for every chunk the
// far end that the speakers played while the microphone recorded it can be found. What the engine
// does not know (the acoustic path, the sound card's own latency) the echo delay estimator
// measures in the signals. The canceller then gets its far end a little ahead of the echo, so
// the whole echo path sits inside its filter from the first frame on.
//
// Runs on the capture thread only; fixed storage, no allocation.
#pragma once

#include <cstdint>

#include "echo_delay.h"

namespace capture {

struct AlignmentSetup {
  // Whether the measured echo delay moves the far end (otherwise only the engine's latencies do).
  bool followMeasuredDelay = true;
};

class FarEndAlignment {
 public:
  // A new record sound: `outputLatency` mixer frames between a frame reaching the ring and the
  // speakers; each chunk takes `chunkSamples` samples of the record sound (`recordLength` in all)
  // and yields `cancellerSamples` at 32000 Hz.
  void start(uint64_t outputLatency, unsigned int recordLength, int chunkSamples,
             int cancellerSamples);

  // How the far end follows the measured delay, from now on and for later record sounds.
  void configure(const AlignmentSetup &setup) { setup_ = setup; }

  // A chunk starting at `chunkStart` in the record sound while the record position is
  // `recordPosition` and the ring holds `farWritten` frames: where its far end starts.
  void beginChunk(unsigned int recordPosition, unsigned int chunkStart, uint64_t farWritten);

  // The chunk's near end at 32000 Hz (the canceller's input), for the delay estimate.
  void observeNear(const float *nearEnd, int count);

  // The next `n` far-end frames of each channel for the canceller.
  void readFar(int16_t *left, int16_t *right, int n);

  // Whether the far end fed to the canceller lately could still be echoing: something above
  // -45 dBFS within the canceller's filter length.
  bool farEndActive() const { return activeFor_ > 0; }

  // The far-end position of the next frame readFar hands out.
  uint64_t farPosition() const { return farPosition_; }
  // How far the far end is held back behind the zero-delay alignment, in samples at 32000 Hz
  // (negative: fed ahead of it).
  int farShift() const { return farShift_; }

 private:
  // The far-end position that lines up, at no acoustic delay, with near-end sample `sample`
  // (counted over the whole recording, in samples at 32000 Hz).
  int64_t zeroAligned(int64_t sample) const { return sample + offset_; }
  void addFarBins(int64_t upToBin);

  AlignmentSetup setup_;
  uint64_t outputLatency_ = 0;
  unsigned int recordLength_ = 0;
  int chunkSamples_ = 0, cancellerSamples_ = 0;

  bool started_ = false;
  unsigned int lastRecordPosition_ = 0;
  int64_t recorded_ = 0;  // record position counted over the whole recording

  // The offset between far-end positions and near-end samples, taken as the smallest seen over
  // the last one to two seconds of chunks: both the mixer's lead and the record device's lag
  // only ever add to it.
  int64_t offset_ = 0;
  int64_t windowMin_ = 0, previousWindowMin_ = 0;
  int windowChunks_ = 0;

  int64_t chunkNearStart_ = 0;  // near-end sample (32000 Hz) of the current chunk's start
  uint64_t farPosition_ = 0;
  int farShift_ = 0;
  int activeFor_ = 0;  // samples the far end counts as active for

  EchoDelayEstimator estimator_;
  int64_t nextFarBin_ = 0;
  bool farBinsStarted_ = false;
};

}  // namespace capture
