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
  int slot = writeIndex_.load(std::memory_order_relaxed);
  for (unsigned int i = 0; i < frames; ++i) {
    slot = slot + 1 == kFarRingSlots ? 0 : slot + 1;
    const float *frame = interleaved + i * stride;
    left_[slot].store(farSampleFrom(frame[0]), std::memory_order_relaxed);
    right_[slot].store(farSampleFrom(frame[rightChannel]), std::memory_order_relaxed);
  }
  writeIndex_.store(slot, std::memory_order_release);
}

void FarEndRing::read(int16_t *left, int16_t *right, int n) noexcept {
  const int written = writeIndex_.load(std::memory_order_acquire);
  int available = written - readIndex_;
  if (available < 0) available += kFarRingSlots;
  if (available > 30 * n) {
    readIndex_ = written - 25 * n;
    if (readIndex_ < 0) readIndex_ += kFarRingSlots;
  }
  for (int i = 0; i < n; ++i) {
    readIndex_ = readIndex_ + 1 == kFarRingSlots ? 0 : readIndex_ + 1;
    left[i] = left_[readIndex_].load(std::memory_order_relaxed);
    right[i] = right_[readIndex_].load(std::memory_order_relaxed);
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
    bridgeLog("ERRPR: FMOD_System_CreateDSP return %d\n", result);
    return result;
  }
  if ((result = FMOD_DSP_SetBypass(dsp, 0)) != FMOD_OK) return result;
  FMOD_CHANNELGROUP *master = nullptr;
  if ((result = FMOD_System_GetMasterChannelGroup(system, &master)) != FMOD_OK) return result;
  return FMOD_ChannelGroup_AddDSP(master, 0, dsp);
}

}  // namespace capture
