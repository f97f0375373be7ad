#include "engine/pcm.h"

#include <cstdint>
#include <cstring>

namespace sim {

float pcmSample(FMOD_SOUND_FORMAT format, const unsigned char *p) {
  switch (format) {
    case FMOD_SOUND_FORMAT_PCM8:
      return static_cast<signed char>(p[0]) / 128.0f;
    case FMOD_SOUND_FORMAT_PCM16:
      return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
    case FMOD_SOUND_FORMAT_PCM24:
      return static_cast<float>(static_cast<int32_t>(uint32_t{p[0]} << 8 | uint32_t{p[1]} << 16 |
                                                     uint32_t{p[2]} << 24) >>
                                8) /
             8388608.0f;
    case FMOD_SOUND_FORMAT_PCM32: {
      int32_t value;
      std::memcpy(&value, p, 4);
      return static_cast<float>(value) / 2147483648.0f;
    }
    case FMOD_SOUND_FORMAT_PCMFLOAT: {
      float value;
      std::memcpy(&value, p, 4);
      return value;
    }
    default:
      return 0.0f;
  }
}

}  // namespace sim
