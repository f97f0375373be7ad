#pragma once

#include "fmod_common.h"

// FMOD's published one-sentence text for each result code ("Unknown error." for any other
// value). FMOD ships it as a header-only function, so the library carries its own copy.
const char *FMOD_ErrorString(FMOD_RESULT result);
