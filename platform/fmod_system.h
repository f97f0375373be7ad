// FMOD Core: System, Memory, File and Debug functions.
#pragma once

#include "fmod_common.h"
#include "fmod_dsp.h"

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
FMOD_RESULT F_CALL FMOD_System_GetDSPBufferSize(FMOD_SYSTEM *system, unsigned int *bufferlength,
                                                int *numbuffers);
FMOD_RESULT F_CALL FMOD_System_SetDSPBufferSize(FMOD_SYSTEM *system, unsigned int bufferlength,
                                                int numbuffers);
FMOD_RESULT F_CALL FMOD_System_CreateSound(FMOD_SYSTEM *system, const char *name_or_data,
                                           FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo,
                                           FMOD_SOUND **sound);
FMOD_RESULT F_CALL FMOD_System_CreateStream(FMOD_SYSTEM *system, const char *name_or_data,
                                            FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo,
                                            FMOD_SOUND **sound);
FMOD_RESULT F_CALL FMOD_System_CreateDSP(FMOD_SYSTEM *system,
                                         const FMOD_DSP_DESCRIPTION *description, FMOD_DSP **dsp);
FMOD_RESULT F_CALL FMOD_System_CreateDSPByType(FMOD_SYSTEM *system, FMOD_DSP_TYPE type,
                                               FMOD_DSP **dsp);
FMOD_RESULT F_CALL FMOD_System_PlaySound(FMOD_SYSTEM *system, FMOD_SOUND *sound,
                                         FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused,
                                         FMOD_CHANNEL **channel);
FMOD_RESULT F_CALL FMOD_System_GetMasterChannelGroup(FMOD_SYSTEM *system,
                                                     FMOD_CHANNELGROUP **channelgroup);

// Recording: drivers, and recording into a user-created sound.
FMOD_RESULT F_CALL FMOD_System_GetRecordNumDrivers(FMOD_SYSTEM *system, int *numdrivers,
                                                   int *numconnected);
FMOD_RESULT F_CALL FMOD_System_GetRecordDriverInfo(FMOD_SYSTEM *system, int id, char *name,
                                                   int namelen, FMOD_GUID *guid, int *systemrate,
                                                   FMOD_SPEAKERMODE *speakermode,
                                                   int *speakermodechannels,
                                                   FMOD_DRIVER_STATE *state);
FMOD_RESULT F_CALL FMOD_System_GetRecordPosition(FMOD_SYSTEM *system, int id,
                                                 unsigned int *position);
FMOD_RESULT F_CALL FMOD_System_RecordStart(FMOD_SYSTEM *system, int id, FMOD_SOUND *sound,
                                           FMOD_BOOL loop);
FMOD_RESULT F_CALL FMOD_System_RecordStop(FMOD_SYSTEM *system, int id);
FMOD_RESULT F_CALL FMOD_System_IsRecording(FMOD_SYSTEM *system, int id, FMOD_BOOL *recording);

#ifdef __cplusplus
}
#endif
