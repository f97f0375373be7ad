// PCM sample decoding shared by the mixer (sample sounds) and the stream reader (streams).
#pragma once

#include "fmod_common.h"

namespace sim {

// One little-endian sample of a PCM format as a float in -1..1; 0 for a format that is not PCM.
float pcmSample(FMOD_SOUND_FORMAT format, const unsigned char *bytes);

}  // namespace sim
