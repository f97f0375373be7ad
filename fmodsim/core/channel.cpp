// Playing sounds on channels, and what only a channel has: its sound, frequency, priority,
// position, loop and group. The members it shares with channel groups are in
// core_channelcontrol.cpp.
#include <algorithm>

#include "access.h"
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

}  // extern "C"
