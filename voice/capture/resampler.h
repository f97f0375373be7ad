// The extended fixed-ratio resampler: WebRTC's common-audio resampler for the ratios it
// supports, plus 3:4 (24000 to 32000 Hz) and 4:3 (32000 to 24000 Hz) built from WebRTC's
// half-band and fractional-ratio kernels. Mono, 16-bit, filter state carried across pushes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace capture {

// Input block length that a pair of rates needs: Push accepts only multiples of it. 0 when
// any length is accepted; -1 when no mode converts between the two rates.
int resamplerBlock(int inRate, int outRate);

class FixedRatioResampler {
 public:
  // Null for rates whose ratio has no mode: a mode that failed to set up is never used.
  static std::unique_ptr<FixedRatioResampler> create(int inRate, int outRate);
  virtual ~FixedRatioResampler() = default;

  // The input block length Push needs a multiple of (0: any length).
  int block() const { return block_; }

  // Output samples for `lengthIn` input samples, or 0 when the length does not convert whole.
  size_t outputLength(size_t lengthIn) const;

  // Resamples lengthIn samples into out (room for maxLen). 0 on success with outLen set; -1
  // for a length the mode rejects (one line on standard output names the block) or too small
  // an output, with nothing written.
  int push(const int16_t *in, size_t lengthIn, int16_t *out, size_t maxLen, size_t &outLen);

 protected:
  FixedRatioResampler(int inPart, int outPart, int block)
      : inPart_(inPart), outPart_(outPart), block_(block) {}

 private:
  // Converts a checked length; implemented per mode.
  virtual int convert(const int16_t *in, size_t lengthIn, int16_t *out, size_t outLength) = 0;

  int inPart_;  // the reduced ratio in:out
  int outPart_;
  int block_;
};

}  // namespace capture
