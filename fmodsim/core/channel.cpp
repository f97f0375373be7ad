// Playing sounds on channels, and every FMOD_Channel_ function: what only a channel has (its
// sound, frequency, priority, position, loop and group), then the members it shares with channel
// groups, whose one body each is in core/channel_control.cpp.
#include <algorithm>

#include "access.h"
#include "core/channel_control.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {

void stopChannel(Channel *channel) {
  if (channel->system != nullptr) std::erase(channel->system->channels, channel);
  retire(channel);
}

namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::Channel, [] { return std::unique_ptr<Object>(new Channel); });
  return true;
}();

// The channel's slot: the first whose channel has ended, or a new one.
int takeSlot(System &system, Channel *channel) {
  auto &slots = system.channelSlots;
  auto free = std::find_if(slots.begin(), slots.end(),
                           [](const Channel *held) { return !held->alive.load(); });
  if (free == slots.end()) free = slots.insert(slots.end(), nullptr);
  *free = channel;
  return static_cast<int>(free - slots.begin());
}

}  // namespace
}  // namespace sim

using sim::Channel;
using sim::ChannelGroup;
using sim::find;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_GetMasterChannelGroup(FMOD_SYSTEM *system,
                                                     FMOD_CHANNELGROUP **channelgroup) {
  SIM_ENTER(system, channelgroup);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (channelgroup == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (object.master == nullptr) return FMOD_ERR_UNINITIALIZED;
    *channelgroup = sim::handleOf<FMOD_CHANNELGROUP>(object.master);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_PlaySound(FMOD_SYSTEM *system, FMOD_SOUND *sound,
                                         FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused,
                                         FMOD_CHANNEL **channel) {
  SIM_ENTER(system, sound, channelgroup, paused, channel);
  return sim::with<sim::System>(system, [&](sim::System &owner) {
    if (!owner.initialized) return FMOD_ERR_UNINITIALIZED;
    auto *played = find<sim::Sound>(sound);
    if (played == nullptr) return FMOD_ERR_INVALID_PARAM;
    ChannelGroup *group = owner.master;
    if (channelgroup != nullptr && (group = find<ChannelGroup>(channelgroup)) == nullptr) {
      return FMOD_ERR_INVALID_HANDLE;
    }
    auto *made = sim::create<Channel>();
    made->system = &owner;
    made->sound = played;
    made->group = group;
    made->paused = paused != 0;
    made->mode = played->mode;
    made->frequency = played->frequency;
    made->priority = played->priority;
    made->loopCount = played->loopCount;
    made->loopStart = played->loopStart;
    made->loopEnd = played->lastLoopFrame();
    made->distances = played->distances;
    made->cone = played->cone;
    made->index = sim::takeSlot(owner, made);
    owner.channels.push_back(made);
    if (channel != nullptr) *channel = sim::handleOf<FMOD_CHANNEL>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetChannel(FMOD_SYSTEM *system, int channelid,
                                          FMOD_CHANNEL **channel) {
  SIM_ENTER(system, channelid, channel);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (channel == nullptr || channelid < 0 || channelid >= object.softwareChannels) {
      return FMOD_ERR_INVALID_PARAM;
    }
    // The channel that last played in that slot; once it ended its handle answers
    // FMOD_ERR_INVALID_HANDLE, as a stolen FMOD channel does.
    const auto &slots = object.channelSlots;
    *channel = static_cast<size_t>(channelid) < slots.size()
                   ? sim::handleOf<FMOD_CHANNEL>(slots[channelid])
                   : nullptr;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Channel_SetFrequency(FMOD_CHANNEL *channel, float frequency) {
  SIM_ENTER(channel, frequency);
  return sim::with<Channel>(channel, [&](Channel &object) {
    return sim::storeInRange(object.frequency, frequency, 0.0f, std::numeric_limits<float>::max());
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetFrequency(FMOD_CHANNEL *channel, float *frequency) {
  SIM_ENTER(channel, frequency);
  return sim::with<Channel>(
      channel, [&](Channel &object) { return sim::answer(frequency, object.frequency); });
}

FMOD_RESULT F_CALL FMOD_Channel_SetPriority(FMOD_CHANNEL *channel, int priority) {
  SIM_ENTER(channel, priority);
  return sim::with<Channel>(channel, [&](Channel &object) {
    return sim::storeInRange(object.priority, priority, 0, 256);
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetPriority(FMOD_CHANNEL *channel, int *priority) {
  SIM_ENTER(channel, priority);
  return sim::with<Channel>(
      channel, [&](Channel &object) { return sim::answer(priority, object.priority); });
}

FMOD_RESULT F_CALL FMOD_Channel_SetPosition(FMOD_CHANNEL *channel, unsigned int position,
                                            FMOD_TIMEUNIT postype) {
  SIM_ENTER(channel, position, postype);
  return sim::with<Channel>(channel, [&](Channel &object) {
    if (object.sound == nullptr) return FMOD_ERR_INVALID_POSITION;
    unsigned int frames = 0;
    if (!object.sound->toFrames(position, postype, frames)) return FMOD_ERR_FORMAT;
    if (frames > object.sound->lengthFrames) return FMOD_ERR_INVALID_POSITION;
    object.positionFrames = frames;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetPosition(FMOD_CHANNEL *channel, unsigned int *position,
                                            FMOD_TIMEUNIT postype) {
  SIM_ENTER(channel, position, postype);
  return sim::with<Channel>(channel, [&](Channel &object) {
    if (position == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (object.sound == nullptr) return sim::answer(position, 0u);
    const auto frames = static_cast<unsigned int>(object.positionFrames);
    return object.sound->fromFrames(frames, postype, *position) ? FMOD_OK : FMOD_ERR_FORMAT;
  });
}

FMOD_RESULT F_CALL FMOD_Channel_SetChannelGroup(FMOD_CHANNEL *channel,
                                                FMOD_CHANNELGROUP *channelgroup) {
  SIM_ENTER(channel, channelgroup);
  return sim::with<Channel>(channel, [&](Channel &object) {
    auto *group = find<ChannelGroup>(channelgroup);
    if (channelgroup != nullptr && group == nullptr) return FMOD_ERR_INVALID_HANDLE;
    // No group means the master group.
    object.group = group != nullptr ? group : (object.system ? object.system->master : nullptr);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetChannelGroup(FMOD_CHANNEL *channel,
                                                FMOD_CHANNELGROUP **channelgroup) {
  SIM_ENTER(channel, channelgroup);
  return sim::with<Channel>(channel, [&](Channel &object) {
    return sim::answer(channelgroup, sim::handleOf<FMOD_CHANNELGROUP>(object.group));
  });
}

FMOD_RESULT F_CALL FMOD_Channel_SetLoopCount(FMOD_CHANNEL *channel, int loopcount) {
  SIM_ENTER(channel, loopcount);
  return sim::with<Channel>(channel, [&](Channel &object) {
    return sim::storeInRange(object.loopCount, loopcount, -1, std::numeric_limits<int>::max());
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetLoopCount(FMOD_CHANNEL *channel, int *loopcount) {
  SIM_ENTER(channel, loopcount);
  return sim::with<Channel>(
      channel, [&](Channel &object) { return sim::answer(loopcount, object.loopCount); });
}

FMOD_RESULT F_CALL FMOD_Channel_SetLoopPoints(FMOD_CHANNEL *channel, unsigned int loopstart,
                                              FMOD_TIMEUNIT loopstarttype, unsigned int loopend,
                                              FMOD_TIMEUNIT loopendtype) {
  SIM_ENTER(channel, loopstart, loopstarttype, loopend, loopendtype);
  return sim::with<Channel>(channel, [&](Channel &object) {
    if (object.sound == nullptr) return FMOD_ERR_INVALID_PARAM;
    return object.sound->loopFrames(loopstart, loopstarttype, loopend, loopendtype,
                                    object.loopStart, object.loopEnd);
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetLoopPoints(FMOD_CHANNEL *channel, unsigned int *loopstart,
                                              FMOD_TIMEUNIT loopstarttype, unsigned int *loopend,
                                              FMOD_TIMEUNIT loopendtype) {
  SIM_ENTER(channel, loopstart, loopstarttype, loopend, loopendtype);
  return sim::with<Channel>(channel, [&](Channel &object) {
    if (object.sound == nullptr) return sim::answer(loopstart, 0u, loopend, 0u);
    return object.sound->answerLoop(object.loopStart, object.loopEnd, loopstart, loopstarttype,
                                    loopend, loopendtype);
  });
}

FMOD_RESULT F_CALL FMOD_Channel_IsVirtual(FMOD_CHANNEL *channel, FMOD_BOOL *isvirtual) {
  SIM_ENTER(channel, isvirtual);
  // The simulation has voices enough for every channel: none goes virtual.
  return sim::with<Channel>(channel, [&](Channel &) { return sim::answer(isvirtual, 0); });
}

FMOD_RESULT F_CALL FMOD_Channel_GetCurrentSound(FMOD_CHANNEL *channel, FMOD_SOUND **sound) {
  SIM_ENTER(channel, sound);
  return sim::with<Channel>(channel, [&](Channel &object) {
    return sim::answer(sound, sim::handleOf<FMOD_SOUND>(object.sound));
  });
}

FMOD_RESULT F_CALL FMOD_Channel_GetIndex(FMOD_CHANNEL *channel, int *index) {
  SIM_ENTER(channel, index);
  return sim::with<Channel>(channel,
                            [&](Channel &object) { return sim::answer(index, object.index); });
}

// What channels share with channel groups (core/channel_control.h).

FMOD_RESULT F_CALL FMOD_Channel_Stop(FMOD_CHANNEL *channel) {
  SIM_ENTER(channel);
  return sim::with<Channel>(channel, sim::control::stop);
}

FMOD_RESULT F_CALL FMOD_Channel_SetPaused(FMOD_CHANNEL *channel, FMOD_BOOL paused) {
  SIM_ENTER(channel, paused);
  return sim::with<Channel>(channel, sim::control::setPaused, paused);
}

FMOD_RESULT F_CALL FMOD_Channel_GetPaused(FMOD_CHANNEL *channel, FMOD_BOOL *paused) {
  SIM_ENTER(channel, paused);
  return sim::with<Channel>(channel, sim::control::getPaused, paused);
}

FMOD_RESULT F_CALL FMOD_Channel_SetVolume(FMOD_CHANNEL *channel, float volume) {
  SIM_ENTER_UNLOCKED(channel, volume);
  return sim::with<Channel>(channel, sim::control::setVolume, volume);
}

FMOD_RESULT F_CALL FMOD_Channel_GetVolume(FMOD_CHANNEL *channel, float *volume) {
  SIM_ENTER_UNLOCKED(channel, volume);
  return sim::with<Channel>(channel, sim::control::getVolume, volume);
}

FMOD_RESULT F_CALL FMOD_Channel_SetVolumeRamp(FMOD_CHANNEL *channel, FMOD_BOOL ramp) {
  SIM_ENTER(channel, ramp);
  return sim::with<Channel>(channel, sim::control::setVolumeRamp, ramp);
}

FMOD_RESULT F_CALL FMOD_Channel_GetVolumeRamp(FMOD_CHANNEL *channel, FMOD_BOOL *ramp) {
  SIM_ENTER(channel, ramp);
  return sim::with<Channel>(channel, sim::control::getVolumeRamp, ramp);
}

FMOD_RESULT F_CALL FMOD_Channel_GetAudibility(FMOD_CHANNEL *channel, float *audibility) {
  SIM_ENTER(channel, audibility);
  return sim::with<Channel>(channel, sim::control::getAudibility, audibility);
}

FMOD_RESULT F_CALL FMOD_Channel_SetPitch(FMOD_CHANNEL *channel, float pitch) {
  SIM_ENTER(channel, pitch);
  return sim::with<Channel>(channel, sim::control::setPitch, pitch);
}

FMOD_RESULT F_CALL FMOD_Channel_GetPitch(FMOD_CHANNEL *channel, float *pitch) {
  SIM_ENTER(channel, pitch);
  return sim::with<Channel>(channel, sim::control::getPitch, pitch);
}

FMOD_RESULT F_CALL FMOD_Channel_SetMute(FMOD_CHANNEL *channel, FMOD_BOOL mute) {
  SIM_ENTER(channel, mute);
  return sim::with<Channel>(channel, sim::control::setMute, mute);
}

FMOD_RESULT F_CALL FMOD_Channel_GetMute(FMOD_CHANNEL *channel, FMOD_BOOL *mute) {
  SIM_ENTER(channel, mute);
  return sim::with<Channel>(channel, sim::control::getMute, mute);
}

FMOD_RESULT F_CALL FMOD_Channel_SetReverbProperties(FMOD_CHANNEL *channel, int instance,
                                                    float wet) {
  SIM_ENTER(channel, instance, wet);
  return sim::with<Channel>(channel, sim::control::setReverbProperties, instance, wet);
}

FMOD_RESULT F_CALL FMOD_Channel_GetReverbProperties(FMOD_CHANNEL *channel, int instance,
                                                    float *wet) {
  SIM_ENTER(channel, instance, wet);
  return sim::with<Channel>(channel, sim::control::getReverbProperties, instance, wet);
}

FMOD_RESULT F_CALL FMOD_Channel_SetLowPassGain(FMOD_CHANNEL *channel, float gain) {
  SIM_ENTER(channel, gain);
  return sim::with<Channel>(channel, sim::control::setLowPassGain, gain);
}

FMOD_RESULT F_CALL FMOD_Channel_GetLowPassGain(FMOD_CHANNEL *channel, float *gain) {
  SIM_ENTER(channel, gain);
  return sim::with<Channel>(channel, sim::control::getLowPassGain, gain);
}

FMOD_RESULT F_CALL FMOD_Channel_SetMode(FMOD_CHANNEL *channel, FMOD_MODE mode) {
  SIM_ENTER(channel, mode);
  return sim::with<Channel>(channel, sim::control::setMode, mode);
}

FMOD_RESULT F_CALL FMOD_Channel_GetMode(FMOD_CHANNEL *channel, FMOD_MODE *mode) {
  SIM_ENTER(channel, mode);
  return sim::with<Channel>(channel, sim::control::getMode, mode);
}

FMOD_RESULT F_CALL FMOD_Channel_SetCallback(FMOD_CHANNEL *channel,
                                            FMOD_CHANNELCONTROL_CALLBACK callback) {
  SIM_ENTER(channel, callback);
  return sim::with<Channel>(channel, sim::control::setCallback, callback);
}

FMOD_RESULT F_CALL FMOD_Channel_IsPlaying(FMOD_CHANNEL *channel, FMOD_BOOL *isplaying) {
  SIM_ENTER(channel, isplaying);
  return sim::with<Channel>(channel, sim::control::isPlaying, isplaying);
}

FMOD_RESULT F_CALL FMOD_Channel_SetPan(FMOD_CHANNEL *channel, float pan) {
  SIM_ENTER(channel, pan);
  return sim::with<Channel>(channel, sim::control::setPan, pan);
}

FMOD_RESULT F_CALL FMOD_Channel_SetMixLevelsOutput(FMOD_CHANNEL *channel, float frontleft,
                                                   float frontright, float center, float lfe,
                                                   float surroundleft, float surroundright,
                                                   float backleft, float backright) {
  SIM_ENTER(channel, frontleft, frontright, center, lfe, surroundleft, surroundright, backleft,
            backright);
  return sim::with<Channel>(channel, sim::control::setMixLevelsOutput, frontleft, frontright,
                            center, lfe, surroundleft, surroundright, backleft, backright);
}

FMOD_RESULT F_CALL FMOD_Channel_SetMixLevelsInput(FMOD_CHANNEL *channel, float *levels,
                                                  int numlevels) {
  SIM_ENTER(channel, levels, numlevels);
  return sim::with<Channel>(channel, sim::control::setMixLevelsInput, levels, numlevels);
}

FMOD_RESULT F_CALL FMOD_Channel_SetMixMatrix(FMOD_CHANNEL *channel, float *matrix, int outchannels,
                                             int inchannels, int hop) {
  SIM_ENTER(channel, matrix, outchannels, inchannels, hop);
  return sim::with<Channel>(channel, sim::control::setMixMatrix, matrix, outchannels, inchannels,
                            hop);
}

FMOD_RESULT F_CALL FMOD_Channel_GetMixMatrix(FMOD_CHANNEL *channel, float *matrix, int *outchannels,
                                             int *inchannels, int hop) {
  SIM_ENTER(channel, matrix, outchannels, inchannels, hop);
  return sim::with<Channel>(channel, sim::control::getMixMatrix, matrix, outchannels, inchannels,
                            hop);
}

FMOD_RESULT F_CALL FMOD_Channel_GetDSPClock(FMOD_CHANNEL *channel, unsigned long long *dspclock,
                                            unsigned long long *parentclock) {
  SIM_ENTER(channel, dspclock, parentclock);
  return sim::with<Channel>(channel, sim::control::getDSPClock, dspclock, parentclock);
}

FMOD_RESULT F_CALL FMOD_Channel_SetDelay(FMOD_CHANNEL *channel, unsigned long long dspclock_start,
                                         unsigned long long dspclock_end, FMOD_BOOL stopchannels) {
  SIM_ENTER(channel, dspclock_start, dspclock_end, stopchannels);
  return sim::with<Channel>(channel, sim::control::setDelay, dspclock_start, dspclock_end,
                            stopchannels);
}

FMOD_RESULT F_CALL FMOD_Channel_GetDelay(FMOD_CHANNEL *channel, unsigned long long *dspclock_start,
                                         unsigned long long *dspclock_end,
                                         FMOD_BOOL *stopchannels) {
  SIM_ENTER(channel, dspclock_start, dspclock_end, stopchannels);
  return sim::with<Channel>(channel, sim::control::getDelay, dspclock_start, dspclock_end,
                            stopchannels);
}

FMOD_RESULT F_CALL FMOD_Channel_AddFadePoint(FMOD_CHANNEL *channel, unsigned long long dspclock,
                                             float volume) {
  SIM_ENTER(channel, dspclock, volume);
  return sim::with<Channel>(channel, sim::control::addFadePoint, dspclock, volume);
}

FMOD_RESULT F_CALL FMOD_Channel_RemoveFadePoints(FMOD_CHANNEL *channel,
                                                 unsigned long long dspclock_start,
                                                 unsigned long long dspclock_end) {
  SIM_ENTER(channel, dspclock_start, dspclock_end);
  return sim::with<Channel>(channel, sim::control::removeFadePoints, dspclock_start, dspclock_end);
}

FMOD_RESULT F_CALL FMOD_Channel_GetFadePoints(FMOD_CHANNEL *channel, unsigned int *numpoints,
                                              unsigned long long *point_dspclock,
                                              float *point_volume) {
  SIM_ENTER(channel, numpoints, point_dspclock, point_volume);
  return sim::with<Channel>(channel, sim::control::getFadePoints, numpoints, point_dspclock,
                            point_volume);
}

FMOD_RESULT F_CALL FMOD_Channel_GetDSP(FMOD_CHANNEL *channel, int index, FMOD_DSP **dsp) {
  SIM_ENTER(channel, index, dsp);
  return sim::with<Channel>(channel, sim::control::getDSP, index, dsp);
}

FMOD_RESULT F_CALL FMOD_Channel_AddDSP(FMOD_CHANNEL *channel, int index, FMOD_DSP *dsp) {
  SIM_ENTER(channel, index, dsp);
  return sim::with<Channel>(channel, sim::control::addDSP, index, dsp);
}

FMOD_RESULT F_CALL FMOD_Channel_RemoveDSP(FMOD_CHANNEL *channel, FMOD_DSP *dsp) {
  SIM_ENTER(channel, dsp);
  return sim::with<Channel>(channel, sim::control::removeDSP, dsp);
}

FMOD_RESULT F_CALL FMOD_Channel_GetNumDSPs(FMOD_CHANNEL *channel, int *numdsps) {
  SIM_ENTER(channel, numdsps);
  return sim::with<Channel>(channel, sim::control::getNumDSPs, numdsps);
}

FMOD_RESULT F_CALL FMOD_Channel_SetDSPIndex(FMOD_CHANNEL *channel, FMOD_DSP *dsp, int index) {
  SIM_ENTER(channel, dsp, index);
  return sim::with<Channel>(channel, sim::control::setDSPIndex, dsp, index);
}

FMOD_RESULT F_CALL FMOD_Channel_GetDSPIndex(FMOD_CHANNEL *channel, FMOD_DSP *dsp, int *index) {
  SIM_ENTER(channel, dsp, index);
  return sim::with<Channel>(channel, sim::control::getDSPIndex, dsp, index);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DAttributes(FMOD_CHANNEL *channel, const FMOD_VECTOR *pos,
                                                const FMOD_VECTOR *vel) {
  SIM_ENTER(channel, pos, vel);
  return sim::with<Channel>(channel, sim::control::set3DAttributes, pos, vel);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DAttributes(FMOD_CHANNEL *channel, FMOD_VECTOR *pos,
                                                FMOD_VECTOR *vel) {
  SIM_ENTER(channel, pos, vel);
  return sim::with<Channel>(channel, sim::control::get3DAttributes, pos, vel);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DMinMaxDistance(FMOD_CHANNEL *channel, float mindistance,
                                                    float maxdistance) {
  SIM_ENTER(channel, mindistance, maxdistance);
  return sim::with<Channel>(channel, sim::control::set3DMinMaxDistance, mindistance, maxdistance);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DMinMaxDistance(FMOD_CHANNEL *channel, float *mindistance,
                                                    float *maxdistance) {
  SIM_ENTER(channel, mindistance, maxdistance);
  return sim::with<Channel>(channel, sim::control::get3DMinMaxDistance, mindistance, maxdistance);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DConeSettings(FMOD_CHANNEL *channel, float insideconeangle,
                                                  float outsideconeangle, float outsidevolume) {
  SIM_ENTER(channel, insideconeangle, outsideconeangle, outsidevolume);
  return sim::with<Channel>(channel, sim::control::set3DConeSettings, insideconeangle,
                            outsideconeangle, outsidevolume);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DConeSettings(FMOD_CHANNEL *channel, float *insideconeangle,
                                                  float *outsideconeangle, float *outsidevolume) {
  SIM_ENTER(channel, insideconeangle, outsideconeangle, outsidevolume);
  return sim::with<Channel>(channel, sim::control::get3DConeSettings, insideconeangle,
                            outsideconeangle, outsidevolume);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DConeOrientation(FMOD_CHANNEL *channel,
                                                     FMOD_VECTOR *orientation) {
  SIM_ENTER(channel, orientation);
  return sim::with<Channel>(channel, sim::control::set3DConeOrientation, orientation);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DConeOrientation(FMOD_CHANNEL *channel,
                                                     FMOD_VECTOR *orientation) {
  SIM_ENTER(channel, orientation);
  return sim::with<Channel>(channel, sim::control::get3DConeOrientation, orientation);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DCustomRolloff(FMOD_CHANNEL *channel, FMOD_VECTOR *points,
                                                   int numpoints) {
  SIM_ENTER(channel, points, numpoints);
  return sim::with<Channel>(channel, sim::control::set3DCustomRolloff, points, numpoints);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DCustomRolloff(FMOD_CHANNEL *channel, FMOD_VECTOR **points,
                                                   int *numpoints) {
  SIM_ENTER(channel, points, numpoints);
  return sim::with<Channel>(channel, sim::control::get3DCustomRolloff, points, numpoints);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DOcclusion(FMOD_CHANNEL *channel, float directocclusion,
                                               float reverbocclusion) {
  SIM_ENTER(channel, directocclusion, reverbocclusion);
  return sim::with<Channel>(channel, sim::control::set3DOcclusion, directocclusion,
                            reverbocclusion);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DOcclusion(FMOD_CHANNEL *channel, float *directocclusion,
                                               float *reverbocclusion) {
  SIM_ENTER(channel, directocclusion, reverbocclusion);
  return sim::with<Channel>(channel, sim::control::get3DOcclusion, directocclusion,
                            reverbocclusion);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DSpread(FMOD_CHANNEL *channel, float angle) {
  SIM_ENTER(channel, angle);
  return sim::with<Channel>(channel, sim::control::set3DSpread, angle);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DSpread(FMOD_CHANNEL *channel, float *angle) {
  SIM_ENTER(channel, angle);
  return sim::with<Channel>(channel, sim::control::get3DSpread, angle);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DLevel(FMOD_CHANNEL *channel, float level) {
  SIM_ENTER(channel, level);
  return sim::with<Channel>(channel, sim::control::set3DLevel, level);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DLevel(FMOD_CHANNEL *channel, float *level) {
  SIM_ENTER(channel, level);
  return sim::with<Channel>(channel, sim::control::get3DLevel, level);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DDopplerLevel(FMOD_CHANNEL *channel, float level) {
  SIM_ENTER(channel, level);
  return sim::with<Channel>(channel, sim::control::set3DDopplerLevel, level);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DDopplerLevel(FMOD_CHANNEL *channel, float *level) {
  SIM_ENTER(channel, level);
  return sim::with<Channel>(channel, sim::control::get3DDopplerLevel, level);
}

FMOD_RESULT F_CALL FMOD_Channel_Set3DDistanceFilter(FMOD_CHANNEL *channel, FMOD_BOOL custom,
                                                    float customLevel, float centerFreq) {
  SIM_ENTER(channel, custom, customLevel, centerFreq);
  return sim::with<Channel>(channel, sim::control::set3DDistanceFilter, custom, customLevel,
                            centerFreq);
}

FMOD_RESULT F_CALL FMOD_Channel_Get3DDistanceFilter(FMOD_CHANNEL *channel, FMOD_BOOL *custom,
                                                    float *customLevel, float *centerFreq) {
  SIM_ENTER(channel, custom, customLevel, centerFreq);
  return sim::with<Channel>(channel, sim::control::get3DDistanceFilter, custom, customLevel,
                            centerFreq);
}

FMOD_RESULT F_CALL FMOD_Channel_SetUserData(FMOD_CHANNEL *channel, void *userdata) {
  SIM_ENTER(channel, userdata);
  return sim::with<Channel>(channel, sim::control::setUserData, userdata);
}

FMOD_RESULT F_CALL FMOD_Channel_GetUserData(FMOD_CHANNEL *channel, void **userdata) {
  SIM_ENTER(channel, userdata);
  return sim::with<Channel>(channel, sim::control::getUserData, userdata);
}

FMOD_RESULT F_CALL FMOD_Channel_GetSystemObject(FMOD_CHANNEL *channel, FMOD_SYSTEM **system) {
  SIM_ENTER(channel, system);
  return sim::with<Channel>(channel, sim::control::getSystemObject, system);
}

}  // extern "C"
