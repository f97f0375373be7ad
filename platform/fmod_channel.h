// FMOD Core: Channel and ChannelGroup functions.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

FMOD_RESULT F_CALL FMOD_Channel_Stop(FMOD_CHANNEL *channel);
FMOD_RESULT F_CALL FMOD_Channel_SetPaused(FMOD_CHANNEL *channel, FMOD_BOOL paused);
FMOD_RESULT F_CALL FMOD_Channel_GetPaused(FMOD_CHANNEL *channel, FMOD_BOOL *paused);
FMOD_RESULT F_CALL FMOD_Channel_SetVolume(FMOD_CHANNEL *channel, float volume);
FMOD_RESULT F_CALL FMOD_Channel_GetVolume(FMOD_CHANNEL *channel, float *volume);
FMOD_RESULT F_CALL FMOD_Channel_IsPlaying(FMOD_CHANNEL *channel, FMOD_BOOL *isplaying);
FMOD_RESULT F_CALL FMOD_Channel_GetCurrentSound(FMOD_CHANNEL *channel, FMOD_SOUND **sound);

FMOD_RESULT F_CALL FMOD_ChannelGroup_AddDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_RemoveDSP(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumDSPs(FMOD_CHANNELGROUP *channelgroup, int *numdsps);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP **dsp);

#ifdef __cplusplus
}
#endif
