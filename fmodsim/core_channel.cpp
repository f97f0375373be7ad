// Playing sounds on channels, the master channel group and its DSP chain.
#include <algorithm>

#include "core_objects.h"
#include "sim.h"

namespace sim {

void stopChannel(Channel *channel) {
  auto &playing = channel->system->channels;
  playing.erase(std::remove(playing.begin(), playing.end(), channel), playing.end());
  retire(channel);
}

namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::Channel, [] { return std::unique_ptr<Object>(new Channel); });
  setFactory(Kind::ChannelGroup, [] { return std::unique_ptr<Object>(new ChannelGroup); });
  return true;
}();

}  // namespace
}  // namespace sim

using sim::Channel;
using sim::ChannelGroup;
using sim::find;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_GetMasterChannelGroup(FMOD_SYSTEM *system,
                                                     FMOD_CHANNELGROUP **channelgroup) {
  SIM_ENTER(system, channelgroup);
  auto *object = find<sim::System>(system);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (channelgroup == nullptr) return FMOD_ERR_INVALID_PARAM;
  if (object->master == nullptr) return FMOD_ERR_UNINITIALIZED;
  *channelgroup = sim::handleOf<FMOD_CHANNELGROUP>(object->master);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_PlaySound(FMOD_SYSTEM *system, FMOD_SOUND *sound,
                                         FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused,
                                         FMOD_CHANNEL **channel) {
  SIM_ENTER(system, sound, channelgroup, paused, channel);
  auto *owner = find<sim::System>(system);
  if (owner == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (!owner->initialized) return FMOD_ERR_UNINITIALIZED;
  auto *played = find<sim::Sound>(sound);
  if (played == nullptr) return FMOD_ERR_INVALID_PARAM;
  ChannelGroup *group = owner->master;
  if (channelgroup != nullptr && (group = find<ChannelGroup>(channelgroup)) == nullptr) {
    return FMOD_ERR_INVALID_HANDLE;
  }
  auto *made = sim::create<Channel>();
  made->system = owner;
  made->sound = played;
  made->group = group;
  made->paused = paused != 0;
  made->frequency = played->frequency;
  made->loopCount = played->loopCount;
  owner->channels.push_back(made);
  if (channel != nullptr) *channel = sim::handleOf<FMOD_CHANNEL>(made);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_Stop(FMOD_CHANNEL *channel) {
  SIM_ENTER(channel);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  sim::stopChannel(object);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_SetPaused(FMOD_CHANNEL *channel, FMOD_BOOL paused) {
  SIM_ENTER(channel, paused);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->paused = paused != 0;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_GetPaused(FMOD_CHANNEL *channel, FMOD_BOOL *paused) {
  SIM_ENTER(channel, paused);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (paused == nullptr) return FMOD_ERR_INVALID_PARAM;
  *paused = object->paused ? 1 : 0;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_SetVolume(FMOD_CHANNEL *channel, float volume) {
  SIM_ENTER(channel, volume);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->volume = volume;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_GetVolume(FMOD_CHANNEL *channel, float *volume) {
  SIM_ENTER(channel, volume);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (volume == nullptr) return FMOD_ERR_INVALID_PARAM;
  *volume = object->volume;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_IsPlaying(FMOD_CHANNEL *channel, FMOD_BOOL *isplaying) {
  SIM_ENTER(channel, isplaying);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;  // a channel that ended is gone
  if (isplaying == nullptr) return FMOD_ERR_INVALID_PARAM;
  *isplaying = 1;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Channel_GetCurrentSound(FMOD_CHANNEL *channel, FMOD_SOUND **sound) {
  SIM_ENTER(channel, sound);
  auto *object = find<Channel>(channel);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (sound == nullptr) return FMOD_ERR_INVALID_PARAM;
  *sound = sim::handleOf<FMOD_SOUND>(object->sound);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_AddDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP *dsp) {
  SIM_ENTER(channelgroup, index, dsp);
  auto *group = find<ChannelGroup>(channelgroup);
  if (group == nullptr) return FMOD_ERR_INVALID_HANDLE;
  auto *unit = find<sim::Dsp>(dsp);
  if (unit == nullptr) return FMOD_ERR_INVALID_PARAM;
  if (unit->owner != nullptr) return FMOD_ERR_DSP_INUSE;
  auto &chain = group->dsps;
  constexpr int kHead = -1, kTail = -3;  // FMOD_CHANNELCONTROL_DSP_HEAD and _TAIL
  size_t at;
  if (index == kHead) {
    at = 0;
  } else if (index == kTail) {
    at = chain.size();
  } else if (index >= 0 && static_cast<size_t>(index) <= chain.size()) {
    at = static_cast<size_t>(index);
  } else {
    return FMOD_ERR_INVALID_PARAM;
  }
  chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(at), unit);
  unit->owner = group;
  unit->active = true;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_RemoveDSP(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp) {
  SIM_ENTER(channelgroup, dsp);
  auto *group = find<ChannelGroup>(channelgroup);
  if (group == nullptr) return FMOD_ERR_INVALID_HANDLE;
  auto *unit = find<sim::Dsp>(dsp);
  if (unit == nullptr || unit->owner != group) return FMOD_ERR_DSP_NOTFOUND;
  auto &chain = group->dsps;
  chain.erase(std::remove(chain.begin(), chain.end(), unit), chain.end());
  unit->owner = nullptr;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetNumDSPs(FMOD_CHANNELGROUP *channelgroup, int *numdsps) {
  SIM_ENTER(channelgroup, numdsps);
  auto *group = find<ChannelGroup>(channelgroup);
  if (group == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (numdsps == nullptr) return FMOD_ERR_INVALID_PARAM;
  *numdsps = static_cast<int>(group->dsps.size());
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_ChannelGroup_GetDSP(FMOD_CHANNELGROUP *channelgroup, int index,
                                            FMOD_DSP **dsp) {
  SIM_ENTER(channelgroup, index, dsp);
  auto *group = find<ChannelGroup>(channelgroup);
  if (group == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (dsp == nullptr || index < 0 || static_cast<size_t>(index) >= group->dsps.size()) {
    return FMOD_ERR_INVALID_PARAM;
  }
  *dsp = sim::handleOf<FMOD_DSP>(group->dsps[static_cast<size_t>(index)]);
  return FMOD_OK;
}

}  // extern "C"
