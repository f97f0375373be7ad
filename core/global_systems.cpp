#include "global_systems.h"

namespace bridge {

FMOD_SYSTEM *globalSystem = nullptr;
Studio::System *globalStudioSystem = nullptr;

}  // namespace bridge
