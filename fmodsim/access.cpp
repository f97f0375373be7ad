#include "access.h"

#include <algorithm>

namespace sim {

FMOD_RESULT answerName(char *buffer, int length, const std::string &name) {
  if (buffer == nullptr || length <= 0) return FMOD_ERR_INVALID_PARAM;
  // Zeros pad the rest of the length told, so that a buffer shorter than its caller says shows
  // up under the sanitizers; past 64 KiB the padding would prove nothing more and a length near
  // 2 GiB would cost seconds and gigabytes.
  constexpr size_t kMostPadded = 64 * 1024;
  const size_t size = std::min(static_cast<size_t>(length), std::max(kMostPadded, name.size() + 1));
  std::strncpy(buffer, name.c_str(), size);
  buffer[size - 1] = '\0';
  return FMOD_OK;
}

FMOD_RESULT setCone(Cone &cone, float inside, float outside, float outsideVolume) {
  if (!(inside >= 0.0f && outside >= inside && outside <= 360.0f && outsideVolume >= 0.0f &&
        outsideVolume <= 1.0f)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  cone = {inside, outside, outsideVolume};
  return FMOD_OK;
}

FMOD_RESULT setDistances(Distances &distances, float min, float max) {
  if (!(min >= 0.0f && max >= min)) return FMOD_ERR_INVALID_PARAM;
  distances = {min, max};
  return FMOD_OK;
}

FMOD_RESULT setMixMatrix(MixMatrix &target, const float *matrix, int outchannels, int inchannels,
                         int hop) {
  constexpr int kMaxChannels = 32;  // FMOD_MAX_CHANNEL_WIDTH
  if (outchannels < 0 || outchannels > kMaxChannels || inchannels < 0 ||
      inchannels > kMaxChannels || hop < 0 || (hop != 0 && hop < inchannels)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  if (matrix == nullptr) {  // back to the default
    target = MixMatrix{};
    return FMOD_OK;
  }
  const int stride = hop != 0 ? hop : inchannels;
  target.outChannels = outchannels;
  target.inChannels = inchannels;
  target.levels.clear();
  for (int out = 0; out < outchannels; ++out) {
    target.levels.insert(target.levels.end(), matrix + out * stride,
                         matrix + out * stride + inchannels);
  }
  return FMOD_OK;
}

FMOD_RESULT answerMixMatrix(const MixMatrix &source, float *matrix, int *outchannels,
                            int *inchannels, int hop) {
  if (hop < 0 || (hop != 0 && hop < source.inChannels)) return FMOD_ERR_INVALID_PARAM;
  if (outchannels != nullptr) *outchannels = source.outChannels;
  if (inchannels != nullptr) *inchannels = source.inChannels;
  if (matrix != nullptr) {
    const int stride = hop != 0 ? hop : source.inChannels;
    for (int out = 0; out < source.outChannels; ++out) {
      std::copy_n(&source.levels[static_cast<size_t>(out * source.inChannels)], source.inChannels,
                  matrix + out * stride);
    }
  }
  return FMOD_OK;
}

}  // namespace sim
