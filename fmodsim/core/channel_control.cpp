// The bodies of the ChannelControl members (core/channel_control.h). A group plays, stops and
// keeps time through the channels below it.
#include "core/channel_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/mixer.h"

namespace sim {
namespace {

bool isChannel(const ChannelControl &control) { return control.kind == Kind::Channel; }

// The playing channels in a group or any group below it.
std::vector<Channel *> channelsUnder(const ChannelGroup &group) {
  std::vector<Channel *> found;
  if (group.system == nullptr) return found;
  for (Channel *channel : group.system->channels) {
    for (const ChannelGroup *at = channel->group; at != nullptr; at = at->parent) {
      if (at == &group) {
        found.push_back(channel);
        break;
      }
    }
  }
  return found;
}

uint64_t dspClock(const ChannelControl &control) {
  return control.system != nullptr ? control.system->mixedFrames : 0;
}

// A chain position: an index, or FMOD's head and tail. `forInsert` allows one past the end.
bool chainPosition(const ChannelControl &control, int index, bool forInsert, size_t &at) {
  const size_t size = control.dsps.size();
  if (index == FMOD_CHANNELCONTROL_DSP_HEAD) {
    at = 0;
  } else if (index == FMOD_CHANNELCONTROL_DSP_TAIL) {
    at = forInsert ? size : size - 1;
  } else if (index >= 0) {
    at = static_cast<size_t>(index);
  } else {
    return false;
  }
  return at < size || (forInsert && at == size);
}

bool inRange(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace
}  // namespace sim

namespace sim::control {

FMOD_RESULT stop(ChannelControl &control) {
  if (isChannel(control)) {
    stopChannel(&static_cast<Channel &>(control));
  } else {
    for (Channel *playing : channelsUnder(static_cast<ChannelGroup &>(control))) {
      stopChannel(playing);
    }
  }
  return FMOD_OK;
}

FMOD_RESULT setPaused(ChannelControl &control, FMOD_BOOL paused) {
  control.paused = paused != 0;
  return FMOD_OK;
}

FMOD_RESULT getPaused(ChannelControl &control, FMOD_BOOL *paused) {
  return answer(paused, control.paused);
}

FMOD_RESULT setVolumeRamp(ChannelControl &control, FMOD_BOOL ramp) {
  control.volumeRamp = ramp != 0;
  return FMOD_OK;
}

FMOD_RESULT getVolumeRamp(ChannelControl &control, FMOD_BOOL *ramp) {
  return answer(ramp, control.volumeRamp);
}

FMOD_RESULT getAudibility(ChannelControl &control, float *audibility) {
  return answer(audibility, sim::audibility(control));
}

FMOD_RESULT setPitch(ChannelControl &control, float pitch) {
  return storeInRange(control.pitch, pitch, 0.0f, std::numeric_limits<float>::max());
}

FMOD_RESULT getPitch(ChannelControl &control, float *pitch) { return answer(pitch, control.pitch); }

FMOD_RESULT setMute(ChannelControl &control, FMOD_BOOL mute) {
  control.mute = mute != 0;
  return FMOD_OK;
}

FMOD_RESULT getMute(ChannelControl &control, FMOD_BOOL *mute) { return answer(mute, control.mute); }

FMOD_RESULT setReverbProperties(ChannelControl &control, int instance, float wet) {
  if (instance < 0 || instance >= kReverbInstances) return FMOD_ERR_REVERB_INSTANCE;
  if (!(wet >= 0.0f)) return FMOD_ERR_INVALID_PARAM;
  control.reverbWet[instance] = wet;
  return FMOD_OK;
}

FMOD_RESULT getReverbProperties(ChannelControl &control, int instance, float *wet) {
  if (instance < 0 || instance >= kReverbInstances) return FMOD_ERR_REVERB_INSTANCE;
  return answer(wet, control.reverbWet[instance]);
}

FMOD_RESULT setLowPassGain(ChannelControl &control, float gain) {
  return storeInRange(control.lowPassGain, gain, 0.0f, 1.0f);
}

FMOD_RESULT getLowPassGain(ChannelControl &control, float *gain) {
  return answer(gain, control.lowPassGain);
}

FMOD_RESULT setMode(ChannelControl &control, FMOD_MODE mode) {
  control.mode = mergeMode(control.mode, mode);
  return FMOD_OK;
}

FMOD_RESULT getMode(ChannelControl &control, FMOD_MODE *mode) { return answer(mode, control.mode); }

FMOD_RESULT setCallback(ChannelControl &control, FMOD_CHANNELCONTROL_CALLBACK callback) {
  control.callback = callback;
  return FMOD_OK;
}

FMOD_RESULT isPlaying(ChannelControl &control, FMOD_BOOL *isplaying) {
  // A channel that ended is gone (its handle answers FMOD_ERR_INVALID_HANDLE); a group plays
  // while any channel below it does.
  const bool playing =
      isChannel(control) || !channelsUnder(static_cast<ChannelGroup &>(control)).empty();
  return answer(isplaying, playing);
}

// Pan and per-speaker levels shape a mix the simulated mixer does not make (it mixes mono to
// the front pair and channels one to one), and FMOD has no getter for them: they are taken and
// kept nowhere. The mix matrix is kept as set.
FMOD_RESULT setPan(ChannelControl &, float) { return FMOD_OK; }

FMOD_RESULT setMixLevelsOutput(ChannelControl &, float, float, float, float, float, float, float,
                               float) {
  return FMOD_OK;
}

FMOD_RESULT setMixLevelsInput(ChannelControl &, float *, int) { return FMOD_OK; }

FMOD_RESULT setMixMatrix(ChannelControl &control, float *matrix, int outchannels, int inchannels,
                         int hop) {
  return setMixMatrix(control.mixMatrix, matrix, outchannels, inchannels, hop);
}

FMOD_RESULT getMixMatrix(ChannelControl &control, float *matrix, int *outchannels, int *inchannels,
                         int hop) {
  return answerMixMatrix(control.mixMatrix, matrix, outchannels, inchannels, hop);
}

FMOD_RESULT getDSPClock(ChannelControl &control, unsigned long long *dspclock,
                        unsigned long long *parentclock) {
  // Every simulated channel and group runs on its system's clock.
  const unsigned long long now = dspClock(control);
  return answer(dspclock, now, parentclock, now);
}

FMOD_RESULT setDelay(ChannelControl &control, unsigned long long dspclock_start,
                     unsigned long long dspclock_end, FMOD_BOOL stopchannels) {
  control.delayStart = dspclock_start;
  control.delayEnd = dspclock_end;
  control.delayStopsChannels = stopchannels != 0;
  return FMOD_OK;
}

FMOD_RESULT getDelay(ChannelControl &control, unsigned long long *dspclock_start,
                     unsigned long long *dspclock_end, FMOD_BOOL *stopchannels) {
  return answer(dspclock_start, control.delayStart, dspclock_end, control.delayEnd, stopchannels,
                control.delayStopsChannels);
}

FMOD_RESULT addFadePoint(ChannelControl &control, unsigned long long dspclock, float volume) {
  auto &points = control.fadePoints;
  auto at = std::lower_bound(
      points.begin(), points.end(), dspclock,
      [](const FadePoint &point, unsigned long long clock) { return point.clock < clock; });
  if (at != points.end() && at->clock == dspclock) {
    at->volume = volume;  // one point per clock
  } else {
    points.insert(at, {dspclock, volume});
  }
  return FMOD_OK;
}

FMOD_RESULT removeFadePoints(ChannelControl &control, unsigned long long dspclock_start,
                             unsigned long long dspclock_end) {
  std::erase_if(control.fadePoints, [&](const FadePoint &point) {
    return point.clock >= dspclock_start && point.clock <= dspclock_end;
  });
  return FMOD_OK;
}

FMOD_RESULT getFadePoints(ChannelControl &control, unsigned int *numpoints,
                          unsigned long long *point_dspclock, float *point_volume) {
  if (numpoints == nullptr) return FMOD_ERR_INVALID_PARAM;
  // Callers ask for the count first, then pass arrays that hold them all.
  *numpoints = static_cast<unsigned int>(control.fadePoints.size());
  for (size_t i = 0; i < control.fadePoints.size(); ++i) {
    if (point_dspclock != nullptr) {
      point_dspclock[i] = control.fadePoints[i].clock;
    }
    if (point_volume != nullptr) point_volume[i] = control.fadePoints[i].volume;
  }
  return FMOD_OK;
}

FMOD_RESULT getDSP(ChannelControl &control, int index, FMOD_DSP **dsp) {
  size_t at = 0;
  if (dsp == nullptr || !chainPosition(control, index, false, at)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  *dsp = handleOf<FMOD_DSP>(control.dsps[at]);
  return FMOD_OK;
}

FMOD_RESULT addDSP(ChannelControl &control, int index, FMOD_DSP *dsp) {
  auto *unit = find<Dsp>(dsp);
  if (unit == nullptr) return FMOD_ERR_INVALID_PARAM;
  if (unit->owner != nullptr) return FMOD_ERR_DSP_INUSE;
  size_t at = 0;
  if (!chainPosition(control, index, true, at)) return FMOD_ERR_INVALID_PARAM;
  control.dsps.insert(control.dsps.begin() + static_cast<std::ptrdiff_t>(at), unit);
  unit->owner = &control;
  unit->active = true;
  return FMOD_OK;
}

FMOD_RESULT removeDSP(ChannelControl &control, FMOD_DSP *dsp) {
  auto *unit = find<Dsp>(dsp);
  if (unit == nullptr || unit->owner != &control) return FMOD_ERR_DSP_NOTFOUND;
  std::erase(control.dsps, unit);
  unit->owner = nullptr;
  return FMOD_OK;
}

FMOD_RESULT getNumDSPs(ChannelControl &control, int *numdsps) {
  return answer(numdsps, static_cast<int>(control.dsps.size()));
}

FMOD_RESULT setDSPIndex(ChannelControl &control, FMOD_DSP *dsp, int index) {
  auto *unit = find<Dsp>(dsp);
  if (unit == nullptr || unit->owner != &control) return FMOD_ERR_DSP_NOTFOUND;
  size_t at = 0;
  if (!chainPosition(control, index, false, at)) return FMOD_ERR_INVALID_PARAM;
  std::erase(control.dsps, unit);
  control.dsps.insert(control.dsps.begin() + static_cast<std::ptrdiff_t>(at), unit);
  return FMOD_OK;
}

FMOD_RESULT getDSPIndex(ChannelControl &control, FMOD_DSP *dsp, int *index) {
  auto *unit = find<Dsp>(dsp);
  const auto at = std::find(control.dsps.begin(), control.dsps.end(), unit);
  if (unit == nullptr || at == control.dsps.end()) return FMOD_ERR_DSP_NOTFOUND;
  return answer(index, static_cast<int>(at - control.dsps.begin()));
}

FMOD_RESULT set3DAttributes(ChannelControl &control, const FMOD_VECTOR *pos,
                            const FMOD_VECTOR *vel) {
  // Either may be left out; it keeps its value.
  if (pos != nullptr) control.position = *pos;
  if (vel != nullptr) control.velocity = *vel;
  return FMOD_OK;
}

FMOD_RESULT get3DAttributes(ChannelControl &control, FMOD_VECTOR *pos, FMOD_VECTOR *vel) {
  return answer(pos, control.position, vel, control.velocity);
}

FMOD_RESULT set3DMinMaxDistance(ChannelControl &control, float mindistance, float maxdistance) {
  return setDistances(control.distances, mindistance, maxdistance);
}

FMOD_RESULT get3DMinMaxDistance(ChannelControl &control, float *mindistance, float *maxdistance) {
  return answer(mindistance, control.distances.min, maxdistance, control.distances.max);
}

FMOD_RESULT set3DConeSettings(ChannelControl &control, float insideconeangle,
                              float outsideconeangle, float outsidevolume) {
  return setCone(control.cone, insideconeangle, outsideconeangle, outsidevolume);
}

FMOD_RESULT get3DConeSettings(ChannelControl &control, float *insideconeangle,
                              float *outsideconeangle, float *outsidevolume) {
  return answer(insideconeangle, control.cone.inside, outsideconeangle, control.cone.outside,
                outsidevolume, control.cone.outsideVolume);
}

FMOD_RESULT set3DConeOrientation(ChannelControl &control, FMOD_VECTOR *orientation) {
  if (orientation == nullptr) return FMOD_ERR_INVALID_PARAM;
  control.coneOrientation = *orientation;
  return FMOD_OK;
}

FMOD_RESULT get3DConeOrientation(ChannelControl &control, FMOD_VECTOR *orientation) {
  return answer(orientation, control.coneOrientation);
}

FMOD_RESULT set3DCustomRolloff(ChannelControl &control, FMOD_VECTOR *points, int numpoints) {
  if (numpoints < 0 || (numpoints > 0 && points == nullptr)) return FMOD_ERR_INVALID_PARAM;
  control.rolloffPoints = points;
  control.rolloffCount = numpoints;
  return FMOD_OK;
}

FMOD_RESULT get3DCustomRolloff(ChannelControl &control, FMOD_VECTOR **points, int *numpoints) {
  return answer(points, control.rolloffPoints, numpoints, control.rolloffCount);
}

FMOD_RESULT set3DOcclusion(ChannelControl &control, float directocclusion, float reverbocclusion) {
  if (!inRange(directocclusion, 0.0f, 1.0f) || !inRange(reverbocclusion, 0.0f, 1.0f)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  control.directOcclusion = directocclusion;
  control.reverbOcclusion = reverbocclusion;
  return FMOD_OK;
}

FMOD_RESULT get3DOcclusion(ChannelControl &control, float *directocclusion,
                           float *reverbocclusion) {
  return answer(directocclusion, control.directOcclusion, reverbocclusion, control.reverbOcclusion);
}

FMOD_RESULT set3DSpread(ChannelControl &control, float angle) {
  return storeInRange(control.spread, angle, 0.0f, 360.0f);
}

FMOD_RESULT get3DSpread(ChannelControl &control, float *angle) {
  return answer(angle, control.spread);
}

FMOD_RESULT set3DLevel(ChannelControl &control, float level) {
  return storeInRange(control.level3D, level, 0.0f, 1.0f);
}

FMOD_RESULT get3DLevel(ChannelControl &control, float *level) {
  return answer(level, control.level3D);
}

FMOD_RESULT set3DDopplerLevel(ChannelControl &control, float level) {
  return storeInRange(control.dopplerLevel, level, 0.0f, 5.0f);
}

FMOD_RESULT get3DDopplerLevel(ChannelControl &control, float *level) {
  return answer(level, control.dopplerLevel);
}

FMOD_RESULT set3DDistanceFilter(ChannelControl &control, FMOD_BOOL custom, float customLevel,
                                float centerFreq) {
  control.customDistanceFilter = custom != 0;
  control.distanceFilterLevel = customLevel;
  control.distanceFilterCenter = centerFreq;
  return FMOD_OK;
}

FMOD_RESULT get3DDistanceFilter(ChannelControl &control, FMOD_BOOL *custom, float *customLevel,
                                float *centerFreq) {
  return answer(custom, control.customDistanceFilter, customLevel, control.distanceFilterLevel,
                centerFreq, control.distanceFilterCenter);
}

FMOD_RESULT setUserData(ChannelControl &control, void *userdata) {
  control.userData = userdata;
  return FMOD_OK;
}

FMOD_RESULT getUserData(ChannelControl &control, void **userdata) {
  return answer(userdata, control.userData);
}

FMOD_RESULT getSystemObject(ChannelControl &control, FMOD_SYSTEM **system) {
  return answer(system, handleOf<FMOD_SYSTEM>(control.system));
}

}  // namespace sim::control
