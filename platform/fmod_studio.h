// The FMOD Studio C API as the bridge calls it (through the class facade of fmod_studio.hpp).
#pragma once

#include "fmod_studio_common.h"

#ifdef __cplusplus
extern "C" {
#endif

FMOD_RESULT F_CALL FMOD_Studio_System_Create(FMOD_STUDIO_SYSTEM **system,
                                             unsigned int headerversion);
FMOD_RESULT F_CALL FMOD_Studio_System_Initialize(FMOD_STUDIO_SYSTEM *system, int maxchannels,
                                                 FMOD_STUDIO_INITFLAGS studioflags,
                                                 FMOD_INITFLAGS flags, void *extradriverdata);
FMOD_RESULT F_CALL FMOD_Studio_System_Release(FMOD_STUDIO_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_Studio_System_Update(FMOD_STUDIO_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_Studio_System_GetCoreSystem(FMOD_STUDIO_SYSTEM *system,
                                                    FMOD_SYSTEM **coresystem);
FMOD_RESULT F_CALL FMOD_Studio_System_GetBufferUsage(FMOD_STUDIO_SYSTEM *system,
                                                     FMOD_STUDIO_BUFFER_USAGE *usage);

#ifdef __cplusplus
}
#endif
