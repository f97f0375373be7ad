#include "far_end_alignment.h"

#include <algorithm>
#include <cstdlib>

#include "capture_rates.h"
#include "far_end.h"

namespace capture {
namespace {

constexpr int kBin = EchoDelayEstimator::kBinSamples;
// Chunks over which the smallest offset is taken; the offset is the smaller of this window's
// and the one before, so it follows the two clocks' drift within two windows.
constexpr int kOffsetWindow = 128;
// The far end is moved only when it is this far from where it belongs: every move costs the
// canceller some of what it has learnt.
constexpr int64_t kTolerance = 32;
// Where the measured echo may lie in the canceller's 128 ms filter before the far end moves:
// the estimate follows the echo's energy, a few milliseconds behind its direct path, and the
// room's tail needs the filter's last tens of milliseconds. A move puts the echo at kPlacement.
constexpr int kPerMs = kCancellerRate / 1000;
constexpr int kComfortStart = 5 * kPerMs;
constexpr int kComfortEnd = 120 * kPerMs;
constexpr int kPlacement = 20 * kPerMs;
// The far end counts as active above -45 dBFS, and for as long after as its echo can last in
// the canceller's filter.
constexpr float kActiveEnergy = 184.0f * 184.0f;
constexpr int kEchoSpan = 128 * kPerMs;

int64_t floorDiv(int64_t value, int64_t by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}

}  // namespace

void FarEndAlignment::start(uint64_t outputLatency, unsigned int recordLength, int chunkSamples,
                            int cancellerSamples) {
  outputLatency_ = outputLatency;
  recordLength_ = recordLength;
  chunkSamples_ = chunkSamples;
  cancellerSamples_ = cancellerSamples;
  started_ = false;
  recorded_ = 0;
  farShift_ = 0;  // until the echo delay is measured, none is assumed
  activeFor_ = 0;
  estimator_.reset();
  farBinsStarted_ = false;
}

void FarEndAlignment::beginChunk(unsigned int recordPosition, unsigned int chunkStart,
                                 uint64_t farWritten) {
  if (recordLength_ == 0 || chunkSamples_ <= 0) return;
  const auto length = static_cast<int64_t>(recordLength_);
  if (!started_) {
    recorded_ = recordPosition;
  } else {
    recorded_ += (static_cast<int64_t>(recordPosition) - lastRecordPosition_ + length) % length;
  }
  lastRecordPosition_ = recordPosition;
  const auto toCanceller = [this](int64_t deviceSamples) {
    return deviceSamples * cancellerSamples_ / chunkSamples_;
  };

  // The newest far-end frame lines up with the newest recorded sample, less the output latency;
  // whatever the mixer has rendered beyond that, and whatever the record device has not handed
  // over yet, only makes this observation larger than the true offset.
  const int64_t observed = static_cast<int64_t>(farWritten) - static_cast<int64_t>(outputLatency_) -
                           toCanceller(recorded_);
  if (!started_ || windowChunks_ == kOffsetWindow) {
    previousWindowMin_ = started_ ? windowMin_ : observed;
    windowMin_ = observed;
    windowChunks_ = 0;
  }
  windowMin_ = std::min(windowMin_, observed);
  ++windowChunks_;
  const int64_t offset = std::min(windowMin_, previousWindowMin_);
  // A jump (a restarted recording) makes the envelopes learnt so far line up wrongly.
  if (started_ && std::abs(offset - offset_) >= 4 * kBin) {
    estimator_.reset();
    farBinsStarted_ = false;
  }
  offset_ = offset;

  const int64_t nearLag = (static_cast<int64_t>(recordPosition) - chunkStart + length) % length;
  chunkNearStart_ = toCanceller(recorded_ - nearLag);
  const int64_t target = zeroAligned(chunkNearStart_) - farShift_;
  if (!started_ || std::abs(static_cast<int64_t>(farPosition_) - target) > kTolerance) {
    farPosition_ = static_cast<uint64_t>(std::max<int64_t>(target, 0));
  }
  started_ = true;
}

void FarEndAlignment::addFarBins(int64_t upToBin) {
  const FarEndRing &ring = farEndRing();
  const auto written = static_cast<int64_t>(ring.written());
  if (!farBinsStarted_ || nextFarBin_ < upToBin - EchoDelayEstimator::kLags) {
    nextFarBin_ = std::max<int64_t>(upToBin - EchoDelayEstimator::kLags, 0);
    farBinsStarted_ = true;
  }
  int16_t left[kBin], right[kBin];
  for (; nextFarBin_ <= upToBin && (nextFarBin_ + 1) * kBin <= written; ++nextFarBin_) {
    ring.read(static_cast<uint64_t>(nextFarBin_ * kBin), left, right, kBin);
    float energy = 0;
    for (int i = 0; i < kBin; ++i) {
      const float centre = 0.5f * (static_cast<float>(left[i]) + static_cast<float>(right[i]));
      energy += centre * centre;
    }
    estimator_.addFarBin(nextFarBin_, energy / kBin);
  }
}

void FarEndAlignment::observeNear(const float *nearEnd, int count) {
  if (!started_) return;
  const int64_t first = zeroAligned(chunkNearStart_);
  addFarBins(floorDiv(first + count, kBin) - EchoDelayEstimator::kMinLag);
  for (int at = 0; at + kBin <= count; at += kBin) {
    float energy = 0;
    for (int i = at; i < at + kBin; ++i) energy += nearEnd[i] * nearEnd[i];
    estimator_.addNearBin(floorDiv(first + at, kBin), energy / kBin);
  }
  estimator_.decide();
  int delay = 0;
  if (!setup_.followMeasuredDelay || !estimator_.delay(delay)) return;
  const int inFilter = delay - farShift_;
  if (inFilter < kComfortStart || inFilter > kComfortEnd) farShift_ = delay - kPlacement;
}

void FarEndAlignment::readFar(int16_t *left, int16_t *right, int n) {
  farEndRing().read(farPosition_, left, right, n);
  farPosition_ += static_cast<uint64_t>(n);
  float energy = 0;
  for (int i = 0; i < n; ++i) {
    energy += static_cast<float>(left[i]) * left[i] + static_cast<float>(right[i]) * right[i];
  }
  activeFor_ = energy > kActiveEnergy * 2.0f * static_cast<float>(n) ? kEchoSpan
                                                                     : std::max(activeFor_ - n, 0);
}

}  // namespace capture
