// Sound groups: sets of sounds sharing a volume and an audible limit. Every system has a master
// group that holds each sound not moved elsewhere.
#include <algorithm>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::SoundGroup, [] { return std::unique_ptr<Object>(new SoundGroup); });
  return true;
}();

// The group's sounds, in the order they were made.
std::vector<Sound *> soundsOf(SoundGroup &group) {
  std::vector<Sound *> members;
  if (group.system == nullptr) return members;
  for (Sound *sound : group.system->sounds) {
    if (soundGroupOf(*sound) == &group) members.push_back(sound);
  }
  return members;
}

std::vector<Channel *> channelsOf(SoundGroup &group) {
  std::vector<Channel *> playing;
  if (group.system == nullptr) return playing;
  for (Channel *channel : group.system->channels) {
    if (channel->sound != nullptr && soundGroupOf(*channel->sound) == &group) {
      playing.push_back(channel);
    }
  }
  return playing;
}

}  // namespace

SoundGroup *masterSoundGroup(System &system) {
  if (system.masterSoundGroup == nullptr) {
    auto *master = create<SoundGroup>();
    master->system = &system;
    master->name = "Master";
    system.masterSoundGroup = master;
  }
  return system.masterSoundGroup;
}

SoundGroup *soundGroupOf(const Sound &sound) {
  if (sound.group != nullptr && sound.group->alive.load()) return sound.group;
  return sound.system != nullptr ? sound.system->masterSoundGroup : nullptr;
}

}  // namespace sim

using sim::SoundGroup;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateSoundGroup(FMOD_SYSTEM *system, const char *name,
                                                FMOD_SOUNDGROUP **soundgroup) {
  SIM_ENTER(system, name, soundgroup);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (soundgroup == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto *made = sim::create<SoundGroup>();
    made->system = &object;
    made->name = name != nullptr ? name : "";
    *soundgroup = sim::handleOf<FMOD_SOUNDGROUP>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetMasterSoundGroup(FMOD_SYSTEM *system,
                                                   FMOD_SOUNDGROUP **soundgroup) {
  SIM_ENTER(system, soundgroup);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    return sim::answer(soundgroup, sim::handleOf<FMOD_SOUNDGROUP>(sim::masterSoundGroup(object)));
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_Release(FMOD_SOUNDGROUP *soundgroup) {
  SIM_ENTER(soundgroup);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    if (object.system != nullptr && object.system->masterSoundGroup == &object) {
      return FMOD_ERR_UNSUPPORTED;  // the master group lives as long as its system
    }
    // Its sounds fall back to the master group.
    for (sim::Sound *sound : sim::soundsOf(object)) sound->group = nullptr;
    sim::retire(&object);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetSystemObject(FMOD_SOUNDGROUP *soundgroup,
                                                   FMOD_SYSTEM **system) {
  SIM_ENTER(soundgroup, system);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    return sim::answer(system, sim::handleOf<FMOD_SYSTEM>(object.system));
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_SetMaxAudible(FMOD_SOUNDGROUP *soundgroup, int maxaudible) {
  SIM_ENTER(soundgroup, maxaudible);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    // -1: no limit
    return sim::storeInRange(object.maxAudible, maxaudible, -1, std::numeric_limits<int>::max());
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetMaxAudible(FMOD_SOUNDGROUP *soundgroup, int *maxaudible) {
  SIM_ENTER(soundgroup, maxaudible);
  return sim::with<SoundGroup>(
      soundgroup, [&](SoundGroup &object) { return sim::answer(maxaudible, object.maxAudible); });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_SetMaxAudibleBehavior(FMOD_SOUNDGROUP *soundgroup,
                                                         FMOD_SOUNDGROUP_BEHAVIOR behavior) {
  SIM_ENTER(soundgroup, behavior);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    if (behavior < FMOD_SOUNDGROUP_BEHAVIOR_FAIL || behavior >= FMOD_SOUNDGROUP_BEHAVIOR_MAX) {
      return FMOD_ERR_INVALID_PARAM;
    }
    object.behavior = behavior;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetMaxAudibleBehavior(FMOD_SOUNDGROUP *soundgroup,
                                                         FMOD_SOUNDGROUP_BEHAVIOR *behavior) {
  SIM_ENTER(soundgroup, behavior);
  return sim::with<SoundGroup>(
      soundgroup, [&](SoundGroup &object) { return sim::answer(behavior, object.behavior); });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_SetMuteFadeSpeed(FMOD_SOUNDGROUP *soundgroup, float speed) {
  SIM_ENTER(soundgroup, speed);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    return sim::storeInRange(object.muteFadeSpeed, speed, 0.0f, std::numeric_limits<float>::max());
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetMuteFadeSpeed(FMOD_SOUNDGROUP *soundgroup, float *speed) {
  SIM_ENTER(soundgroup, speed);
  return sim::with<SoundGroup>(
      soundgroup, [&](SoundGroup &object) { return sim::answer(speed, object.muteFadeSpeed); });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_SetVolume(FMOD_SOUNDGROUP *soundgroup, float volume) {
  SIM_ENTER(soundgroup, volume);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) { object.volume = volume; });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetVolume(FMOD_SOUNDGROUP *soundgroup, float *volume) {
  SIM_ENTER(soundgroup, volume);
  return sim::with<SoundGroup>(
      soundgroup, [&](SoundGroup &object) { return sim::answer(volume, object.volume); });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_Stop(FMOD_SOUNDGROUP *soundgroup) {
  SIM_ENTER(soundgroup);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    for (sim::Channel *channel : sim::channelsOf(object)) sim::stopChannel(channel);
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetName(FMOD_SOUNDGROUP *soundgroup, char *name, int namelen) {
  SIM_ENTER(soundgroup, name, namelen);
  return sim::with<SoundGroup>(
      soundgroup, [&](SoundGroup &object) { return sim::answerName(name, namelen, object.name); });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetNumSounds(FMOD_SOUNDGROUP *soundgroup, int *numsounds) {
  SIM_ENTER(soundgroup, numsounds);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    return sim::answer(numsounds, static_cast<int>(sim::soundsOf(object).size()));
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetSound(FMOD_SOUNDGROUP *soundgroup, int index,
                                            FMOD_SOUND **sound) {
  SIM_ENTER(soundgroup, index, sound);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    const auto members = sim::soundsOf(object);
    if (index < 0 || static_cast<size_t>(index) >= members.size()) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(sound, sim::handleOf<FMOD_SOUND>(members[index]));
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetNumPlaying(FMOD_SOUNDGROUP *soundgroup, int *numplaying) {
  SIM_ENTER(soundgroup, numplaying);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) {
    return sim::answer(numplaying, static_cast<int>(sim::channelsOf(object).size()));
  });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_SetUserData(FMOD_SOUNDGROUP *soundgroup, void *userdata) {
  SIM_ENTER(soundgroup, userdata);
  return sim::with<SoundGroup>(soundgroup, [&](SoundGroup &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_SoundGroup_GetUserData(FMOD_SOUNDGROUP *soundgroup, void **userdata) {
  SIM_ENTER(soundgroup, userdata);
  return sim::with<SoundGroup>(
      soundgroup, [&](SoundGroup &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
