#include "chunk_geometry.h"

#include "capture_rates.h"
#include "resampler.h"

namespace capture {
namespace {

// The block the chain takes for rate pairs whose resampler accepts any length.
constexpr int kAnyLengthBlock = 160;

// Samples a resampler makes of `count`, or 0 when its mode cannot take `count` whole.
int converted(int inRate, int outRate, int count) {
  const int block = resamplerBlock(inRate, outRate);
  if (block < 0 || (block > 0 && count % block != 0)) return 0;
  const long long scaled = static_cast<long long>(count) * outRate;
  return scaled % inRate == 0 ? static_cast<int>(scaled / inRate) : 0;
}

ChunkGeometry unsupported(int rate, bool outputRate) {
  ChunkGeometry g;
  g.unsupportedRate = rate;
  g.outputRateUnsupported = outputRate;
  return g;
}

}  // namespace

ChunkGeometry chunkGeometry(int nativeRate, int outputRate, bool echoCancellation) {
  ChunkGeometry g;
  const int targetRate = echoCancellation ? kCancellerRate : outputRate;
  if (nativeRate == 44100) {
    // No mode takes 44100 Hz to 32000 Hz: each 10 ms chunk of 441 samples is resampled as 440
    // samples at 44000 Hz and its last sample dropped.
    g.resampleRate = 44000;
    g.chunkBytes = 882;
    g.chunkCapacity = 882;
    g.inputCount = 440;
  } else {
    int block = resamplerBlock(nativeRate, targetRate);
    if (block == 0) block = kAnyLengthBlock;
    g.resampleRate = nativeRate;
    g.chunkBytes = 2 * block;
    g.chunkCapacity =
        block > 0 ? static_cast<int>(static_cast<long long>(g.chunkBytes) * targetRate / nativeRate)
                  : 0;
    g.inputCount = block;
  }

  g.targetCount = converted(g.resampleRate, targetRate, g.inputCount);
  if (g.targetCount == 0) {
    // Without the canceller the first resampler goes straight to the output rate: blame that
    // rate when the driver's own would have worked through the canceller.
    const bool commonDriver =
        nativeRate == 44100 || resamplerBlock(nativeRate, kCancellerRate) >= 0;
    const bool outputAtFault = !echoCancellation && commonDriver;
    return unsupported(outputAtFault ? outputRate : nativeRate, outputAtFault);
  }
  // A chunk must never wrap around the one-second record sound, and with the canceller a step
  // must hold whole gain-control blocks.
  if (nativeRate % (g.chunkBytes / 2) != 0 ||
      (echoCancellation && g.targetCount % kGainBlock != 0)) {
    return unsupported(nativeRate, false);
  }
  g.outputCount =
      echoCancellation ? converted(kCancellerRate, outputRate, g.targetCount) : g.targetCount;
  return g.outputCount != 0 ? g : unsupported(outputRate, true);
}

}  // namespace capture
