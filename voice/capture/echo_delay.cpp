#include "echo_delay.h"

#include <algorithm>
#include <cmath>

namespace capture {
namespace {

// About 1.5 s of far-end activity: long enough to average over words, short enough to follow a
// change of the path.
constexpr double kForget = 1.0 - 1.0 / 750.0;
// Far-end activity worth learning from: -55 dBFS on the 16-bit scale.
constexpr float kActiveFarAmplitude = 58.0f;
// A lag is taken once its envelopes agree this well, after this many updates (bins of far
// activity), and it has stayed the best for this many decisions (chunks) in a row.
// It must also stand out from lags further than kApart away by kMargin: speech envelopes are
// smooth, and a broad peak says little about where it lies.
constexpr double kAgreement = 0.5;
constexpr double kMargin = 0.05;
constexpr int kApart = 6;
constexpr double kSeenEnough = 0.25;
constexpr int kFirstHeard = 50;
// The near end's floor rises by 1 dB a second; it is heard 10 dB above it.
constexpr double kFloorRise = 1.000115;
constexpr double kHeard = 3.16;
constexpr int kSteadyRuns = 5;

}  // namespace

void EchoDelayEstimator::reset() { *this = EchoDelayEstimator{}; }

float EchoDelayEstimator::farAt(int64_t bin) const {
  if (bin < farEnd_ - kHistory || bin >= farEnd_) return 0.0f;
  return far_[static_cast<size_t>(bin & (kHistory - 1))];
}

void EchoDelayEstimator::addFarBin(int64_t bin, float energy) {
  if (!farStarted_ || bin != farEnd_) {
    // A gap (or the first bin): what lies between is unknown, so silent.
    if (farStarted_ && bin > farEnd_ && bin - farEnd_ < kHistory) {
      for (int64_t b = farEnd_; b < bin; ++b) far_[static_cast<size_t>(b & (kHistory - 1))] = 0;
    } else {
      far_.fill(0.0f);
    }
    farStarted_ = true;
  }
  far_[static_cast<size_t>(bin & (kHistory - 1))] = std::sqrt(std::max(energy, 0.0f));
  farEnd_ = bin + 1;
}

void EchoDelayEstimator::addNearBin(int64_t bin, float energy) {
  // Only far-end activity within reach of some lag teaches anything.
  bool farActive = false;
  for (int lag = kMinLag; lag <= kMaxLag && !farActive; ++lag) {
    farActive = farAt(bin - lag) > kActiveFarAmplitude;
  }
  if (!farActive) return;

  const double near = std::sqrt(std::max(energy, 0.0f));
  // The near end's floor: falls at once, rises slowly. A bin well above it holds echo (or the
  // near talker), so the lags have had something to agree on.
  nearFloor_ = near < nearFloor_ || nearFloor_ <= 0 ? near : nearFloor_ * kFloorRise;
  if (near > kHeard * nearFloor_) ++heard_;
  weight_ = kForget * weight_ + 1.0;
  nearSum_ = kForget * nearSum_ + near;
  nearSquares_ = kForget * nearSquares_ + near * near;
  for (int l = 0; l < kLags; ++l) {
    const double far = farAt(bin - (l + kMinLag));
    farSum_[static_cast<size_t>(l)] = kForget * farSum_[static_cast<size_t>(l)] + far;
    farSquares_[static_cast<size_t>(l)] = kForget * farSquares_[static_cast<size_t>(l)] + far * far;
    products_[static_cast<size_t>(l)] = kForget * products_[static_cast<size_t>(l)] + near * far;
  }
  learnt_ = true;
}

void EchoDelayEstimator::decide() {
  if (!learnt_ || heard_ < kFirstHeard) return;
  learnt_ = false;
  const double nearVariance = nearSquares_ - nearSum_ * nearSum_ / weight_;
  if (nearVariance <= 0) return;
  std::array<double, kLags> farVariance{};
  double mostVaried = 0;
  for (size_t i = 0; i < kLags; ++i) {
    farVariance[i] = farSquares_[i] - farSum_[i] * farSum_[i] / weight_;
    mostVaried = std::max(mostVaried, farVariance[i]);
  }
  // A lag that saw little of the far end's activity (early on, the long lags reach back to
  // before it began) agrees by chance.
  std::array<double, kLags> agreement{};
  int best = 0;
  for (int l = 0; l < kLags; ++l) {
    const auto i = static_cast<size_t>(l);
    const double covariance = products_[i] - nearSum_ * farSum_[i] / weight_;
    agreement[i] = farVariance[i] > kSeenEnough * mostVaried
                       ? covariance / std::sqrt(nearVariance * farVariance[i])
                       : -1.0;
    if (agreement[i] > agreement[static_cast<size_t>(best)]) best = l;
  }
  double runnerUp = -1.0;
  for (int l = 0; l < kLags; ++l) {
    if (std::abs(l - best) >= kApart)
      runnerUp = std::max(runnerUp, agreement[static_cast<size_t>(l)]);
  }
  const double bestAgreement = agreement[static_cast<size_t>(best)];
  best += kMinLag;
  if (bestAgreement < kAgreement || bestAgreement - runnerUp < kMargin) {
    candidateRuns_ = 0;
    return;
  }
  if (std::abs(best - candidate_) <= 1) {
    ++candidateRuns_;
  } else {
    candidate_ = best;
    candidateRuns_ = 1;
  }
  if (candidateRuns_ >= kSteadyRuns) {
    settledLag_ = candidate_;
    settled_ = true;
  }
}

bool EchoDelayEstimator::delay(int &samples) const {
  if (!settled_) return false;
  samples = settledLag_ * kBinSamples;
  return true;
}

}  // namespace capture
