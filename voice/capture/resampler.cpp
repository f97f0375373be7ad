#include "resampler.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "webrtc.h"

namespace capture {
namespace {

struct Ratio {
  int in;
  int out;
  int block;  // 0: any length
};

// The reduced ratios with a mode, and the input block each accepts.
constexpr Ratio kRatios[] = {
    {1, 1, 0},   {1, 2, 0},     {1, 4, 0},     {2, 1, 0},    {4, 1, 0},   {1, 3, 160},
    {2, 3, 160}, {8, 11, 160},  {4, 3, 160},   {1, 6, 80},   {2, 11, 80}, {4, 11, 80},
    {1, 12, 40}, {11, 16, 110}, {11, 32, 110}, {3, 1, 480},  {6, 1, 480}, {12, 1, 480},
    {3, 2, 480}, {11, 2, 220},  {11, 4, 220},  {11, 8, 220}, {3, 4, 120},
};

const Ratio *findRatio(int inRate, int outRate) {
  if (inRate <= 0 || outRate <= 0) return nullptr;
  const int divisor = std::gcd(inRate, outRate);
  for (const Ratio &ratio : kRatios) {
    if (ratio.in == inRate / divisor && ratio.out == outRate / divisor) return &ratio;
  }
  return nullptr;
}

int16_t saturate(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// WebRTC's own modes. The library picks its mode from whole kHz, so it is given the reduced
// ratio in kHz: 44100 Hz and 44000 Hz then mean the same only where the caller says so.
class WebRtcMode final : public FixedRatioResampler {
 public:
  WebRtcMode(const Ratio &ratio) : FixedRatioResampler(ratio.in, ratio.out, ratio.block) {}
  bool reset(const Ratio &ratio) {
    return resampler_.Reset(ratio.in * 1000, ratio.out * 1000, 1) == 0;
  }

 private:
  int convert(const int16_t *in, size_t lengthIn, int16_t *out, size_t outLength) override {
    size_t written = 0;
    if (resampler_.Push(in, lengthIn, out, outLength, written) != 0) return -1;
    return written == outLength ? 0 : -1;
  }

  webrtc::Resampler resampler_;
};

// The two added modes share their front: each block goes up by 2 through the half-band
// interpolator into a buffer behind 8 samples of the block before, the history that the
// stateless fractional kernel after it needs.
template <int kIn, int kOut>
class UpByTwoMode : public FixedRatioResampler {
 protected:
  static constexpr int kUp = 2 * kIn, kHistory = 8;
  UpByTwoMode(int inPart, int outPart) : FixedRatioResampler(inPart, outPart, kIn) {}

 private:
  // The rest of the chain, from the kHistory + kUp samples of `work` to kOut samples.
  virtual void finish(int32_t *work, int16_t *out) = 0;

  int convert(const int16_t *in, size_t lengthIn, int16_t *out, size_t) override {
    for (size_t at = 0; at < lengthIn; at += kIn, out += kOut) {
      int32_t work[kHistory + kUp];
      std::copy(std::begin(history_), std::end(history_), work);
      WebRtcSpl_UpBy2ShortToInt(in + at, kIn, work + kHistory, upState_);
      std::copy(work + kUp, work + kUp + kHistory, history_);
      finish(work, out);
    }
    return 0;
  }

  int32_t upState_[8] = {};
  int32_t history_[kHistory] = {};
};

// 24000 to 32000 Hz, per 120 samples: up by 2 (48 kHz), then the 48 to 32 kHz fractional
// kernel.
class ThreeToFour final : public UpByTwoMode<120, 160> {
 public:
  ThreeToFour() : UpByTwoMode(3, 4) {}

 private:
  void finish(int32_t *work, int16_t *out) override {
    int32_t fractional[160];
    WebRtcSpl_Resample48khzTo32khz(work, fractional, 80);
    for (int i = 0; i < 160; ++i) out[i] = saturate(fractional[i] >> 15);
  }
};

// 32000 to 24000 Hz, per 160 samples: up by 2 (64 kHz), the 32 to 24 kHz fractional kernel
// (to 48 kHz), then the half-band decimator down by 2.
class FourToThree final : public UpByTwoMode<160, 120> {
 public:
  FourToThree() : UpByTwoMode(4, 3) {}

 private:
  void finish(int32_t *work, int16_t *out) override {
    int32_t fractional[240];
    WebRtcSpl_Resample32khzTo24khz(work, fractional, 80);
    WebRtcSpl_DownBy2IntToShort(fractional, 240, out, downState_);
  }

  int32_t downState_[8] = {};
};

}  // namespace

int resamplerBlock(int inRate, int outRate) {
  const Ratio *ratio = findRatio(inRate, outRate);
  return ratio != nullptr ? ratio->block : -1;
}

std::unique_ptr<FixedRatioResampler> FixedRatioResampler::create(int inRate, int outRate) {
  const Ratio *ratio = findRatio(inRate, outRate);
  if (ratio == nullptr) return nullptr;
  if (ratio->in == 3 && ratio->out == 4)
    return std::unique_ptr<FixedRatioResampler>(new ThreeToFour);
  if (ratio->in == 4 && ratio->out == 3)
    return std::unique_ptr<FixedRatioResampler>(new FourToThree);
  auto mode = std::make_unique<WebRtcMode>(*ratio);
  // A mode whose reset failed has freed its filters and would crash on the next push.
  if (!mode->reset(*ratio)) return nullptr;
  return mode;
}

size_t FixedRatioResampler::outputLength(size_t lengthIn) const {
  const size_t scaled = lengthIn * static_cast<size_t>(outPart_);
  return scaled % static_cast<size_t>(inPart_) == 0 ? scaled / static_cast<size_t>(inPart_) : 0;
}

int FixedRatioResampler::push(const int16_t *in, size_t lengthIn, int16_t *out, size_t maxLen,
                              size_t &outLen) {
  if (block_ > 0 && lengthIn % static_cast<size_t>(block_) != 0) {
    std::printf("%s:%d ERROR: We can only handle blocks of %d samples (lengthIn=%d)\n",
                "webrtc::Resampler::Push", __LINE__, block_, static_cast<int>(lengthIn));
    return -1;
  }
  // Every mode is held to the output room it is given, the plain copy of 1:1 included.
  const size_t length = outputLength(lengthIn);
  if ((length == 0 && lengthIn != 0) || length > maxLen) return -1;
  if (lengthIn == 0) {
    outLen = 0;
    return 0;
  }
  if (convert(in, lengthIn, out, length) != 0) return -1;
  outLen = length;
  return 0;
}

}  // namespace capture
