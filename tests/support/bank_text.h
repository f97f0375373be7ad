// A Studio bank given as text in the simulated Studio's own bank format (docs/studio-banks.md),
// loaded through a temporary file that is removed again.
#pragma once

#include <string>

#include "fmod_studio.h"

FMOD_RESULT loadBankText(FMOD_STUDIO_SYSTEM *system, const std::string &text,
                         FMOD_STUDIO_BANK **bank = nullptr);
