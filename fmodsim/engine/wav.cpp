#include "engine/wav.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace sim {
namespace {

uint32_t le32(const unsigned char *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
}
uint16_t le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool fail(std::string *error, const char *why) {
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace

bool readWav(const std::string &path, Wav &wav, std::string *error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail(error, "not found");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return fail(error, "not a WAV file");
  }
  int format = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char *chunk = bytes.data() + at;
    const uint32_t size = le32(chunk + 4);
    if (at + 8 + size > bytes.size()) return fail(error, "truncated chunk");
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = le16(chunk + 8);
      wav.channels = le16(chunk + 10);
      wav.rate = static_cast<int>(le32(chunk + 12));
      bits = le16(chunk + 22);
      if (format == 0xFFFE && size >= 40) format = le16(chunk + 32);  // extensible
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      const unsigned char *data = chunk + 8;
      if (format == 1 && bits == 16) {
        wav.samples.resize(size / 2);
        for (size_t i = 0; i < wav.samples.size(); ++i) {
          wav.samples[i] = static_cast<int16_t>(le16(data + 2 * i));
        }
      } else if (format == 3 && bits == 32) {
        wav.samples.resize(size / 4);
        for (size_t i = 0; i < wav.samples.size(); ++i) {
          float value;
          std::memcpy(&value, data + 4 * i, 4);
          wav.samples[i] = static_cast<int16_t>(
              std::lround(std::fmax(-1.0f, std::fmin(1.0f, value)) * 32767.0f));
        }
      } else {
        return fail(error, "only 16-bit PCM and 32-bit float WAV data are read");
      }
      return wav.channels > 0 && wav.rate > 0 ? true : fail(error, "no format chunk");
    }
    at += 8 + size + (size & 1);
  }
  return fail(error, "no data chunk");
}

bool writeWav(const std::string &path, const Wav &wav) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  auto put32 = [&](uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    file.write(b, 4);
  };
  auto put16 = [&](uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    file.write(b, 2);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(wav.samples.size() * 2);
  file.write("RIFF", 4);
  put32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(static_cast<uint16_t>(wav.channels));
  put32(static_cast<uint32_t>(wav.rate));
  put32(static_cast<uint32_t>(wav.rate * wav.channels * 2));
  put16(static_cast<uint16_t>(wav.channels * 2));
  put16(16);
  file.write("data", 4);
  put32(dataBytes);
  for (int16_t sample : wav.samples) put16(static_cast<uint16_t>(sample));
  return static_cast<bool>(file);
}

}  // namespace sim
