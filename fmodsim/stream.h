// Streamed sounds (a PCM read callback or FMOD_CREATESTREAM) as the mixer sees them.
#pragma once

#include <cstddef>

#include "core_objects.h"

namespace sim {

// Up to `frames` frames of the channel's stream at the sound's own rate, as floats in -1..1
// interleaved in the sound's channel count. Returns how many were ready; fewer means nothing
// more is ready now (the mixer plays silence for the rest). Called by the mixer under the state
// lock: it never calls user code.
size_t pullStreamFrames(Channel &channel, float *out, size_t frames);

}  // namespace sim
