// A raw-play voice: the byte ring that Java fills with 16-bit PCM and FMOD's stream reader
// drains, with the jitter rule applied on every read. Pure logic, no JNI and no FMOD calls.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "fmod_common.h"

namespace playback {

// What one read did besides handing out bytes: the benchmarks and tests look at it.
struct ReadOutcome {
  bool underrun = false;      // silence was played and the period re-buffered
  uint32_t droppedBytes = 0;  // oldest queued bytes cut by the latency cap
};

class RawPlayVoice {
 public:
  static constexpr uint32_t kRingBytes = 65536;
  // An empty ring has equal indices, so one byte always stays free.
  static constexpr uint32_t kMaxQueuedBytes = kRingBytes - 1;

  explicit RawPlayVoice(FMOD_SOUND *sound) : sound_(sound) {}
  RawPlayVoice(const RawPlayVoice &) = delete;
  RawPlayVoice &operator=(const RawPlayVoice &) = delete;

  // Set at construction and never changed, so lookups read it without the voice's lock.
  FMOD_SOUND *sound() const { return sound_; }

  // Appends at the write index without looking at the read index: more than the free space
  // overwrites unplayed bytes, and the next read's latency cap sorts out what the indices say.
  void append(const unsigned char *bytes, uint32_t count);

  // Fills `data` with `length` bytes under the jitter rule for buffering period `period`
  // (bytes): more than twice the period queued is cut back to the period before playing; less
  // than `length` queued plays silence and queues `period` bytes of silence in its place.
  ReadOutcome read(unsigned char *data, uint32_t length, uint32_t period);

 private:
  // The library only ever appends and reads; what the ring holds in between is for the tests
  // and the fuzzer to look at, through a probe of their own that the library does not ship.
  friend struct RawPlayVoiceProbe;

  static constexpr uint32_t kIndexMask = kRingBytes - 1;

  void copyIn(uint32_t at, const unsigned char *bytes, uint32_t count);
  void copyOut(uint32_t at, unsigned char *bytes, uint32_t count) const;
  void zero(uint32_t at, uint32_t count);

  FMOD_SOUND *const sound_;
  mutable std::mutex mutex_;
  uint32_t readIndex_ = 0;               // next byte a read plays; under mutex_
  uint32_t writeIndex_ = 0;              // next byte an append fills; under mutex_
  unsigned char ring_[kRingBytes] = {};  // under mutex_
};

// The jitter period shared by every voice. The setter (a Java thread) and the read callbacks
// (FMOD's threads) touch it without either lock, so it is one atomic word: a read raises it
// with a compare-exchange, so a concurrent larger raise is never lost, and it only goes down
// through the setter.
class BufferingPeriod {
 public:
  static constexpr long long kMinimum = 100;
  static constexpr long long kMaximum = 32768;

  // False, and the period kept, outside kMinimum..kMaximum.
  bool set(long long bytes);

  // Raises the period to `length` when that is larger; returns the period now in force.
  uint32_t raiseTo(uint32_t length);

  uint32_t get() const { return bytes_.load(std::memory_order_relaxed); }

 private:
  // Relaxed is enough: the period is a single value that publishes nothing else, and every
  // read loads it afresh.
  std::atomic<uint32_t> bytes_{0};
};

}  // namespace playback
