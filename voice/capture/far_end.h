// The far end for the echo canceller: what the program itself plays. A DSP at the head of the
// master channel group copies the front left and right of the final mix, as 16-bit samples,
// into a ring that the canceller reads on the Java thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "fmod.h"

namespace capture {

// 32768 slots of 32000 Hz audio, about a second: enough for the largest output latency FMOD is
// set to, the record device's own lag and an echo path of a few hundred milliseconds.
constexpr uint64_t kFarRingSlots = 32768;
// Slots behind the oldest readable frame, left to a writer that may be refilling them: more
// than any mix block.
constexpr uint64_t kFarRingMargin = 4096;

// A mix sample (nominally -1 to 1) on the ring's 16-bit scale: times 32700, truncated toward
// zero and held to the 16-bit range, so an over-full mix clips instead of wrapping.
int16_t farSampleFrom(float mixSample);

// A single-producer, single-consumer ring: FMOD's mixer thread writes, the Java thread that
// runs the canceller reads. Neither blocks the other; no lock, no allocation. Frames are named
// by their position in the whole far end: the count of frames written before them.
class FarEndRing {
 public:
  FarEndRing() = default;
  FarEndRing(const FarEndRing &) = delete;
  FarEndRing &operator=(const FarEndRing &) = delete;

  // Mixer thread: channels 0 and 1 of `frames` interleaved frames (channel 0 twice for a mono
  // mix), after the frames written before.
  void write(const float *interleaved, unsigned int frames, int channels) noexcept;

  // Frames written so far: the position of the next frame the mixer writes.
  uint64_t written() const noexcept { return written_.load(std::memory_order_acquire); }

  // Reader: `n` frames of each channel from position `first`. Frames the ring no longer holds,
  // or that the mixer has not written yet, read as silence: the reader never waits.
  void read(uint64_t first, int16_t *left, int16_t *right, int n) const noexcept;

 private:
  // Samples are relaxed atomics: a reader may take a slot that the writer is refilling (the
  // canceller tolerates one stale or fresh sample), and atomics make that a benign race rather
  // than undefined behaviour. The count below orders everything else.
  std::atomic<int16_t> left_[kFarRingSlots] = {};
  std::atomic<int16_t> right_[kFarRingSlots] = {};
  // Frames written. Stored with release after a block's samples, loaded with acquire by the
  // reader: a reader that sees a count also sees every sample written up to it. Only the
  // writer stores it, so the writer's own relaxed load is always current.
  std::atomic<uint64_t> written_{0};
};
static_assert(std::atomic<uint64_t>::is_always_lock_free,
              "the mixer thread must never take a lock to publish its position");

// The process's ring, fed from FMOD_System_Init on.
FarEndRing &farEndRing();

// The DSP read callback, on FMOD's mixer thread once per mix block: passes the mix through
// unchanged and copies its front pair into the ring.
FMOD_RESULT F_CALL farEndCaptureRead(FMOD_DSP_STATE *state, float *inbuffer, float *outbuffer,
                                     unsigned int length, int inchannels, int *outchannels);

// The far-end step of FMOD_System_Init: the capture DSP at the head of the master group. The
// DSP lives as long as the system; its handle is not kept.
FMOD_RESULT insertFarEndCapture(FMOD_SYSTEM *system);

}  // namespace capture
