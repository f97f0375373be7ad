// What only a channel group has: its name, its place in the tree of groups (every group the
// system makes starts under the master group) and the channels playing in it. The members it
// shares with channels are in core_channelcontrol.cpp.
#include <algorithm>

#include "access.h"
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

}  // extern "C"
