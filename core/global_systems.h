// The process-wide systems that composed natives act on, made by FMOD_System_Create (or
// FMOD_Studio_Create) before other natives run, and read without a lock afterwards.
#pragma once

#include "fmod.h"
#include "fmod_studio.hpp"

namespace bridge {

extern FMOD_SYSTEM *globalSystem;  // the Core system of globalStudioSystem
extern Studio::System *globalStudioSystem;

// The process-wide Studio system to call; before any was made, FMOD sees a 0 handle and answers
// it (a member call through a null pointer would be undefined behaviour).
inline Studio::System *studioSystem() {
  return Studio::fromHandle<Studio::System>(globalStudioSystem);
}

}  // namespace bridge
