// How a record driver's rate becomes pipeline steps: how much of the record sound one step
// consumes, what it is resampled as, and how many samples each stage of the step holds.
#pragma once

namespace capture {

struct ChunkGeometry {
  int resampleRate = 0;   // rate the first resampler takes the chunk as
  int chunkBytes = 0;     // bytes of the record sound one step consumes
  int chunkCapacity = 0;  // capacity of each per-step work buffer, in samples
  // Samples copied out of the record sound per step: a chunk's, but for 44100 Hz devices, where
  // a 441-sample chunk is resampled as 440 samples at 44000 Hz and its last one dropped.
  int inputCount = 0;
  int targetCount = 0;  // samples per step after the first resampler
  int outputCount = 0;  // samples per step delivered to Java; 0 when the rates have none
  // When the rates have no geometry: the rate at fault, the record driver's (no resampler mode,
  // or no whole chunks) or the output rate (no mode from the rate before it).
  int unsupportedRate = 0;
  bool outputRateUnsupported = false;
};

// The geometry for a driver at `nativeRate` delivering `outputRate`, through the echo
// canceller at 32000 Hz or straight to the output rate.
ChunkGeometry chunkGeometry(int nativeRate, int outputRate, bool echoCancellation);

}  // namespace capture
