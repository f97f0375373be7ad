// The FMOD Core C API as the bridge calls it. One header per object family keeps each
// family's declarations beside the others of its kind.
#pragma once

#include "fmod_channel.h"
#include "fmod_common.h"
#include "fmod_dsp.h"
#include "fmod_geometry.h"
#include "fmod_sound.h"
#include "fmod_system.h"
