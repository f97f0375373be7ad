// The room around the simulated sound card: what a record driver's microphone hears. The
// speakers' front pair comes back through an echo path (a delay, a gain and an optional
// impulse response), a near-end talker speaks, and the microphone adds noise of its own.
//
// The played signal of the echo path is the front pair's centre sum, (left + right) / sqrt 2,
// so a mono sound panned to the centre comes back at its own level times the echo gain. The
// microphone hears continuous time: the speakers (at the mixer rate) and the talker (at its
// file's rate) reach it through a windowed-sinc interpolator at the driver's own rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/core_objects.h"
#include "engine/wav.h"

namespace sim {

struct RoomSettings {
  bool echo = false;  // a fresh room is silent: no echo path, no noise, no talker
  double echoDelayMs = 0.0;
  double echoGain = 0.0;               // linear
  std::vector<float> impulseResponse;  // at the driver's rate; empty for a pure delay
  double noiseLevel = 0.0;             // RMS, full scale 1.0
};

// Everything below runs under the simulation's state lock.
void setRoom(double echoDelayMs, double echoGainDb, std::vector<float> impulseResponse,
             double noiseDbfs);
// `talker` null for none; it starts speaking at `startMs` of simulated time and speaks once.
void setNearTalker(std::unique_ptr<Wav> talker, double gainDb, long long startMs);
void resetRoom();

// Reads one float per line; false when the file is missing or holds anything else.
bool readImpulseResponse(const std::string &path, std::vector<float> &coefficients);

// A fractional-position reader of a sampled signal: a windowed sinc of 16 taps each side,
// low-passed to `cutoff` (a fraction of the source's Nyquist frequency) when it decimates.
class SincInterpolator {
 public:
  static constexpr int kHalfWidth = 16;
  explicit SincInterpolator(double cutoff);
  // The signal at `position`, given `taps` (2 kHalfWidth samples from floor(position) - 15).
  float at(double fraction, const float *taps) const;

 private:
  static constexpr int kPhases = 512;
  std::vector<float> table_;  // (kPhases + 1) rows of 2 kHalfWidth coefficients
};

// One recording driver's microphone. It keeps the echo path's history, so it hears
// consecutive frames best; a jump starts the history afresh.
class Microphone {
 public:
  Microphone(int rate, uint32_t seed);
  // `count` samples (full scale 1.0) from absolute device frame `first` (frame 0 at simulated
  // time 0), as heard with `speakers` playing (null: none).
  void hear(const System *speakers, uint64_t first, size_t count, float *out);

 private:
  float echoInput(const System &speakers, const std::vector<float> &centre, int64_t firstFrame,
                  uint64_t frame) const;
  float talkerSample(uint64_t frame) const;

  int rate_;
  std::mt19937 noise_;
  std::unique_ptr<SincInterpolator> speakerReader_, talkerReader_;
  int speakerReaderRate_ = 0, talkerReaderRate_ = 0;
  std::vector<float> history_;  // the echo path's input, newest at historyAt_
  size_t historyAt_ = 0;
  uint64_t nextFrame_ = UINT64_MAX;
};

}  // namespace sim
