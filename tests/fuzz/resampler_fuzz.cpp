// The extended fixed-ratio resampler: any pair of rates, then pushes of any length into output
// room of any size. A pair without a mode must fail at creation; a push reads exactly its input
// and writes exactly outputLength(lengthIn) samples when it succeeds, nothing when it fails.
// Input and output live in heap blocks of their exact sizes, so any access beyond them is
// caught.
//
// Input: two rates (a byte picking a common rate, or 0xFF and 4 raw bytes), then pushes of
// 4 bytes each (block count, length offset, room offset), then nothing: the samples are drawn
// from the input bytes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "resampler.h"

namespace {

constexpr int kCommonRates[] = {8000,  11025, 16000, 22050, 24000,  32000,  44000, 44100,
                                48000, 64000, 88200, 96000, 176400, 192000, 0,     -32000};

void fail(const char *what, int inRate, int outRate, size_t length) {
  std::fprintf(stderr, "%s (%d Hz to %d Hz, %zu samples)\n", what, inRate, outRate, length);
  std::abort();
}

class Reader {
 public:
  Reader(const uint8_t *data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  int rate() {
    const uint8_t pick = byte();
    if (pick != 0xFF) return kCommonRates[pick % std::size(kCommonRates)];
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw = raw << 8 | byte();
    return static_cast<int>(raw);
  }

 private:
  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Reader in(data, size);
  const int inRate = in.rate(), outRate = in.rate();
  const int block = capture::resamplerBlock(inRate, outRate);
  const std::unique_ptr<capture::FixedRatioResampler> resampler =
      capture::FixedRatioResampler::create(inRate, outRate);
  if (block < 0) {
    if (resampler) fail("a resampler for rates without a mode", inRate, outRate, 0);
    return 0;
  }
  if (!resampler) return 0;  // WebRTC refused to set the mode up: never used
  if (resampler->block() != block) fail("another block than resamplerBlock", inRate, outRate, 0);

  constexpr int16_t kUntouched = 0x5A5A;
  for (int pushes = 0; !in.empty() && pushes < 32; ++pushes) {
    // Up to 15 whole blocks (or 0 to 255 samples for modes without a block), sometimes a few
    // more or fewer; room for the output as asked, or a few samples more or fewer.
    const size_t unit = block > 0 ? static_cast<size_t>(block) : 1;
    const size_t blocks = block > 0 ? in.byte() % 16 : in.byte();
    const auto lengthOffset = static_cast<int8_t>(in.byte());
    const auto roomOffset = static_cast<int8_t>(in.byte());
    const long long wanted = static_cast<long long>(blocks * unit) + (lengthOffset % 4);
    const size_t lengthIn = wanted > 0 ? static_cast<size_t>(wanted) : 0;
    const size_t expected = resampler->outputLength(lengthIn);
    // The same from the rates themselves: lengthIn * out / in samples when that is whole.
    const long long scaled = static_cast<long long>(lengthIn) * outRate;
    if (expected != (scaled % inRate == 0 ? static_cast<size_t>(scaled / inRate) : 0)) {
      fail("outputLength differs from the rates' ratio", inRate, outRate, lengthIn);
    }
    const long long room = static_cast<long long>(expected) + roomOffset % 3;
    const size_t maxLen = room > 0 ? static_cast<size_t>(room) : 0;

    auto input = std::make_unique<int16_t[]>(lengthIn);
    for (size_t i = 0; i < lengthIn; ++i) {
      input[i] = static_cast<int16_t>(data[i % size] << 8 | data[(i * 7 + 3) % size]);
    }
    auto output = std::make_unique<int16_t[]>(maxLen);
    std::fill_n(output.get(), maxLen, kUntouched);
    size_t outLen = 12345;
    const int result = resampler->push(input.get(), lengthIn, output.get(), maxLen, outLen);

    const bool whole = block == 0 || lengthIn % unit == 0;
    const bool convertible = lengthIn == 0 || expected != 0;
    const bool fits = expected <= maxLen;
    if ((result == 0) != (whole && convertible && fits)) {
      fail(result == 0 ? "accepted a push it cannot convert" : "refused a whole push", inRate,
           outRate, lengthIn);
    }
    if (result == 0) {
      if (outLen != expected)
        fail("output length differs from outputLength", inRate, outRate, lengthIn);
      continue;
    }
    if (outLen != 12345) fail("a failed push set its output length", inRate, outRate, lengthIn);
    for (size_t i = 0; i < maxLen; ++i) {
      if (output[i] != kUntouched) fail("a failed push wrote output", inRate, outRate, lengthIn);
    }
  }
  return 0;
}
