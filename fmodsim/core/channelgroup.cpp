// Channel groups, and every FMOD_ChannelGroup_ function: what only a group has (its name, its
// place in the tree of groups, where every group the system makes starts under the master group,
// and the channels playing in it), then the members it shares with channels, whose one body each
// is in core/channel_control.cpp.
#include <algorithm>

#include "access.h"
#include "core/channel_control.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::ChannelGroup, [] { return std::unique_ptr<Object>(new ChannelGroup); });
  return true;
}();

void attach(ChannelGroup &parent, ChannelGroup &child) {
  if (child.parent != nullptr) std::erase(child.parent->groups, &child);
  child.parent = &parent;
  parent.groups.push_back(&child);
}

// The channels playing directly in the group.
std::vector<Channel *> channelsIn(const ChannelGroup &group) {
  std::vector<Channel *> found;
  if (group.system == nullptr) return found;
  std::copy_if(group.system->channels.begin(), group.system->channels.end(),
               std::back_inserter(found),
               [&](const Channel *channel) { return channel->group == &group; });
  return found;
}

}  // namespace
}  // namespace sim

using sim::ChannelGroup;
using sim::find;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateChannelGroup(FMOD_SYSTEM *system, const char *name,
                                                  FMOD_CHANNELGROUP **channelgroup) {
  SIM_ENTER(system, name, channelgroup);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (channelgroup == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto *made = sim::create<ChannelGroup>();
    made->system = &object;
    made->name = name != nullptr ? name : "";
    if (object.master != nullptr) sim::attach(*object.master, *made);
    *channelgroup = sim::handleOf<FMOD_CHANNELGROUP>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Release(FMOD_CHANNELGROUP *channelgroup) {
  SIM_ENTER(channelgroup);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    sim::System *owner = object.system;
    if (owner != nullptr && owner->master == &object) return FMOD_ERR_UNSUPPORTED;
    // What was in the group moves up to the master group.
    ChannelGroup *master = owner != nullptr ? owner->master : nullptr;
    for (sim::Channel *channel : sim::channelsIn(object)) channel->group = master;
    for (ChannelGroup *child : std::vector(object.groups)) {
      if (master != nullptr) {
        sim::attach(*master, *child);
      } else {
        child->parent = nullptr;
      }
    }
    if (object.parent != nullptr) std::erase(object.parent->groups, &object);
    for (sim::Dsp *unit : object.dsps) unit->owner = nullptr;
    object.dsps.clear();
    sim::retire(&object);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_AddGroup(FMOD_CHANNELGROUP *channelgroup,
                                              FMOD_CHANNELGROUP *group, FMOD_BOOL propagatedspclock,
                                              FMOD_DSPCONNECTION **connection) {
  SIM_ENTER(channelgroup, group, propagatedspclock, connection);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    auto *child = find<ChannelGroup>(group);
    if (child == nullptr) return FMOD_ERR_INVALID_HANDLE;
    for (const ChannelGroup *at = &object; at != nullptr; at = at->parent) {
      if (at == child) return FMOD_ERR_INVALID_PARAM;  // a group cannot hold its own ancestor
    }
    sim::attach(object, *child);
    // Groups have no DSP units of their own in the simulation, so the connection joins none;
    // it keeps its mix level and matrix all the same.
    auto *made = sim::create<sim::DspConnection>();
    if (connection != nullptr) *connection = sim::handleOf<FMOD_DSPCONNECTION>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumGroups(FMOD_CHANNELGROUP *channelgroup, int *numgroups) {
  SIM_ENTER(channelgroup, numgroups);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    return sim::answer(numgroups, static_cast<int>(object.groups.size()));
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetGroup(FMOD_CHANNELGROUP *channelgroup, int index,
                                              FMOD_CHANNELGROUP **group) {
  SIM_ENTER(channelgroup, index, group);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    if (index < 0 || static_cast<size_t>(index) >= object.groups.size()) {
      return FMOD_ERR_INVALID_PARAM;
    }
    return sim::answer(group, sim::handleOf<FMOD_CHANNELGROUP>(object.groups[index]));
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetParentGroup(FMOD_CHANNELGROUP *channelgroup,
                                                    FMOD_CHANNELGROUP **group) {
  SIM_ENTER(channelgroup, group);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    return sim::answer(group, sim::handleOf<FMOD_CHANNELGROUP>(object.parent));
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetName(FMOD_CHANNELGROUP *channelgroup, char *name,
                                             int namelen) {
  SIM_ENTER(channelgroup, name, namelen);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    return sim::answerName(name, namelen, object.name);
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumChannels(FMOD_CHANNELGROUP *channelgroup,
                                                    int *numchannels) {
  SIM_ENTER(channelgroup, numchannels);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    return sim::answer(numchannels, static_cast<int>(sim::channelsIn(object).size()));
  });
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetChannel(FMOD_CHANNELGROUP *channelgroup, int index,
                                                FMOD_CHANNEL **channel) {
  SIM_ENTER(channelgroup, index, channel);
  return sim::with<ChannelGroup>(channelgroup, [&](ChannelGroup &object) {
    const auto playing = sim::channelsIn(object);
    if (index < 0 || static_cast<size_t>(index) >= playing.size()) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(channel, sim::handleOf<FMOD_CHANNEL>(playing[index]));
  });
}

}  // extern "C"

extern "C" {

FMOD_RESULT F_CALL FMOD_System_AttachChannelGroupToPort(FMOD_SYSTEM *system,
                                                        FMOD_PORT_TYPE portType,
                                                        FMOD_PORT_INDEX portIndex,
                                                        FMOD_CHANNELGROUP *channelgroup,
                                                        FMOD_BOOL passThru) {
  SIM_ENTER(system, portType, portIndex, channelgroup, passThru);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    auto *group = find<ChannelGroup>(channelgroup);
    if (group == nullptr) return FMOD_ERR_INVALID_HANDLE;
    std::erase_if(object.ports, [&](const sim::Port &port) { return port.group == group; });
    object.ports.push_back({group, portType, portIndex, passThru != 0});
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_DetachChannelGroupFromPort(FMOD_SYSTEM *system,
                                                          FMOD_CHANNELGROUP *channelgroup) {
  SIM_ENTER(system, channelgroup);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    auto *group = find<ChannelGroup>(channelgroup);
    if (group == nullptr) return FMOD_ERR_INVALID_HANDLE;
    const auto detached =
        std::erase_if(object.ports, [&](const sim::Port &port) { return port.group == group; });
    return detached != 0 ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
  });
}

// What channel groups share with channels (core/channel_control.h).

FMOD_RESULT F_CALL FMOD_ChannelGroup_Stop(FMOD_CHANNELGROUP *channelgroup) {
  SIM_ENTER(channelgroup);
  return sim::with<ChannelGroup>(channelgroup, sim::control::stop);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetPaused(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused) {
  SIM_ENTER(channelgroup, paused);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setPaused, paused);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetPaused(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *paused) {
  SIM_ENTER(channelgroup, paused);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getPaused, paused);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetVolume(FMOD_CHANNELGROUP *channelgroup, float volume) {
  SIM_ENTER_UNLOCKED(channelgroup, volume);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setVolume, volume);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetVolume(FMOD_CHANNELGROUP *channelgroup, float *volume) {
  SIM_ENTER_UNLOCKED(channelgroup, volume);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getVolume, volume);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetVolumeRamp(FMOD_CHANNELGROUP *channelgroup,
                                                   FMOD_BOOL ramp) {
  SIM_ENTER(channelgroup, ramp);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setVolumeRamp, ramp);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetVolumeRamp(FMOD_CHANNELGROUP *channelgroup,
                                                   FMOD_BOOL *ramp) {
  SIM_ENTER(channelgroup, ramp);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getVolumeRamp, ramp);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetAudibility(FMOD_CHANNELGROUP *channelgroup,
                                                   float *audibility) {
  SIM_ENTER(channelgroup, audibility);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getAudibility, audibility);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetPitch(FMOD_CHANNELGROUP *channelgroup, float pitch) {
  SIM_ENTER(channelgroup, pitch);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setPitch, pitch);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetPitch(FMOD_CHANNELGROUP *channelgroup, float *pitch) {
  SIM_ENTER(channelgroup, pitch);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getPitch, pitch);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMute(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL mute) {
  SIM_ENTER(channelgroup, mute);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setMute, mute);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetMute(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *mute) {
  SIM_ENTER(channelgroup, mute);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getMute, mute);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetReverbProperties(FMOD_CHANNELGROUP *channelgroup,
                                                         int instance, float wet) {
  SIM_ENTER(channelgroup, instance, wet);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setReverbProperties, instance, wet);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetReverbProperties(FMOD_CHANNELGROUP *channelgroup,
                                                         int instance, float *wet) {
  SIM_ENTER(channelgroup, instance, wet);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getReverbProperties, instance, wet);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetLowPassGain(FMOD_CHANNELGROUP *channelgroup, float gain) {
  SIM_ENTER(channelgroup, gain);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setLowPassGain, gain);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetLowPassGain(FMOD_CHANNELGROUP *channelgroup, float *gain) {
  SIM_ENTER(channelgroup, gain);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getLowPassGain, gain);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMode(FMOD_CHANNELGROUP *channelgroup, FMOD_MODE mode) {
  SIM_ENTER(channelgroup, mode);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setMode, mode);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetMode(FMOD_CHANNELGROUP *channelgroup, FMOD_MODE *mode) {
  SIM_ENTER(channelgroup, mode);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getMode, mode);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetCallback(FMOD_CHANNELGROUP *channelgroup,
                                                 FMOD_CHANNELCONTROL_CALLBACK callback) {
  SIM_ENTER(channelgroup, callback);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setCallback, callback);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_IsPlaying(FMOD_CHANNELGROUP *channelgroup,
                                               FMOD_BOOL *isplaying) {
  SIM_ENTER(channelgroup, isplaying);
  return sim::with<ChannelGroup>(channelgroup, sim::control::isPlaying, isplaying);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetPan(FMOD_CHANNELGROUP *channelgroup, float pan) {
  SIM_ENTER(channelgroup, pan);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setPan, pan);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMixLevelsOutput(FMOD_CHANNELGROUP *channelgroup,
                                                        float frontleft, float frontright,
                                                        float center, float lfe, float surroundleft,
                                                        float surroundright, float backleft,
                                                        float backright) {
  SIM_ENTER(channelgroup, frontleft, frontright, center, lfe, surroundleft, surroundright, backleft,
            backright);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setMixLevelsOutput, frontleft,
                                 frontright, center, lfe, surroundleft, surroundright, backleft,
                                 backright);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMixLevelsInput(FMOD_CHANNELGROUP *channelgroup,
                                                       float *levels, int numlevels) {
  SIM_ENTER(channelgroup, levels, numlevels);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setMixLevelsInput, levels, numlevels);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetMixMatrix(FMOD_CHANNELGROUP *channelgroup, float *matrix,
                                                  int outchannels, int inchannels, int hop) {
  SIM_ENTER(channelgroup, matrix, outchannels, inchannels, hop);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setMixMatrix, matrix, outchannels,
                                 inchannels, hop);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetMixMatrix(FMOD_CHANNELGROUP *channelgroup, float *matrix,
                                                  int *outchannels, int *inchannels, int hop) {
  SIM_ENTER(channelgroup, matrix, outchannels, inchannels, hop);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getMixMatrix, matrix, outchannels,
                                 inchannels, hop);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSPClock(FMOD_CHANNELGROUP *channelgroup,
                                                 unsigned long long *dspclock,
                                                 unsigned long long *parentclock) {
  SIM_ENTER(channelgroup, dspclock, parentclock);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getDSPClock, dspclock, parentclock);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetDelay(FMOD_CHANNELGROUP *channelgroup,
                                              unsigned long long dspclock_start,
                                              unsigned long long dspclock_end,
                                              FMOD_BOOL stopchannels) {
  SIM_ENTER(channelgroup, dspclock_start, dspclock_end, stopchannels);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setDelay, dspclock_start, dspclock_end,
                                 stopchannels);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDelay(FMOD_CHANNELGROUP *channelgroup,
                                              unsigned long long *dspclock_start,
                                              unsigned long long *dspclock_end,
                                              FMOD_BOOL *stopchannels) {
  SIM_ENTER(channelgroup, dspclock_start, dspclock_end, stopchannels);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getDelay, dspclock_start, dspclock_end,
                                 stopchannels);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_AddFadePoint(FMOD_CHANNELGROUP *channelgroup,
                                                  unsigned long long dspclock, float volume) {
  SIM_ENTER(channelgroup, dspclock, volume);
  return sim::with<ChannelGroup>(channelgroup, sim::control::addFadePoint, dspclock, volume);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_RemoveFadePoints(FMOD_CHANNELGROUP *channelgroup,
                                                      unsigned long long dspclock_start,
                                                      unsigned long long dspclock_end) {
  SIM_ENTER(channelgroup, dspclock_start, dspclock_end);
  return sim::with<ChannelGroup>(channelgroup, sim::control::removeFadePoints, dspclock_start,
                                 dspclock_end);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetFadePoints(FMOD_CHANNELGROUP *channelgroup,
                                                   unsigned int *numpoints,
                                                   unsigned long long *point_dspclock,
                                                   float *point_volume) {
  SIM_ENTER(channelgroup, numpoints, point_dspclock, point_volume);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getFadePoints, numpoints,
                                 point_dspclock, point_volume);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP **dsp) {
  SIM_ENTER(channelgroup, index, dsp);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getDSP, index, dsp);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_AddDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP *dsp) {
  SIM_ENTER(channelgroup, index, dsp);
  return sim::with<ChannelGroup>(channelgroup, sim::control::addDSP, index, dsp);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_RemoveDSP(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp) {
  SIM_ENTER(channelgroup, dsp);
  return sim::with<ChannelGroup>(channelgroup, sim::control::removeDSP, dsp);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumDSPs(FMOD_CHANNELGROUP *channelgroup, int *numdsps) {
  SIM_ENTER(channelgroup, numdsps);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getNumDSPs, numdsps);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetDSPIndex(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp,
                                                 int index) {
  SIM_ENTER(channelgroup, dsp, index);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setDSPIndex, dsp, index);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSPIndex(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp,
                                                 int *index) {
  SIM_ENTER(channelgroup, dsp, index);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getDSPIndex, dsp, index);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DAttributes(FMOD_CHANNELGROUP *channelgroup,
                                                     const FMOD_VECTOR *pos,
                                                     const FMOD_VECTOR *vel) {
  SIM_ENTER(channelgroup, pos, vel);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DAttributes, pos, vel);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DAttributes(FMOD_CHANNELGROUP *channelgroup,
                                                     FMOD_VECTOR *pos, FMOD_VECTOR *vel) {
  SIM_ENTER(channelgroup, pos, vel);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DAttributes, pos, vel);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DMinMaxDistance(FMOD_CHANNELGROUP *channelgroup,
                                                         float mindistance, float maxdistance) {
  SIM_ENTER(channelgroup, mindistance, maxdistance);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DMinMaxDistance, mindistance,
                                 maxdistance);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DMinMaxDistance(FMOD_CHANNELGROUP *channelgroup,
                                                         float *mindistance, float *maxdistance) {
  SIM_ENTER(channelgroup, mindistance, maxdistance);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DMinMaxDistance, mindistance,
                                 maxdistance);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DConeSettings(FMOD_CHANNELGROUP *channelgroup,
                                                       float insideconeangle,
                                                       float outsideconeangle,
                                                       float outsidevolume) {
  SIM_ENTER(channelgroup, insideconeangle, outsideconeangle, outsidevolume);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DConeSettings, insideconeangle,
                                 outsideconeangle, outsidevolume);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DConeSettings(FMOD_CHANNELGROUP *channelgroup,
                                                       float *insideconeangle,
                                                       float *outsideconeangle,
                                                       float *outsidevolume) {
  SIM_ENTER(channelgroup, insideconeangle, outsideconeangle, outsidevolume);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DConeSettings, insideconeangle,
                                 outsideconeangle, outsidevolume);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DConeOrientation(FMOD_CHANNELGROUP *channelgroup,
                                                          FMOD_VECTOR *orientation) {
  SIM_ENTER(channelgroup, orientation);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DConeOrientation, orientation);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DConeOrientation(FMOD_CHANNELGROUP *channelgroup,
                                                          FMOD_VECTOR *orientation) {
  SIM_ENTER(channelgroup, orientation);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DConeOrientation, orientation);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DCustomRolloff(FMOD_CHANNELGROUP *channelgroup,
                                                        FMOD_VECTOR *points, int numpoints) {
  SIM_ENTER(channelgroup, points, numpoints);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DCustomRolloff, points, numpoints);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DCustomRolloff(FMOD_CHANNELGROUP *channelgroup,
                                                        FMOD_VECTOR **points, int *numpoints) {
  SIM_ENTER(channelgroup, points, numpoints);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DCustomRolloff, points, numpoints);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DOcclusion(FMOD_CHANNELGROUP *channelgroup,
                                                    float directocclusion, float reverbocclusion) {
  SIM_ENTER(channelgroup, directocclusion, reverbocclusion);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DOcclusion, directocclusion,
                                 reverbocclusion);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DOcclusion(FMOD_CHANNELGROUP *channelgroup,
                                                    float *directocclusion,
                                                    float *reverbocclusion) {
  SIM_ENTER(channelgroup, directocclusion, reverbocclusion);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DOcclusion, directocclusion,
                                 reverbocclusion);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DSpread(FMOD_CHANNELGROUP *channelgroup, float angle) {
  SIM_ENTER(channelgroup, angle);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DSpread, angle);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DSpread(FMOD_CHANNELGROUP *channelgroup, float *angle) {
  SIM_ENTER(channelgroup, angle);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DSpread, angle);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DLevel(FMOD_CHANNELGROUP *channelgroup, float level) {
  SIM_ENTER(channelgroup, level);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DLevel, level);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DLevel(FMOD_CHANNELGROUP *channelgroup, float *level) {
  SIM_ENTER(channelgroup, level);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DLevel, level);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DDopplerLevel(FMOD_CHANNELGROUP *channelgroup,
                                                       float level) {
  SIM_ENTER(channelgroup, level);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DDopplerLevel, level);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DDopplerLevel(FMOD_CHANNELGROUP *channelgroup,
                                                       float *level) {
  SIM_ENTER(channelgroup, level);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DDopplerLevel, level);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Set3DDistanceFilter(FMOD_CHANNELGROUP *channelgroup,
                                                         FMOD_BOOL custom, float customLevel,
                                                         float centerFreq) {
  SIM_ENTER(channelgroup, custom, customLevel, centerFreq);
  return sim::with<ChannelGroup>(channelgroup, sim::control::set3DDistanceFilter, custom,
                                 customLevel, centerFreq);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_Get3DDistanceFilter(FMOD_CHANNELGROUP *channelgroup,
                                                         FMOD_BOOL *custom, float *customLevel,
                                                         float *centerFreq) {
  SIM_ENTER(channelgroup, custom, customLevel, centerFreq);
  return sim::with<ChannelGroup>(channelgroup, sim::control::get3DDistanceFilter, custom,
                                 customLevel, centerFreq);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_SetUserData(FMOD_CHANNELGROUP *channelgroup, void *userdata) {
  SIM_ENTER(channelgroup, userdata);
  return sim::with<ChannelGroup>(channelgroup, sim::control::setUserData, userdata);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetUserData(FMOD_CHANNELGROUP *channelgroup, void **userdata) {
  SIM_ENTER(channelgroup, userdata);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getUserData, userdata);
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetSystemObject(FMOD_CHANNELGROUP *channelgroup,
                                                     FMOD_SYSTEM **system) {
  SIM_ENTER(channelgroup, system);
  return sim::with<ChannelGroup>(channelgroup, sim::control::getSystemObject, system);
}

}  // extern "C"
