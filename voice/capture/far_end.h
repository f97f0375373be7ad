// The far end for the echo canceller: what the program itself plays. A DSP at the head of the
// master channel group copies the front left and right of the final mix, as 16-bit samples,
// into a ring that the canceller reads on the Java thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "fmod.h"

namespace capture {

// 20480 slots of 32000 Hz audio: 640 ms.
constexpr int kFarRingSlots = 20480;

// A mix sample (nominally -1 to 1) on the ring's 16-bit scale: times 32700, truncated toward
// zero and held to the 16-bit range, so an over-full mix clips instead of wrapping.
int16_t farSampleFrom(float mixSample);

// A single-producer, single-consumer ring: FMOD's mixer thread writes, the Java thread that
// runs the canceller reads. Neither blocks the other; no lock, no allocation.
class FarEndRing {
 public:
  FarEndRing() = default;
  // A ring whose indices start where a test wants them.
  FarEndRing(int writeIndex, int readIndex) : writeIndex_(writeIndex), readIndex_(readIndex) {}
  FarEndRing(const FarEndRing &) = delete;
  FarEndRing &operator=(const FarEndRing &) = delete;

  // Mixer thread: channels 0 and 1 of `frames` interleaved frames (channel 0 twice for a mono
  // mix), each frame in the slot after the last one written.
  void write(const float *interleaved, unsigned int frames, int channels) noexcept;

  // Reader: `n` samples of each channel, from the slot after the last one read. A reader more
  // than 30 n behind the writer first jumps to 25 n behind. Always takes exactly n samples:
  // a reader that has caught the writer reads the slots of the ring's previous pass.
  void read(int16_t *left, int16_t *right, int n) noexcept;

  int writeIndex() const noexcept { return writeIndex_.load(std::memory_order_acquire); }
  int readIndex() const noexcept { return readIndex_; }  // reader thread only

 private:
  // Samples are relaxed atomics: a reader may take a slot that the writer is refilling (the
  // canceller tolerates one stale or fresh sample), and atomics make that a benign race rather
  // than undefined behaviour. The index below orders everything else.
  std::atomic<int16_t> left_[kFarRingSlots] = {};
  std::atomic<int16_t> right_[kFarRingSlots] = {};
  // Slot written last. Stored with release after a block's samples, loaded with acquire by the
  // reader: a reader that sees an index also sees every sample written up to it. Only the
  // writer stores it, so the writer's own relaxed load is always current.
  std::atomic<int> writeIndex_{0};
  int readIndex_ = 0;  // slot read last; the reader's alone
};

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
