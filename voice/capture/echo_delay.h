// Finds how much later than the engine's own latencies predict the far end's echo reaches the
// microphone: the acoustic path, and whatever latency the sound card adds that FMOD does not
// report. It correlates the envelope of the near end with the envelope of the far end at every
// candidate lag, over the far end's recent activity, and settles on the lag where they agree.
// Runs on the capture thread; fixed storage, no allocation.
#pragma once

#include <array>
#include <cstdint>

namespace capture {

class EchoDelayEstimator {
 public:
  // Envelope bins of 2 ms at 32000 Hz.
  static constexpr int kBinSamples = 64;
  // Lags searched, in bins: the echo may come a little earlier than predicted (a latency the
  // engine over-reports) and up to about 340 ms later.
  static constexpr int kMinLag = -10;
  static constexpr int kMaxLag = 170;
  static constexpr int kLags = kMaxLag - kMinLag + 1;

  void reset();

  // The far end's energy per sample over bin `bin` (its position / kBinSamples); bins arrive in
  // order, each once.
  void addFarBin(int64_t bin, float energy);
  // The near end's energy per sample over the bin whose first sample lines up, at lag 0, with
  // far-end bin `bin`; bins arrive in order. Far-end bins up to bin - kMinLag must be in.
  void addNearBin(int64_t bin, float energy);

  // Weighs the lags after the bins added since the last time: the lag that has stayed the best
  // for a few decisions in a row is settled on. Once per chunk is often enough.
  void decide();

  // The lag settled on, in samples at 32000 Hz; false while there is none yet.
  bool delay(int &samples) const;

 private:
  static constexpr int kHistory = 256;  // far-end bins kept, a power of two above kLags
  float farAt(int64_t bin) const;

  std::array<float, kHistory> far_{};  // the far end's amplitude envelope
  int64_t farEnd_ = 0;                 // one past the last far-end bin added
  bool farStarted_ = false;

  // Exponentially weighted sums over the updates so far: near end, far end at each lag, and
  // their products.
  double weight_ = 0, nearSum_ = 0, nearSquares_ = 0;
  std::array<double, kLags> farSum_{}, farSquares_{}, products_{};
  double nearFloor_ = 0;
  int heard_ = 0;
  bool learnt_ = false;  // bins added since the last decision  // updates whose near end stood out
                         // from its floor

  int candidate_ = 0, candidateRuns_ = 0;
  bool settled_ = false;
  int settledLag_ = 0;
};

}  // namespace capture
