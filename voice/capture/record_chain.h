// Creating the record sound and building the processing chain for it: the work of
// FMOD_System_CreateRecordSound without the Java side, so it can be driven from C++ too.
#pragma once

#include <string>

#include "fmod.h"

namespace capture {

// What Java is told when creation fails: the exception class and its message. A failed
// driver query fails silently (no class).
struct CreationFailure {
  const char *exceptionClass = nullptr;
  std::string message;
};

// Frees the chain of an earlier record sound, creates the one-second looping record sound for
// record driver `id` in `mode` and sample `format` (1 to 4: PCM8 to PCM32), and builds the
// chain that delivers `outputRate` to Java. Returns the sound, or null with `failure` filled.
// Rates without a chunk geometry are refused before FMOD creates anything.
FMOD_SOUND *createRecordSound(int id, FMOD_MODE mode, int format, int outputRate,
                              CreationFailure &failure);

}  // namespace capture
