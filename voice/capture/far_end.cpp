#include "far_end.h"

#include <cmath>
#include <cstring>

#include "log.h"

namespace capture {

int16_t farSampleFrom(float mixSample) {
  const double scaled = static_cast<double>(mixSample) * 32700.0;
  if (std::isnan(scaled)) return 0;
  if (scaled >= INT16_MAX) return INT16_MAX;
  if (scaled <= INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(scaled);  // truncates toward zero
}

void FarEndRing::write(const float *interleaved, unsigned int frames, int channels) noexcept {
  if (channels <= 0) return;
  const size_t stride = static_cast<size_t>(channels);
  const size_t rightChannel = channels > 1 ? 1 : 0;
  const uint64_t first = written_.load(std::memory_order_relaxed);
  for (unsigned int i = 0; i < frames; ++i) {
    const size_t slot = static_cast<size_t>((first + i) % kFarRingSlots);
    const float *frame = interleaved + i * stride;
    left_[slot].store(farSampleFrom(frame[0]), std::memory_order_relaxed);
    right_[slot].store(farSampleFrom(frame[rightChannel]), std::memory_order_relaxed);
  }
  written_.store(first + frames, std::memory_order_release);
}

void FarEndRing::read(uint64_t first, int16_t *left, int16_t *right, int n) const noexcept {
  const uint64_t end = written();
  // The oldest frame still held, a margin away from the slots the writer may be refilling.
  constexpr uint64_t kHeld = kFarRingSlots - kFarRingMargin;
  const uint64_t oldest = end > kHeld ? end - kHeld : 0;
  for (int i = 0; i < n; ++i) {
    const uint64_t position = first + static_cast<uint64_t>(i);
    if (position < oldest || position >= end) {
      left[i] = right[i] = 0;
      continue;
    }
    const size_t slot = static_cast<size_t>(position % kFarRingSlots);
    left[i] = left_[slot].load(std::memory_order_relaxed);
    right[i] = right_[slot].load(std::memory_order_relaxed);
  }
}

namespace {
// Constant-initialised: the mixer thread never meets a first-use guard.
constinit FarEndRing theRing;
}  // namespace

FarEndRing &farEndRing() { return theRing; }

FMOD_RESULT F_CALL farEndCaptureRead(FMOD_DSP_STATE *, float *inbuffer, float *outbuffer,
                                     unsigned int length, int inchannels, int *) {
  if (inchannels <= 0) return FMOD_OK;
  std::memcpy(outbuffer, inbuffer,
              static_cast<size_t>(length) * static_cast<size_t>(inchannels) * sizeof(float));
  farEndRing().write(inbuffer, length, inchannels);
  return FMOD_OK;
}

FMOD_RESULT insertFarEndCapture(FMOD_SYSTEM *system) {
  bridgeLog("Create DSP for capture sound\n");
  FMOD_DSP_DESCRIPTION description{};
  // FMOD's name field holds 32 bytes with no room required for a terminator.
  static constexpr char kName[] = "Acoustic echo canceller far capturer";
  std::memcpy(description.name, kName, sizeof description.name);
  description.version = 0x00010000;
  description.numinputbuffers = 1;
  description.numoutputbuffers = 1;
  description.read = farEndCaptureRead;
  description.userdata = reinterpret_cast<void *>(uintptr_t{0x12345678});

  FMOD_DSP *dsp = nullptr;
  FMOD_RESULT result = FMOD_System_CreateDSP(system, &description, &dsp);
  if (result != FMOD_OK) {
    // "ERRPR" is the text callers have always seen.
    bridgeLog("ERRPR: FMOD_System_CreateDSP return %d\n", result);
    return result;
  }
  if ((result = FMOD_DSP_SetBypass(dsp, 0)) != FMOD_OK) return result;
  FMOD_CHANNELGROUP *master = nullptr;
  if ((result = FMOD_System_GetMasterChannelGroup(system, &master)) != FMOD_OK) return result;
  return FMOD_ChannelGroup_AddDSP(master, 0, dsp);
}

}  // namespace capture
