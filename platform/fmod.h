// The FMOD Core C API as the bridge calls it. One header per object family keeps each
// family's declarations beside the others of its kind.
#pragma once

#include "fmod_common.h"
#include "fmod_system.h"
