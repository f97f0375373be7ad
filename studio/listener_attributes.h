// The listener attributes record: the twelve values of the latest FMOD_Studio_Listener3D call
// (whatever its listener index, and even when FMOD rejected them), all zero before the first.
// FMOD_Studio_EventInstance3D takes its velocity, forward and up for the events it places.
#pragma once

#include "fmod_common.h"

namespace bridge {

void storeListenerAttributes(const FMOD_3D_ATTRIBUTES &attributes);
FMOD_3D_ATTRIBUTES listenerAttributes();

}  // namespace bridge
