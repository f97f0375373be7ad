// 16-bit PCM WAV files, for sounds created from a file, talkers and recordings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct Wav {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
};

// Reads 16-bit PCM or 32-bit float WAV data (floats are converted); false when the file is
// missing or not such a file.
bool readWav(const std::string &path, Wav &wav, std::string *error = nullptr);
bool writeWav(const std::string &path, const Wav &wav);

}  // namespace sim
