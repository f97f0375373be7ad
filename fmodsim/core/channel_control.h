// What channels and channel groups share: FMOD's ChannelControl members. Each exists twice in
// FMOD's C API, as FMOD_Channel_X (core/channel.cpp) and FMOD_ChannelGroup_X
// (core/channelgroup.cpp); both find their object and call the one body here.
#pragma once

#include <atomic>

#include "access.h"
#include "core/core_objects.h"

namespace sim::control {

// Volume is atomic and taken without the state lock (SIM_ENTER_UNLOCKED), so that its hot
// setter stays a few loads and a store (docs/performance.md).
inline FMOD_RESULT setVolume(ChannelControl &control, float volume) {
  control.volume.store(volume, std::memory_order_relaxed);
  return FMOD_OK;
}

inline FMOD_RESULT getVolume(ChannelControl &control, float *volume) {
  return answer(volume, control.volume.load(std::memory_order_relaxed));
}

FMOD_RESULT stop(ChannelControl &control);
FMOD_RESULT setPaused(ChannelControl &control, FMOD_BOOL paused);
FMOD_RESULT getPaused(ChannelControl &control, FMOD_BOOL *paused);
FMOD_RESULT setVolumeRamp(ChannelControl &control, FMOD_BOOL ramp);
FMOD_RESULT getVolumeRamp(ChannelControl &control, FMOD_BOOL *ramp);
FMOD_RESULT getAudibility(ChannelControl &control, float *audibility);
FMOD_RESULT setPitch(ChannelControl &control, float pitch);
FMOD_RESULT getPitch(ChannelControl &control, float *pitch);
FMOD_RESULT setMute(ChannelControl &control, FMOD_BOOL mute);
FMOD_RESULT getMute(ChannelControl &control, FMOD_BOOL *mute);
FMOD_RESULT setReverbProperties(ChannelControl &control, int instance, float wet);
FMOD_RESULT getReverbProperties(ChannelControl &control, int instance, float *wet);
FMOD_RESULT setLowPassGain(ChannelControl &control, float gain);
FMOD_RESULT getLowPassGain(ChannelControl &control, float *gain);
FMOD_RESULT setMode(ChannelControl &control, FMOD_MODE mode);
FMOD_RESULT getMode(ChannelControl &control, FMOD_MODE *mode);
FMOD_RESULT setCallback(ChannelControl &control, FMOD_CHANNELCONTROL_CALLBACK callback);
FMOD_RESULT isPlaying(ChannelControl &control, FMOD_BOOL *isplaying);
FMOD_RESULT setPan(ChannelControl &control, float pan);
FMOD_RESULT setMixLevelsOutput(ChannelControl &control, float frontleft, float frontright,
                               float center, float lfe, float surroundleft, float surroundright,
                               float backleft, float backright);
FMOD_RESULT setMixLevelsInput(ChannelControl &control, float *levels, int numlevels);
FMOD_RESULT setMixMatrix(ChannelControl &control, float *matrix, int outchannels, int inchannels,
                         int hop);
FMOD_RESULT getMixMatrix(ChannelControl &control, float *matrix, int *outchannels, int *inchannels,
                         int hop);
FMOD_RESULT getDSPClock(ChannelControl &control, unsigned long long *dspclock,
                        unsigned long long *parentclock);
FMOD_RESULT setDelay(ChannelControl &control, unsigned long long dspclock_start,
                     unsigned long long dspclock_end, FMOD_BOOL stopchannels);
FMOD_RESULT getDelay(ChannelControl &control, unsigned long long *dspclock_start,
                     unsigned long long *dspclock_end, FMOD_BOOL *stopchannels);
FMOD_RESULT addFadePoint(ChannelControl &control, unsigned long long dspclock, float volume);
FMOD_RESULT removeFadePoints(ChannelControl &control, unsigned long long dspclock_start,
                             unsigned long long dspclock_end);
FMOD_RESULT getFadePoints(ChannelControl &control, unsigned int *numpoints,
                          unsigned long long *point_dspclock, float *point_volume);
FMOD_RESULT getDSP(ChannelControl &control, int index, FMOD_DSP **dsp);
FMOD_RESULT addDSP(ChannelControl &control, int index, FMOD_DSP *dsp);
FMOD_RESULT removeDSP(ChannelControl &control, FMOD_DSP *dsp);
FMOD_RESULT getNumDSPs(ChannelControl &control, int *numdsps);
FMOD_RESULT setDSPIndex(ChannelControl &control, FMOD_DSP *dsp, int index);
FMOD_RESULT getDSPIndex(ChannelControl &control, FMOD_DSP *dsp, int *index);
FMOD_RESULT set3DAttributes(ChannelControl &control, const FMOD_VECTOR *pos,
                            const FMOD_VECTOR *vel);
FMOD_RESULT get3DAttributes(ChannelControl &control, FMOD_VECTOR *pos, FMOD_VECTOR *vel);
FMOD_RESULT set3DMinMaxDistance(ChannelControl &control, float mindistance, float maxdistance);
FMOD_RESULT get3DMinMaxDistance(ChannelControl &control, float *mindistance, float *maxdistance);
FMOD_RESULT set3DConeSettings(ChannelControl &control, float insideconeangle,
                              float outsideconeangle, float outsidevolume);
FMOD_RESULT get3DConeSettings(ChannelControl &control, float *insideconeangle,
                              float *outsideconeangle, float *outsidevolume);
FMOD_RESULT set3DConeOrientation(ChannelControl &control, FMOD_VECTOR *orientation);
FMOD_RESULT get3DConeOrientation(ChannelControl &control, FMOD_VECTOR *orientation);
FMOD_RESULT set3DCustomRolloff(ChannelControl &control, FMOD_VECTOR *points, int numpoints);
FMOD_RESULT get3DCustomRolloff(ChannelControl &control, FMOD_VECTOR **points, int *numpoints);
FMOD_RESULT set3DOcclusion(ChannelControl &control, float directocclusion, float reverbocclusion);
FMOD_RESULT get3DOcclusion(ChannelControl &control, float *directocclusion, float *reverbocclusion);
FMOD_RESULT set3DSpread(ChannelControl &control, float angle);
FMOD_RESULT get3DSpread(ChannelControl &control, float *angle);
FMOD_RESULT set3DLevel(ChannelControl &control, float level);
FMOD_RESULT get3DLevel(ChannelControl &control, float *level);
FMOD_RESULT set3DDopplerLevel(ChannelControl &control, float level);
FMOD_RESULT get3DDopplerLevel(ChannelControl &control, float *level);
FMOD_RESULT set3DDistanceFilter(ChannelControl &control, FMOD_BOOL custom, float customLevel,
                                float centerFreq);
FMOD_RESULT get3DDistanceFilter(ChannelControl &control, FMOD_BOOL *custom, float *customLevel,
                                float *centerFreq);
FMOD_RESULT setUserData(ChannelControl &control, void *userdata);
FMOD_RESULT getUserData(ChannelControl &control, void **userdata);
FMOD_RESULT getSystemObject(ChannelControl &control, FMOD_SYSTEM **system);

}  // namespace sim::control
