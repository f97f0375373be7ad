// What several Core families share about their values: cones, 3D distances and mix matrices as
// FMOD accepts them.
#include "core/core_objects.h"

#include <algorithm>

namespace sim {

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
