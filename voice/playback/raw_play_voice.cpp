#include "raw_play_voice.h"

#include <algorithm>
#include <cstring>

namespace playback {

void RawPlayVoice::copyIn(uint32_t at, const unsigned char *bytes, uint32_t count) {
  const uint32_t first = std::min(count, kRingBytes - at);
  std::memcpy(ring_ + at, bytes, first);
  std::memcpy(ring_, bytes + first, count - first);
}

void RawPlayVoice::copyOut(uint32_t at, unsigned char *bytes, uint32_t count) const {
  const uint32_t first = std::min(count, kRingBytes - at);
  std::memcpy(bytes, ring_ + at, first);
  std::memcpy(bytes + first, ring_, count - first);
}

void RawPlayVoice::zero(uint32_t at, uint32_t count) {
  const uint32_t first = std::min(count, kRingBytes - at);
  std::memset(ring_ + at, 0, first);
  std::memset(ring_, 0, count - first);
}

void RawPlayVoice::append(const unsigned char *bytes, uint32_t count) {
  std::lock_guard lock(mutex_);
  // Only the last ring's worth of a longer append can survive anyway.
  if (count > kRingBytes) {
    writeIndex_ = (writeIndex_ + (count - kRingBytes)) & kIndexMask;
    bytes += count - kRingBytes;
    count = kRingBytes;
  }
  copyIn(writeIndex_, bytes, count);
  writeIndex_ = (writeIndex_ + count) & kIndexMask;
}

ReadOutcome RawPlayVoice::read(unsigned char *data, uint32_t length, uint32_t period) {
  // The period never falls below the read length (the callback raises it first), and what it
  // keeps queued is held to what the ring can hold, so no access leaves the ring however large
  // the read or the period.
  const uint32_t keep = std::min(std::max(period, length), kMaxQueuedBytes);
  ReadOutcome outcome;
  std::lock_guard lock(mutex_);
  const uint32_t queued = (writeIndex_ - readIndex_) & kIndexMask;
  if (queued > 2 * keep) {
    outcome.droppedBytes = queued - keep;
    readIndex_ = (writeIndex_ - keep) & kIndexMask;
  } else if (queued < length) {
    // Underrun: whatever was queued gives way to `keep` bytes of silence, so the voice starts
    // again with a full period in hand once Java's data follows it.
    outcome.underrun = true;
    zero(readIndex_, keep);
    writeIndex_ = (readIndex_ + keep) & kIndexMask;
    std::memset(data, 0, length);
    return outcome;
  }
  copyOut(readIndex_, data, length);
  readIndex_ = (readIndex_ + length) & kIndexMask;
  return outcome;
}

bool BufferingPeriod::set(long long bytes) {
  if (bytes < kMinimum || bytes > kMaximum) return false;
  bytes_.store(static_cast<uint32_t>(bytes), std::memory_order_relaxed);
  return true;
}

uint32_t BufferingPeriod::raiseTo(uint32_t length) {
  uint32_t current = bytes_.load(std::memory_order_relaxed);
  while (current < length &&
         !bytes_.compare_exchange_weak(current, length, std::memory_order_relaxed)) {
  }
  return std::max(current, length);
}

}  // namespace playback
