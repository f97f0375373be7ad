#include "engine/room.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/mixer.h"

namespace sim {
namespace {

RoomSettings room;  // under the state lock
struct Talker {
  std::unique_ptr<Wav> wav;
  double gain = 0.0;
  long long startMs = 0;
} talker;

// Read at its own rate or higher, a source passes whole (at the same rate, sample for sample);
// read at a lower rate it is low-passed below the new Nyquist frequency first.
double cutoffFor(int sourceRate, int rate) {
  return rate >= sourceRate ? 1.0 : 0.97 * rate / sourceRate;
}

double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// Kaiser window, beta 8: sidelobes near -80 dB.
double kaiser(double x) {
  auto bessel0 = [](double v) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 30; ++k) {
      term *= (v / (2.0 * k)) * (v / (2.0 * k));
      sum += term;
    }
    return sum;
  };
  constexpr double kBeta = 8.0;
  if (std::abs(x) >= 1.0) return 0.0;
  return bessel0(kBeta * std::sqrt(1.0 - x * x)) / bessel0(kBeta);
}

}  // namespace

void setRoom(double echoDelayMs, double echoGainDb, std::vector<float> impulseResponse,
             double noiseDbfs) {
  room.echo = true;
  room.echoDelayMs = std::max(0.0, echoDelayMs);
  room.echoGain = fromDb(echoGainDb);
  room.impulseResponse = std::move(impulseResponse);
  room.noiseLevel = fromDb(noiseDbfs);
}

void setNearTalker(std::unique_ptr<Wav> wav, double gainDb, long long startMs) {
  talker.wav = std::move(wav);
  talker.gain = fromDb(gainDb);
  talker.startMs = startMs;
}

void resetRoom() {
  room = RoomSettings{};
  talker = Talker{};
}

bool readImpulseResponse(const std::string &path, std::vector<float> &coefficients) {
  std::ifstream file(path);
  if (!file) return false;
  coefficients.clear();
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    float value;
    if (!(fields >> value)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank line
      return false;
    }
    std::string rest;
    if (fields >> rest) return false;
    coefficients.push_back(value);
  }
  return !coefficients.empty();
}

SincInterpolator::SincInterpolator(double cutoff) : table_((kPhases + 1) * 2 * kHalfWidth) {
  for (int phase = 0; phase <= kPhases; ++phase) {
    const double fraction = static_cast<double>(phase) / kPhases;
    for (int k = 0; k < 2 * kHalfWidth; ++k) {
      const double x = (k - kHalfWidth + 1) - fraction;  // tap distance from the position
      const double arg = std::numbers::pi * cutoff * x;
      const double sinc = std::abs(arg) < 1e-12 ? 1.0 : std::sin(arg) / arg;
      table_[static_cast<size_t>(phase * 2 * kHalfWidth + k)] =
          static_cast<float>(cutoff * sinc * kaiser(x / kHalfWidth));
    }
  }
}

float SincInterpolator::at(double fraction, const float *taps) const {
  const double scaled = fraction * kPhases;
  const int phase = std::min(static_cast<int>(scaled), kPhases - 1);
  const float blend = static_cast<float>(scaled - phase);
  const float *a = &table_[static_cast<size_t>(phase * 2 * kHalfWidth)];
  const float *b = a + 2 * kHalfWidth;
  float sum = 0.0f;
  for (int k = 0; k < 2 * kHalfWidth; ++k) sum += taps[k] * (a[k] + (b[k] - a[k]) * blend);
  return sum;
}

Microphone::Microphone(int rate, uint32_t seed) : rate_(rate), noise_(seed) {}

float Microphone::talkerSample(uint64_t frame) const {
  const Wav &wav = *talker.wav;
  const double seconds = static_cast<double>(frame) / rate_ - talker.startMs / 1000.0;
  const double position = seconds * wav.rate;
  const auto length = static_cast<int64_t>(wav.samples.size() / static_cast<size_t>(wav.channels));
  if (position < -SincInterpolator::kHalfWidth ||
      position > length + SincInterpolator::kHalfWidth) {
    return 0.0f;
  }
  const auto base = static_cast<int64_t>(std::floor(position));
  float taps[2 * SincInterpolator::kHalfWidth];
  for (int k = 0; k < 2 * SincInterpolator::kHalfWidth; ++k) {
    const int64_t at = base - SincInterpolator::kHalfWidth + 1 + k;
    taps[k] =
        at >= 0 && at < length
            ? wav.samples[static_cast<size_t>(at) * static_cast<size_t>(wav.channels)] / 32768.0f
            : 0.0f;
  }
  return talkerReader_->at(position - static_cast<double>(base), taps) *
         static_cast<float>(talker.gain);
}

void Microphone::hear(const System *speakers, uint64_t first, size_t count, float *out) {
  std::fill(out, out + count, 0.0f);
  if (first != nextFrame_) {
    std::fill(history_.begin(), history_.end(), 0.0f);
  }
  nextFrame_ = first + count;

  if (room.echo && speakers != nullptr && speakers->softwareRate > 0) {
    const int mixRate = speakers->softwareRate;
    if (speakerReaderRate_ != mixRate) {
      speakerReader_ = std::make_unique<SincInterpolator>(cutoffFor(mixRate, rate_));
      speakerReaderRate_ = mixRate;
    }
    // The speakers' frames this stretch of the microphone needs, as centre sums.
    auto position = [&](uint64_t frame) {
      return (static_cast<double>(frame) / rate_ - speakers->startedMs / 1000.0 -
              room.echoDelayMs / 1000.0) *
             mixRate;
    };
    const int64_t low =
        static_cast<int64_t>(std::floor(position(first))) - SincInterpolator::kHalfWidth;
    const int64_t high = static_cast<int64_t>(std::floor(position(first + count))) +
                         SincInterpolator::kHalfWidth + 1;
    std::vector<float> centre(static_cast<size_t>(high - low), 0.0f);
    const int channels = mixChannels(*speakers);
    const int64_t from = std::max<int64_t>(low, 0);
    const int64_t to = std::min<int64_t>(high, static_cast<int64_t>(speakers->mixedFrames));
    if (from < to) {
      std::vector<float> frames(static_cast<size_t>(to - from) * static_cast<size_t>(channels));
      if (speakerFrames(*speakers, static_cast<uint64_t>(from), static_cast<size_t>(to - from),
                        frames.data())) {
        for (int64_t f = from; f < to; ++f) {
          const float *frame =
              &frames[static_cast<size_t>(f - from) * static_cast<size_t>(channels)];
          const float right = channels > 1 ? frame[1] : frame[0];
          centre[static_cast<size_t>(f - low)] = (frame[0] + right) * 0.70710678f;
        }
      }
    }

    const auto &response = room.impulseResponse;
    if (history_.size() != std::max<size_t>(response.size(), 1)) {
      history_.assign(std::max<size_t>(response.size(), 1), 0.0f);
      historyAt_ = 0;
    }
    for (size_t i = 0; i < count; ++i) {
      const double at = position(first + i);
      const auto base = static_cast<int64_t>(std::floor(at));
      const float played = speakerReader_->at(
          at - static_cast<double>(base),
          &centre[static_cast<size_t>(base - SincInterpolator::kHalfWidth + 1 - low)]);
      float echo = played;
      if (!response.empty()) {
        historyAt_ = historyAt_ == 0 ? history_.size() - 1 : historyAt_ - 1;
        history_[historyAt_] = played;
        echo = 0.0f;
        const size_t n = response.size();
        for (size_t k = 0; k < n; ++k) {
          size_t slot = historyAt_ + k;
          if (slot >= n) slot -= n;
          echo += response[k] * history_[slot];
        }
      }
      out[i] += echo * static_cast<float>(room.echoGain);
    }
  }

  if (talker.wav) {
    if (talkerReaderRate_ != talker.wav->rate) {
      talkerReader_ = std::make_unique<SincInterpolator>(cutoffFor(talker.wav->rate, rate_));
      talkerReaderRate_ = talker.wav->rate;
    }
    for (size_t i = 0; i < count; ++i) out[i] += talkerSample(first + i);
  }

  if (room.noiseLevel > 0.0) {
    std::normal_distribution<float> gaussian(0.0f, static_cast<float>(room.noiseLevel));
    for (size_t i = 0; i < count; ++i) out[i] += gaussian(noise_);
  }
}

}  // namespace sim
