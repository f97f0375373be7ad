// FMOD Core: System, Memory, File and Debug functions.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

FMOD_RESULT F_CALL FMOD_Debug_Initialize(FMOD_DEBUG_FLAGS flags, FMOD_DEBUG_MODE mode,
                                         FMOD_DEBUG_CALLBACK callback, const char *filename);

FMOD_RESULT F_CALL FMOD_System_Create(FMOD_SYSTEM **system);
FMOD_RESULT F_CALL FMOD_System_Release(FMOD_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_System_Close(FMOD_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_System_GetVersion(FMOD_SYSTEM *system, unsigned int *version);
FMOD_RESULT F_CALL FMOD_System_SetSoftwareFormat(FMOD_SYSTEM *system, int samplerate,
                                                 FMOD_SPEAKERMODE speakermode, int numrawspeakers);
FMOD_RESULT F_CALL FMOD_System_GetSoftwareFormat(FMOD_SYSTEM *system, int *samplerate,
                                                 FMOD_SPEAKERMODE *speakermode,
                                                 int *numrawspeakers);
FMOD_RESULT F_CALL FMOD_System_SetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings);
FMOD_RESULT F_CALL FMOD_System_GetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings);

#ifdef __cplusplus
}
#endif
