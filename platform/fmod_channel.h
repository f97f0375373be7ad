// FMOD Core: Channel and ChannelGroup functions (FMOD's ChannelControl members exist once for
// each), and the types only they use.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum FMOD_CHANNELCONTROL_TYPE : int {
  FMOD_CHANNELCONTROL_CHANNEL,
  FMOD_CHANNELCONTROL_CHANNELGROUP,
  FMOD_CHANNELCONTROL_MAX,
  FMOD_CHANNELCONTROL_FORCEINT = 65536
} FMOD_CHANNELCONTROL_TYPE;

typedef enum FMOD_CHANNELCONTROL_CALLBACK_TYPE : int {
  FMOD_CHANNELCONTROL_CALLBACK_END,
  FMOD_CHANNELCONTROL_CALLBACK_VIRTUALVOICE,
  FMOD_CHANNELCONTROL_CALLBACK_SYNCPOINT,
  FMOD_CHANNELCONTROL_CALLBACK_OCCLUSION,
  FMOD_CHANNELCONTROL_CALLBACK_MAX,
  FMOD_CHANNELCONTROL_CALLBACK_FORCEINT = 65536
} FMOD_CHANNELCONTROL_CALLBACK_TYPE;

// Positions in a DSP chain besides plain indices.
#define FMOD_CHANNELCONTROL_DSP_HEAD (-1)
#define FMOD_CHANNELCONTROL_DSP_FADER (-2)
#define FMOD_CHANNELCONTROL_DSP_TAIL (-3)

typedef FMOD_RESULT(F_CALL *FMOD_CHANNELCONTROL_CALLBACK)(
    FMOD_CHANNELCONTROL *channelcontrol, FMOD_CHANNELCONTROL_TYPE controltype,
    FMOD_CHANNELCONTROL_CALLBACK_TYPE callbacktype, void *commanddata1, void *commanddata2);

FMOD_RESULT F_CALL FMOD_Channel_Stop(FMOD_CHANNEL *channel);
FMOD_RESULT F_CALL FMOD_Channel_SetPaused(FMOD_CHANNEL *channel, FMOD_BOOL paused);
FMOD_RESULT F_CALL FMOD_Channel_GetPaused(FMOD_CHANNEL *channel, FMOD_BOOL *paused);
FMOD_RESULT F_CALL FMOD_Channel_SetVolume(FMOD_CHANNEL *channel, float volume);
FMOD_RESULT F_CALL FMOD_Channel_GetVolume(FMOD_CHANNEL *channel, float *volume);
FMOD_RESULT F_CALL FMOD_Channel_SetVolumeRamp(FMOD_CHANNEL *channel, FMOD_BOOL ramp);
FMOD_RESULT F_CALL FMOD_Channel_GetVolumeRamp(FMOD_CHANNEL *channel, FMOD_BOOL *ramp);
FMOD_RESULT F_CALL FMOD_Channel_GetAudibility(FMOD_CHANNEL *channel, float *audibility);
FMOD_RESULT F_CALL FMOD_Channel_SetPitch(FMOD_CHANNEL *channel, float pitch);
FMOD_RESULT F_CALL FMOD_Channel_GetPitch(FMOD_CHANNEL *channel, float *pitch);
FMOD_RESULT F_CALL FMOD_Channel_SetMute(FMOD_CHANNEL *channel, FMOD_BOOL mute);
FMOD_RESULT F_CALL FMOD_Channel_GetMute(FMOD_CHANNEL *channel, FMOD_BOOL *mute);
FMOD_RESULT F_CALL FMOD_Channel_SetReverbProperties(FMOD_CHANNEL *channel, int instance, float wet);
FMOD_RESULT F_CALL FMOD_Channel_GetReverbProperties(FMOD_CHANNEL *channel, int instance,
                                                    float *wet);
FMOD_RESULT F_CALL FMOD_Channel_SetLowPassGain(FMOD_CHANNEL *channel, float gain);
FMOD_RESULT F_CALL FMOD_Channel_GetLowPassGain(FMOD_CHANNEL *channel, float *gain);
FMOD_RESULT F_CALL FMOD_Channel_SetMode(FMOD_CHANNEL *channel, FMOD_MODE mode);
FMOD_RESULT F_CALL FMOD_Channel_GetMode(FMOD_CHANNEL *channel, FMOD_MODE *mode);
FMOD_RESULT F_CALL FMOD_Channel_SetCallback(FMOD_CHANNEL *channel,
                                            FMOD_CHANNELCONTROL_CALLBACK callback);
FMOD_RESULT F_CALL FMOD_Channel_IsPlaying(FMOD_CHANNEL *channel, FMOD_BOOL *isplaying);
FMOD_RESULT F_CALL FMOD_Channel_SetPan(FMOD_CHANNEL *channel, float pan);
FMOD_RESULT F_CALL FMOD_Channel_SetMixLevelsOutput(FMOD_CHANNEL *channel, float frontleft,
                                                   float frontright, float center, float lfe,
                                                   float surroundleft, float surroundright,
                                                   float backleft, float backright);
FMOD_RESULT F_CALL FMOD_Channel_SetMixLevelsInput(FMOD_CHANNEL *channel, float *levels,
                                                  int numlevels);
FMOD_RESULT F_CALL FMOD_Channel_SetMixMatrix(FMOD_CHANNEL *channel, float *matrix, int outchannels,
                                             int inchannels, int inchannel_hop);
FMOD_RESULT F_CALL FMOD_Channel_GetMixMatrix(FMOD_CHANNEL *channel, float *matrix, int *outchannels,
                                             int *inchannels, int inchannel_hop);
FMOD_RESULT F_CALL FMOD_Channel_GetDSPClock(FMOD_CHANNEL *channel, unsigned long long *dspclock,
                                            unsigned long long *parentclock);
FMOD_RESULT F_CALL FMOD_Channel_SetDelay(FMOD_CHANNEL *channel, unsigned long long dspclock_start,
                                         unsigned long long dspclock_end, FMOD_BOOL stopchannels);
FMOD_RESULT F_CALL FMOD_Channel_GetDelay(FMOD_CHANNEL *channel, unsigned long long *dspclock_start,
                                         unsigned long long *dspclock_end, FMOD_BOOL *stopchannels);
FMOD_RESULT F_CALL FMOD_Channel_AddFadePoint(FMOD_CHANNEL *channel, unsigned long long dspclock,
                                             float volume);
FMOD_RESULT F_CALL FMOD_Channel_RemoveFadePoints(FMOD_CHANNEL *channel,
                                                 unsigned long long dspclock_start,
                                                 unsigned long long dspclock_end);
FMOD_RESULT F_CALL FMOD_Channel_GetFadePoints(FMOD_CHANNEL *channel, unsigned int *numpoints,
                                              unsigned long long *point_dspclock,
                                              float *point_volume);
FMOD_RESULT F_CALL FMOD_Channel_GetDSP(FMOD_CHANNEL *channel, int index, FMOD_DSP **dsp);
FMOD_RESULT F_CALL FMOD_Channel_AddDSP(FMOD_CHANNEL *channel, int index, FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_Channel_RemoveDSP(FMOD_CHANNEL *channel, FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_Channel_GetNumDSPs(FMOD_CHANNEL *channel, int *numdsps);
FMOD_RESULT F_CALL FMOD_Channel_SetDSPIndex(FMOD_CHANNEL *channel, FMOD_DSP *dsp, int index);
FMOD_RESULT F_CALL FMOD_Channel_GetDSPIndex(FMOD_CHANNEL *channel, FMOD_DSP *dsp, int *index);
FMOD_RESULT F_CALL FMOD_Channel_Set3DAttributes(FMOD_CHANNEL *channel, const FMOD_VECTOR *pos,
                                                const FMOD_VECTOR *vel);
FMOD_RESULT F_CALL FMOD_Channel_Get3DAttributes(FMOD_CHANNEL *channel, FMOD_VECTOR *pos,
                                                FMOD_VECTOR *vel);
FMOD_RESULT F_CALL FMOD_Channel_Set3DMinMaxDistance(FMOD_CHANNEL *channel, float mindistance,
                                                    float maxdistance);
FMOD_RESULT F_CALL FMOD_Channel_Get3DMinMaxDistance(FMOD_CHANNEL *channel, float *mindistance,
                                                    float *maxdistance);
FMOD_RESULT F_CALL FMOD_Channel_Set3DConeSettings(FMOD_CHANNEL *channel, float insideconeangle,
                                                  float outsideconeangle, float outsidevolume);
FMOD_RESULT F_CALL FMOD_Channel_Get3DConeSettings(FMOD_CHANNEL *channel, float *insideconeangle,
                                                  float *outsideconeangle, float *outsidevolume);
FMOD_RESULT F_CALL FMOD_Channel_Set3DConeOrientation(FMOD_CHANNEL *channel,
                                                     FMOD_VECTOR *orientation);
FMOD_RESULT F_CALL FMOD_Channel_Get3DConeOrientation(FMOD_CHANNEL *channel,
                                                     FMOD_VECTOR *orientation);
FMOD_RESULT F_CALL FMOD_Channel_Set3DCustomRolloff(FMOD_CHANNEL *channel, FMOD_VECTOR *points,
                                                   int numpoints);
FMOD_RESULT F_CALL FMOD_Channel_Get3DCustomRolloff(FMOD_CHANNEL *channel, FMOD_VECTOR **points,
                                                   int *numpoints);
FMOD_RESULT F_CALL FMOD_Channel_Set3DOcclusion(FMOD_CHANNEL *channel, float directocclusion,
                                               float reverbocclusion);
FMOD_RESULT F_CALL FMOD_Channel_Get3DOcclusion(FMOD_CHANNEL *channel, float *directocclusion,
                                               float *reverbocclusion);
FMOD_RESULT F_CALL FMOD_Channel_Set3DSpread(FMOD_CHANNEL *channel, float angle);
FMOD_RESULT F_CALL FMOD_Channel_Get3DSpread(FMOD_CHANNEL *channel, float *angle);
FMOD_RESULT F_CALL FMOD_Channel_Set3DLevel(FMOD_CHANNEL *channel, float level);
FMOD_RESULT F_CALL FMOD_Channel_Get3DLevel(FMOD_CHANNEL *channel, float *level);
FMOD_RESULT F_CALL FMOD_Channel_Set3DDopplerLevel(FMOD_CHANNEL *channel, float level);
FMOD_RESULT F_CALL FMOD_Channel_Get3DDopplerLevel(FMOD_CHANNEL *channel, float *level);
FMOD_RESULT F_CALL FMOD_Channel_Set3DDistanceFilter(FMOD_CHANNEL *channel, FMOD_BOOL custom,
                                                    float customLevel, float centerFreq);
FMOD_RESULT F_CALL FMOD_Channel_Get3DDistanceFilter(FMOD_CHANNEL *channel, FMOD_BOOL *custom,
                                                    float *customLevel, float *centerFreq);
FMOD_RESULT F_CALL FMOD_Channel_SetUserData(FMOD_CHANNEL *channel, void *userdata);
FMOD_RESULT F_CALL FMOD_Channel_GetUserData(FMOD_CHANNEL *channel, void **userdata);
FMOD_RESULT F_CALL FMOD_Channel_GetSystemObject(FMOD_CHANNEL *channel, FMOD_SYSTEM **system);
FMOD_RESULT F_CALL FMOD_Channel_SetFrequency(FMOD_CHANNEL *channel, float frequency);
FMOD_RESULT F_CALL FMOD_Channel_GetFrequency(FMOD_CHANNEL *channel, float *frequency);
FMOD_RESULT F_CALL FMOD_Channel_SetPriority(FMOD_CHANNEL *channel, int priority);
FMOD_RESULT F_CALL FMOD_Channel_GetPriority(FMOD_CHANNEL *channel, int *priority);
FMOD_RESULT F_CALL FMOD_Channel_SetPosition(FMOD_CHANNEL *channel, unsigned int position,
                                            FMOD_TIMEUNIT postype);
FMOD_RESULT F_CALL FMOD_Channel_GetPosition(FMOD_CHANNEL *channel, unsigned int *position,
                                            FMOD_TIMEUNIT postype);
FMOD_RESULT F_CALL FMOD_Channel_SetChannelGroup(FMOD_CHANNEL *channel,
                                                FMOD_CHANNELGROUP *channelgroup);
FMOD_RESULT F_CALL FMOD_Channel_GetChannelGroup(FMOD_CHANNEL *channel,
                                                FMOD_CHANNELGROUP **channelgroup);
FMOD_RESULT F_CALL FMOD_Channel_SetLoopCount(FMOD_CHANNEL *channel, int loopcount);
FMOD_RESULT F_CALL FMOD_Channel_GetLoopCount(FMOD_CHANNEL *channel, int *loopcount);
FMOD_RESULT F_CALL FMOD_Channel_SetLoopPoints(FMOD_CHANNEL *channel, unsigned int loopstart,
                                              FMOD_TIMEUNIT loopstarttype, unsigned int loopend,
                                              FMOD_TIMEUNIT loopendtype);
FMOD_RESULT F_CALL FMOD_Channel_GetLoopPoints(FMOD_CHANNEL *channel, unsigned int *loopstart,
                                              FMOD_TIMEUNIT loopstarttype, unsigned int *loopend,
                                              FMOD_TIMEUNIT loopendtype);
FMOD_RESULT F_CALL FMOD_Channel_IsVirtual(FMOD_CHANNEL *channel, FMOD_BOOL *isvirtual);
FMOD_RESULT F_CALL FMOD_Channel_GetCurrentSound(FMOD_CHANNEL *channel, FMOD_SOUND **sound);
FMOD_RESULT F_CALL FMOD_Channel_GetIndex(FMOD_CHANNEL *channel, int *index);

FMOD_RESULT F_CALL FMOD_ChannelGroup_Stop(FMOD_CHANNELGROUP *channelgroup);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetPaused(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetPaused(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *paused);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetVolume(FMOD_CHANNELGROUP *channelgroup, float volume);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetVolume(FMOD_CHANNELGROUP *channelgroup, float *volume);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetVolumeRamp(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL ramp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetVolumeRamp(FMOD_CHANNELGROUP *channelgroup,
                                                   FMOD_BOOL *ramp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetAudibility(FMOD_CHANNELGROUP *channelgroup,
                                                   float *audibility);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetPitch(FMOD_CHANNELGROUP *channelgroup, float pitch);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetPitch(FMOD_CHANNELGROUP *channelgroup, float *pitch);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMute(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL mute);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetMute(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *mute);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetReverbProperties(FMOD_CHANNELGROUP *channelgroup,
                                                         int instance, float wet);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetReverbProperties(FMOD_CHANNELGROUP *channelgroup,
                                                         int instance, float *wet);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetLowPassGain(FMOD_CHANNELGROUP *channelgroup, float gain);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetLowPassGain(FMOD_CHANNELGROUP *channelgroup, float *gain);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMode(FMOD_CHANNELGROUP *channelgroup, FMOD_MODE mode);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetMode(FMOD_CHANNELGROUP *channelgroup, FMOD_MODE *mode);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetCallback(FMOD_CHANNELGROUP *channelgroup,
                                                 FMOD_CHANNELCONTROL_CALLBACK callback);
FMOD_RESULT F_CALL FMOD_ChannelGroup_IsPlaying(FMOD_CHANNELGROUP *channelgroup,
                                               FMOD_BOOL *isplaying);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetPan(FMOD_CHANNELGROUP *channelgroup, float pan);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMixLevelsOutput(FMOD_CHANNELGROUP *channelgroup,
                                                        float frontleft, float frontright,
                                                        float center, float lfe, float surroundleft,
                                                        float surroundright, float backleft,
                                                        float backright);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMixLevelsInput(FMOD_CHANNELGROUP *channelgroup,
                                                       float *levels, int numlevels);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMixMatrix(FMOD_CHANNELGROUP *channelgroup, float *matrix,
                                                  int outchannels, int inchannels,
                                                  int inchannel_hop);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetMixMatrix(FMOD_CHANNELGROUP *channelgroup, float *matrix,
                                                  int *outchannels, int *inchannels,
                                                  int inchannel_hop);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSPClock(FMOD_CHANNELGROUP *channelgroup,
                                                 unsigned long long *dspclock,
                                                 unsigned long long *parentclock);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetDelay(FMOD_CHANNELGROUP *channelgroup,
                                              unsigned long long dspclock_start,
                                              unsigned long long dspclock_end,
                                              FMOD_BOOL stopchannels);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDelay(FMOD_CHANNELGROUP *channelgroup,
                                              unsigned long long *dspclock_start,
                                              unsigned long long *dspclock_end,
                                              FMOD_BOOL *stopchannels);
FMOD_RESULT F_CALL FMOD_ChannelGroup_AddFadePoint(FMOD_CHANNELGROUP *channelgroup,
                                                  unsigned long long dspclock, float volume);
FMOD_RESULT F_CALL FMOD_ChannelGroup_RemoveFadePoints(FMOD_CHANNELGROUP *channelgroup,
                                                      unsigned long long dspclock_start,
                                                      unsigned long long dspclock_end);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetFadePoints(FMOD_CHANNELGROUP *channelgroup,
                                                   unsigned int *numpoints,
                                                   unsigned long long *point_dspclock,
                                                   float *point_volume);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP **dsp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_AddDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_RemoveDSP(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumDSPs(FMOD_CHANNELGROUP *channelgroup, int *numdsps);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetDSPIndex(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp,
                                                 int index);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSPIndex(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp,
                                                 int *index);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DAttributes(FMOD_CHANNELGROUP *channelgroup,
                                                     const FMOD_VECTOR *pos,
                                                     const FMOD_VECTOR *vel);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DAttributes(FMOD_CHANNELGROUP *channelgroup,
                                                     FMOD_VECTOR *pos, FMOD_VECTOR *vel);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DMinMaxDistance(FMOD_CHANNELGROUP *channelgroup,
                                                         float mindistance, float maxdistance);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DMinMaxDistance(FMOD_CHANNELGROUP *channelgroup,
                                                         float *mindistance, float *maxdistance);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DConeSettings(FMOD_CHANNELGROUP *channelgroup,
                                                       float insideconeangle,
                                                       float outsideconeangle, float outsidevolume);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DConeSettings(FMOD_CHANNELGROUP *channelgroup,
                                                       float *insideconeangle,
                                                       float *outsideconeangle,
                                                       float *outsidevolume);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DConeOrientation(FMOD_CHANNELGROUP *channelgroup,
                                                          FMOD_VECTOR *orientation);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DConeOrientation(FMOD_CHANNELGROUP *channelgroup,
                                                          FMOD_VECTOR *orientation);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DCustomRolloff(FMOD_CHANNELGROUP *channelgroup,
                                                        FMOD_VECTOR *points, int numpoints);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DCustomRolloff(FMOD_CHANNELGROUP *channelgroup,
                                                        FMOD_VECTOR **points, int *numpoints);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DOcclusion(FMOD_CHANNELGROUP *channelgroup,
                                                    float directocclusion, float reverbocclusion);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DOcclusion(FMOD_CHANNELGROUP *channelgroup,
                                                    float *directocclusion, float *reverbocclusion);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DSpread(FMOD_CHANNELGROUP *channelgroup, float angle);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DSpread(FMOD_CHANNELGROUP *channelgroup, float *angle);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DLevel(FMOD_CHANNELGROUP *channelgroup, float level);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DLevel(FMOD_CHANNELGROUP *channelgroup, float *level);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DDopplerLevel(FMOD_CHANNELGROUP *channelgroup,
                                                       float level);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DDopplerLevel(FMOD_CHANNELGROUP *channelgroup,
                                                       float *level);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DDistanceFilter(FMOD_CHANNELGROUP *channelgroup,
                                                         FMOD_BOOL custom, float customLevel,
                                                         float centerFreq);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DDistanceFilter(FMOD_CHANNELGROUP *channelgroup,
                                                         FMOD_BOOL *custom, float *customLevel,
                                                         float *centerFreq);
FMOD_RESULT F_CALL FMOD_ChannelGroup_SetUserData(FMOD_CHANNELGROUP *channelgroup, void *userdata);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetUserData(FMOD_CHANNELGROUP *channelgroup, void **userdata);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetSystemObject(FMOD_CHANNELGROUP *channelgroup,
                                                     FMOD_SYSTEM **system);
FMOD_RESULT F_CALL FMOD_ChannelGroup_Release(FMOD_CHANNELGROUP *channelgroup);
FMOD_RESULT F_CALL FMOD_ChannelGroup_AddGroup(FMOD_CHANNELGROUP *channelgroup,
                                              FMOD_CHANNELGROUP *group, FMOD_BOOL propagatedspclock,
                                              FMOD_DSPCONNECTION **connection);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumGroups(FMOD_CHANNELGROUP *channelgroup, int *numgroups);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetGroup(FMOD_CHANNELGROUP *channelgroup, int index,
                                              FMOD_CHANNELGROUP **group);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetParentGroup(FMOD_CHANNELGROUP *channelgroup,
                                                    FMOD_CHANNELGROUP **group);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetName(FMOD_CHANNELGROUP *channelgroup, char *name,
                                             int namelen);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumChannels(FMOD_CHANNELGROUP *channelgroup,
                                                    int *numchannels);
FMOD_RESULT F_CALL FMOD_ChannelGroup_GetChannel(FMOD_CHANNELGROUP *channelgroup, int index,
                                                FMOD_CHANNEL **channel);

#ifdef __cplusplus
}
#endif
