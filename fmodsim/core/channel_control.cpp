// FMOD's ChannelControl members: what channels and channel groups share. Each member exists
// twice in the C API (FMOD_Channel_X and FMOD_ChannelGroup_X); SIM_CHANNEL_CONTROL defines both
// from one body that works on `control`, the ChannelControl behind the handle.
#include <algorithm>
#include <cmath>

#include "access.h"
#include "core/core_objects.h"
#include "engine/mixer.h"
#include "sim.h"

using sim::Channel;
using sim::ChannelControl;
using sim::ChannelGroup;
using sim::find;

// A parenthesised list written after the object parameter or argument: `(float a)` gives
// `, float a`, `()` gives nothing.
#define SIM_AFTER_OBJECT(...) __VA_OPT__(, ) __VA_ARGS__

#define SIM_CHANNEL_CONTROL_ENTERED_BY(enter, Name, Params, Args, ...)                       \
  FMOD_RESULT F_CALL FMOD_Channel_##Name(FMOD_CHANNEL *channel SIM_AFTER_OBJECT Params) {    \
    enter(channel SIM_AFTER_OBJECT Args);                                                    \
    return sim::with<Channel>(channel, [&](ChannelControl & control) __VA_ARGS__);           \
  }                                                                                          \
  FMOD_RESULT F_CALL FMOD_ChannelGroup_##Name(                                               \
      FMOD_CHANNELGROUP *channelgroup SIM_AFTER_OBJECT Params) {                             \
    enter(channelgroup SIM_AFTER_OBJECT Args);                                               \
    return sim::with<ChannelGroup>(channelgroup, [&](ChannelControl & control) __VA_ARGS__); \
  }

#define SIM_CHANNEL_CONTROL(...) SIM_CHANNEL_CONTROL_ENTERED_BY(SIM_ENTER, __VA_ARGS__)

// For members that only touch atomic fields: no state lock, so that hot setters stay cheap.
#define SIM_CHANNEL_CONTROL_UNLOCKED(...) \
  SIM_CHANNEL_CONTROL_ENTERED_BY(SIM_ENTER_UNLOCKED, __VA_ARGS__)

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

extern "C" {

SIM_CHANNEL_CONTROL(Stop, (), (), {
  if (sim::isChannel(control)) {
    sim::stopChannel(&static_cast<Channel &>(control));
  } else {
    for (Channel *playing : sim::channelsUnder(static_cast<ChannelGroup &>(control))) {
      sim::stopChannel(playing);
    }
  }
})

SIM_CHANNEL_CONTROL(SetPaused, (FMOD_BOOL paused), (paused), { control.paused = paused != 0; })
SIM_CHANNEL_CONTROL(GetPaused, (FMOD_BOOL * paused), (paused),
                    { return sim::answer(paused, control.paused); })

SIM_CHANNEL_CONTROL_UNLOCKED(SetVolume, (float volume), (volume),
                             { control.volume.store(volume, std::memory_order_relaxed); })
SIM_CHANNEL_CONTROL_UNLOCKED(GetVolume, (float *volume), (volume), {
  return sim::answer(volume, control.volume.load(std::memory_order_relaxed));
})

SIM_CHANNEL_CONTROL(SetVolumeRamp, (FMOD_BOOL ramp), (ramp), { control.volumeRamp = ramp != 0; })
SIM_CHANNEL_CONTROL(GetVolumeRamp, (FMOD_BOOL * ramp), (ramp),
                    { return sim::answer(ramp, control.volumeRamp); })

SIM_CHANNEL_CONTROL(GetAudibility, (float *audibility), (audibility),
                    { return sim::answer(audibility, sim::audibility(control)); })

SIM_CHANNEL_CONTROL(SetPitch, (float pitch), (pitch), {
  return sim::storeInRange(control.pitch, pitch, 0.0f, std::numeric_limits<float>::max());
})
SIM_CHANNEL_CONTROL(GetPitch, (float *pitch), (pitch),
                    { return sim::answer(pitch, control.pitch); })

SIM_CHANNEL_CONTROL(SetMute, (FMOD_BOOL mute), (mute), { control.mute = mute != 0; })
SIM_CHANNEL_CONTROL(GetMute, (FMOD_BOOL * mute), (mute),
                    { return sim::answer(mute, control.mute); })

SIM_CHANNEL_CONTROL(SetReverbProperties, (int instance, float wet), (instance, wet), {
  if (instance < 0 || instance >= sim::kReverbInstances) return FMOD_ERR_REVERB_INSTANCE;
  if (!(wet >= 0.0f)) return FMOD_ERR_INVALID_PARAM;
  control.reverbWet[instance] = wet;
  return FMOD_OK;
})
SIM_CHANNEL_CONTROL(GetReverbProperties, (int instance, float *wet), (instance, wet), {
  if (instance < 0 || instance >= sim::kReverbInstances) return FMOD_ERR_REVERB_INSTANCE;
  return sim::answer(wet, control.reverbWet[instance]);
})

SIM_CHANNEL_CONTROL(SetLowPassGain, (float gain), (gain),
                    { return sim::storeInRange(control.lowPassGain, gain, 0.0f, 1.0f); })
SIM_CHANNEL_CONTROL(GetLowPassGain, (float *gain), (gain),
                    { return sim::answer(gain, control.lowPassGain); })

SIM_CHANNEL_CONTROL(SetMode, (FMOD_MODE mode), (mode),
                    { control.mode = sim::mergeMode(control.mode, mode); })
SIM_CHANNEL_CONTROL(GetMode, (FMOD_MODE * mode), (mode),
                    { return sim::answer(mode, control.mode); })

SIM_CHANNEL_CONTROL(SetCallback, (FMOD_CHANNELCONTROL_CALLBACK callback), (callback),
                    { control.callback = callback; })

SIM_CHANNEL_CONTROL(IsPlaying, (FMOD_BOOL * isplaying), (isplaying), {
  // A channel that ended is gone (its handle answers FMOD_ERR_INVALID_HANDLE); a group plays
  // while any channel below it does.
  const bool playing =
      sim::isChannel(control) || !sim::channelsUnder(static_cast<ChannelGroup &>(control)).empty();
  return sim::answer(isplaying, playing);
})

SIM_CHANNEL_CONTROL(SetPan, (float pan), (pan), {
  // FMOD's pan is a 2x1 matrix: the far side fades while the near side stays at full level.
  const float clamped = std::clamp(pan, -1.0f, 1.0f);
  const float levels[] = {std::min(1.0f, 1.0f - clamped), std::min(1.0f, 1.0f + clamped)};
  return sim::setMixMatrix(control.mixMatrix, levels, 2, 1, 0);
})

SIM_CHANNEL_CONTROL(SetMixLevelsOutput,
                    (float frontleft, float frontright, float center, float lfe, float surroundleft,
                     float surroundright, float backleft, float backright),
                    (frontleft, frontright, center, lfe, surroundleft, surroundright, backleft,
                     backright),
                    {
                      const float levels[] = {frontleft,    frontright,    center,   lfe,
                                              surroundleft, surroundright, backleft, backright};
                      return sim::setMixMatrix(control.mixMatrix, levels, 8, 1, 0);
                    })

SIM_CHANNEL_CONTROL(SetMixLevelsInput, (float *levels, int numlevels), (levels, numlevels), {
  if (numlevels < 0 || numlevels > 32 || (numlevels > 0 && levels == nullptr)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  control.inputLevels.assign(levels, levels + numlevels);
  return FMOD_OK;
})

SIM_CHANNEL_CONTROL(SetMixMatrix, (float *matrix, int outchannels, int inchannels, int hop),
                    (matrix, outchannels, inchannels, hop), {
                      return sim::setMixMatrix(control.mixMatrix, matrix, outchannels, inchannels,
                                               hop);
                    })
SIM_CHANNEL_CONTROL(GetMixMatrix, (float *matrix, int *outchannels, int *inchannels, int hop),
                    (matrix, outchannels, inchannels, hop), {
                      return sim::answerMixMatrix(control.mixMatrix, matrix, outchannels,
                                                  inchannels, hop);
                    })

SIM_CHANNEL_CONTROL(GetDSPClock, (unsigned long long *dspclock, unsigned long long *parentclock),
                    (dspclock, parentclock), {
                      // Every simulated channel and group runs on its system's clock.
                      const unsigned long long now = sim::dspClock(control);
                      return sim::answer(dspclock, now, parentclock, now);
                    })

SIM_CHANNEL_CONTROL(SetDelay,
                    (unsigned long long dspclock_start, unsigned long long dspclock_end,
                     FMOD_BOOL stopchannels),
                    (dspclock_start, dspclock_end, stopchannels), {
                      control.delayStart = dspclock_start;
                      control.delayEnd = dspclock_end;
                      control.delayStopsChannels = stopchannels != 0;
                    })
SIM_CHANNEL_CONTROL(GetDelay,
                    (unsigned long long *dspclock_start, unsigned long long *dspclock_end,
                     FMOD_BOOL *stopchannels),
                    (dspclock_start, dspclock_end, stopchannels), {
                      return sim::answer(dspclock_start, control.delayStart, dspclock_end,
                                         control.delayEnd, stopchannels,
                                         control.delayStopsChannels);
                    })

SIM_CHANNEL_CONTROL(AddFadePoint, (unsigned long long dspclock, float volume), (dspclock, volume), {
  auto &points = control.fadePoints;
  auto at = std::lower_bound(
      points.begin(), points.end(), dspclock,
      [](const sim::FadePoint &point, unsigned long long clock) { return point.clock < clock; });
  if (at != points.end() && at->clock == dspclock) {
    at->volume = volume;  // one point per clock
  } else {
    points.insert(at, {dspclock, volume});
  }
})
SIM_CHANNEL_CONTROL(RemoveFadePoints,
                    (unsigned long long dspclock_start, unsigned long long dspclock_end),
                    (dspclock_start, dspclock_end), {
                      std::erase_if(control.fadePoints, [&](const sim::FadePoint &point) {
                        return point.clock >= dspclock_start && point.clock <= dspclock_end;
                      });
                    })
SIM_CHANNEL_CONTROL(GetFadePoints,
                    (unsigned int *numpoints, unsigned long long *point_dspclock,
                     float *point_volume),
                    (numpoints, point_dspclock, point_volume), {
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
                    })

SIM_CHANNEL_CONTROL(GetDSP, (int index, FMOD_DSP **dsp), (index, dsp), {
  size_t at = 0;
  if (dsp == nullptr || !sim::chainPosition(control, index, false, at)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  *dsp = sim::handleOf<FMOD_DSP>(control.dsps[at]);
  return FMOD_OK;
})

SIM_CHANNEL_CONTROL(AddDSP, (int index, FMOD_DSP *dsp), (index, dsp), {
  auto *unit = find<sim::Dsp>(dsp);
  if (unit == nullptr) return FMOD_ERR_INVALID_PARAM;
  if (unit->owner != nullptr) return FMOD_ERR_DSP_INUSE;
  size_t at = 0;
  if (!sim::chainPosition(control, index, true, at)) return FMOD_ERR_INVALID_PARAM;
  control.dsps.insert(control.dsps.begin() + static_cast<std::ptrdiff_t>(at), unit);
  unit->owner = &control;
  unit->active = true;
  return FMOD_OK;
})

SIM_CHANNEL_CONTROL(RemoveDSP, (FMOD_DSP * dsp), (dsp), {
  auto *unit = find<sim::Dsp>(dsp);
  if (unit == nullptr || unit->owner != &control) return FMOD_ERR_DSP_NOTFOUND;
  std::erase(control.dsps, unit);
  unit->owner = nullptr;
  return FMOD_OK;
})

SIM_CHANNEL_CONTROL(GetNumDSPs, (int *numdsps), (numdsps),
                    { return sim::answer(numdsps, static_cast<int>(control.dsps.size())); })

SIM_CHANNEL_CONTROL(SetDSPIndex, (FMOD_DSP * dsp, int index), (dsp, index), {
  auto *unit = find<sim::Dsp>(dsp);
  if (unit == nullptr || unit->owner != &control) return FMOD_ERR_DSP_NOTFOUND;
  size_t at = 0;
  if (!sim::chainPosition(control, index, false, at)) return FMOD_ERR_INVALID_PARAM;
  std::erase(control.dsps, unit);
  control.dsps.insert(control.dsps.begin() + static_cast<std::ptrdiff_t>(at), unit);
  return FMOD_OK;
})
SIM_CHANNEL_CONTROL(GetDSPIndex, (FMOD_DSP * dsp, int *index), (dsp, index), {
  auto *unit = find<sim::Dsp>(dsp);
  const auto at = std::find(control.dsps.begin(), control.dsps.end(), unit);
  if (unit == nullptr || at == control.dsps.end()) return FMOD_ERR_DSP_NOTFOUND;
  return sim::answer(index, static_cast<int>(at - control.dsps.begin()));
})

SIM_CHANNEL_CONTROL(Set3DAttributes, (const FMOD_VECTOR *pos, const FMOD_VECTOR *vel), (pos, vel), {
  // Either may be left out; it keeps its value.
  if (pos != nullptr) control.position = *pos;
  if (vel != nullptr) control.velocity = *vel;
})
SIM_CHANNEL_CONTROL(Get3DAttributes, (FMOD_VECTOR * pos, FMOD_VECTOR *vel), (pos, vel),
                    { return sim::answer(pos, control.position, vel, control.velocity); })

SIM_CHANNEL_CONTROL(Set3DMinMaxDistance, (float mindistance, float maxdistance),
                    (mindistance, maxdistance),
                    { return sim::setDistances(control.distances, mindistance, maxdistance); })
SIM_CHANNEL_CONTROL(Get3DMinMaxDistance, (float *mindistance, float *maxdistance),
                    (mindistance, maxdistance), {
                      return sim::answer(mindistance, control.distances.min, maxdistance,
                                         control.distances.max);
                    })

SIM_CHANNEL_CONTROL(Set3DConeSettings,
                    (float insideconeangle, float outsideconeangle, float outsidevolume),
                    (insideconeangle, outsideconeangle, outsidevolume), {
                      return sim::setCone(control.cone, insideconeangle, outsideconeangle,
                                          outsidevolume);
                    })
SIM_CHANNEL_CONTROL(Get3DConeSettings,
                    (float *insideconeangle, float *outsideconeangle, float *outsidevolume),
                    (insideconeangle, outsideconeangle, outsidevolume), {
                      return sim::answer(insideconeangle, control.cone.inside, outsideconeangle,
                                         control.cone.outside, outsidevolume,
                                         control.cone.outsideVolume);
                    })

SIM_CHANNEL_CONTROL(Set3DConeOrientation, (FMOD_VECTOR * orientation), (orientation), {
  if (orientation == nullptr) return FMOD_ERR_INVALID_PARAM;
  control.coneOrientation = *orientation;
  return FMOD_OK;
})
SIM_CHANNEL_CONTROL(Get3DConeOrientation, (FMOD_VECTOR * orientation), (orientation),
                    { return sim::answer(orientation, control.coneOrientation); })

SIM_CHANNEL_CONTROL(Set3DCustomRolloff, (FMOD_VECTOR * points, int numpoints), (points, numpoints),
                    {
                      if (numpoints < 0 || (numpoints > 0 && points == nullptr))
                        return FMOD_ERR_INVALID_PARAM;
                      control.rolloffPoints = points;
                      control.rolloffCount = numpoints;
                      return FMOD_OK;
                    })
SIM_CHANNEL_CONTROL(Get3DCustomRolloff, (FMOD_VECTOR * *points, int *numpoints),
                    (points, numpoints), {
                      return sim::answer(points, control.rolloffPoints, numpoints,
                                         control.rolloffCount);
                    })

SIM_CHANNEL_CONTROL(Set3DOcclusion, (float directocclusion, float reverbocclusion),
                    (directocclusion, reverbocclusion), {
                      if (!sim::inRange(directocclusion, 0.0f, 1.0f) ||
                          !sim::inRange(reverbocclusion, 0.0f, 1.0f)) {
                        return FMOD_ERR_INVALID_PARAM;
                      }
                      control.directOcclusion = directocclusion;
                      control.reverbOcclusion = reverbocclusion;
                      return FMOD_OK;
                    })
SIM_CHANNEL_CONTROL(Get3DOcclusion, (float *directocclusion, float *reverbocclusion),
                    (directocclusion, reverbocclusion), {
                      return sim::answer(directocclusion, control.directOcclusion, reverbocclusion,
                                         control.reverbOcclusion);
                    })

SIM_CHANNEL_CONTROL(Set3DSpread, (float angle), (angle),
                    { return sim::storeInRange(control.spread, angle, 0.0f, 360.0f); })
SIM_CHANNEL_CONTROL(Get3DSpread, (float *angle), (angle),
                    { return sim::answer(angle, control.spread); })

SIM_CHANNEL_CONTROL(Set3DLevel, (float level), (level),
                    { return sim::storeInRange(control.level3D, level, 0.0f, 1.0f); })
SIM_CHANNEL_CONTROL(Get3DLevel, (float *level), (level),
                    { return sim::answer(level, control.level3D); })

SIM_CHANNEL_CONTROL(Set3DDopplerLevel, (float level), (level),
                    { return sim::storeInRange(control.dopplerLevel, level, 0.0f, 5.0f); })
SIM_CHANNEL_CONTROL(Get3DDopplerLevel, (float *level), (level),
                    { return sim::answer(level, control.dopplerLevel); })

SIM_CHANNEL_CONTROL(Set3DDistanceFilter, (FMOD_BOOL custom, float customLevel, float centerFreq),
                    (custom, customLevel, centerFreq), {
                      control.customDistanceFilter = custom != 0;
                      control.distanceFilterLevel = customLevel;
                      control.distanceFilterCenter = centerFreq;
                    })
SIM_CHANNEL_CONTROL(Get3DDistanceFilter,
                    (FMOD_BOOL * custom, float *customLevel, float *centerFreq),
                    (custom, customLevel, centerFreq), {
                      return sim::answer(custom, control.customDistanceFilter, customLevel,
                                         control.distanceFilterLevel, centerFreq,
                                         control.distanceFilterCenter);
                    })

SIM_CHANNEL_CONTROL(SetUserData, (void *userdata), (userdata), { control.userData = userdata; })
SIM_CHANNEL_CONTROL(GetUserData, (void **userdata), (userdata),
                    { return sim::answer(userdata, control.userData); })

SIM_CHANNEL_CONTROL(GetSystemObject, (FMOD_SYSTEM * *system), (system),
                    { return sim::answer(system, sim::handleOf<FMOD_SYSTEM>(control.system)); })

}  // extern "C"
