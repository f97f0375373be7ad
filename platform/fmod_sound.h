// FMOD Core: Sound and SoundGroup functions.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

FMOD_RESULT F_CALL FMOD_Sound_Release(FMOD_SOUND *sound);
FMOD_RESULT F_CALL FMOD_Sound_Lock(FMOD_SOUND *sound, unsigned int offset, unsigned int length,
                                   void **ptr1, void **ptr2, unsigned int *len1,
                                   unsigned int *len2);
FMOD_RESULT F_CALL FMOD_Sound_Unlock(FMOD_SOUND *sound, void *ptr1, void *ptr2, unsigned int len1,
                                     unsigned int len2);
FMOD_RESULT F_CALL FMOD_Sound_GetLength(FMOD_SOUND *sound, unsigned int *length,
                                        FMOD_TIMEUNIT lengthtype);
FMOD_RESULT F_CALL FMOD_Sound_GetFormat(FMOD_SOUND *sound, FMOD_SOUND_TYPE *type,
                                        FMOD_SOUND_FORMAT *format, int *channels, int *bits);
FMOD_RESULT F_CALL FMOD_Sound_GetDefaults(FMOD_SOUND *sound, float *frequency, int *priority);
FMOD_RESULT F_CALL FMOD_Sound_SetMode(FMOD_SOUND *sound, FMOD_MODE mode);
FMOD_RESULT F_CALL FMOD_Sound_GetMode(FMOD_SOUND *sound, FMOD_MODE *mode);
FMOD_RESULT F_CALL FMOD_Sound_SetLoopCount(FMOD_SOUND *sound, int loopcount);
FMOD_RESULT F_CALL FMOD_Sound_GetLoopCount(FMOD_SOUND *sound, int *loopcount);
FMOD_RESULT F_CALL FMOD_Sound_GetUserData(FMOD_SOUND *sound, void **userdata);
FMOD_RESULT F_CALL FMOD_Sound_SetUserData(FMOD_SOUND *sound, void *userdata);

#ifdef __cplusplus
}
#endif
