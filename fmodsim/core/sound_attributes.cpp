// What a sound keeps besides its sample data: defaults, 3D settings, loop points, its sound
// group, name, open state and the reading position of ReadData. The simulation's sounds have no
// subsounds, tags or music channels.
#include <algorithm>
#include <cstring>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

using sim::find;
using sim::Sound;

extern "C" {

FMOD_RESULT F_CALL FMOD_Sound_GetSystemObject(FMOD_SOUND *sound, FMOD_SYSTEM **system) {
  SIM_ENTER(sound, system);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::answer(system, sim::handleOf<FMOD_SYSTEM>(object.system));
  });
}

FMOD_RESULT F_CALL FMOD_Sound_ReadData(FMOD_SOUND *sound, void *buffer, unsigned int length,
                                       unsigned int *read) {
  SIM_ENTER(sound, buffer, length, read);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (buffer == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (object.stream) return FMOD_ERR_BADCOMMAND;  // a stream's data comes through playback
    const size_t size = object.samples.size();
    const size_t start = std::min<size_t>(object.readPosition, size);
    const size_t count = std::min<size_t>(length, size - start);
    std::memcpy(buffer, object.samples.data() + start, count);
    object.readPosition = static_cast<unsigned int>(start + count);
    if (read != nullptr) *read = static_cast<unsigned int>(count);
    return count < length ? FMOD_ERR_FILE_EOF : FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_SeekData(FMOD_SOUND *sound, unsigned int pcm) {
  SIM_ENTER(sound, pcm);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (pcm > object.lengthFrames) return FMOD_ERR_INVALID_POSITION;
    object.readPosition = pcm * static_cast<unsigned int>(object.bytesPerFrame());
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_SetDefaults(FMOD_SOUND *sound, float frequency, int priority) {
  SIM_ENTER(sound, frequency, priority);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (!(frequency > 0.0f) || priority < 0 || priority > 256) return FMOD_ERR_INVALID_PARAM;
    object.frequency = frequency;
    object.priority = priority;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Set3DMinMaxDistance(FMOD_SOUND *sound, float min, float max) {
  SIM_ENTER(sound, min, max);
  return sim::with<Sound>(
      sound, [&](Sound &object) { return sim::setDistances(object.distances, min, max); });
}

FMOD_RESULT F_CALL FMOD_Sound_Get3DMinMaxDistance(FMOD_SOUND *sound, float *min, float *max) {
  SIM_ENTER(sound, min, max);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::answer(min, object.distances.min, max, object.distances.max);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Set3DConeSettings(FMOD_SOUND *sound, float insideconeangle,
                                                float outsideconeangle, float outsidevolume) {
  SIM_ENTER(sound, insideconeangle, outsideconeangle, outsidevolume);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::setCone(object.cone, insideconeangle, outsideconeangle, outsidevolume);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Get3DConeSettings(FMOD_SOUND *sound, float *insideconeangle,
                                                float *outsideconeangle, float *outsidevolume) {
  SIM_ENTER(sound, insideconeangle, outsideconeangle, outsidevolume);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::answer(insideconeangle, object.cone.inside, outsideconeangle, object.cone.outside,
                       outsidevolume, object.cone.outsideVolume);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Set3DCustomRolloff(FMOD_SOUND *sound, FMOD_VECTOR *points,
                                                 int numpoints) {
  SIM_ENTER(sound, points, numpoints);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (numpoints < 0 || (numpoints > 0 && points == nullptr)) return FMOD_ERR_INVALID_PARAM;
    object.rolloffPoints = points;
    object.rolloffCount = numpoints;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Get3DCustomRolloff(FMOD_SOUND *sound, FMOD_VECTOR **points,
                                                 int *numpoints) {
  SIM_ENTER(sound, points, numpoints);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::answer(points, object.rolloffPoints, numpoints, object.rolloffCount);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetSubSound(FMOD_SOUND *sound, int index, FMOD_SOUND **subsound) {
  SIM_ENTER(sound, index, subsound);
  return sim::with<Sound>(sound, [&](Sound &) { return FMOD_ERR_INVALID_PARAM; });
}

FMOD_RESULT F_CALL FMOD_Sound_GetSubSoundParent(FMOD_SOUND *sound, FMOD_SOUND **parentsound) {
  SIM_ENTER(sound, parentsound);
  return sim::with<Sound>(sound, [&](Sound &) { return sim::answer(parentsound, nullptr); });
}

FMOD_RESULT F_CALL FMOD_Sound_GetNumSubSounds(FMOD_SOUND *sound, int *numsubsounds) {
  SIM_ENTER(sound, numsubsounds);
  return sim::with<Sound>(sound, [&](Sound &) { return sim::answer(numsubsounds, 0); });
}

FMOD_RESULT F_CALL FMOD_Sound_GetName(FMOD_SOUND *sound, char *name, int namelen) {
  SIM_ENTER(sound, name, namelen);
  return sim::with<Sound>(
      sound, [&](Sound &object) { return sim::answerName(name, namelen, object.name); });
}

FMOD_RESULT F_CALL FMOD_Sound_GetNumTags(FMOD_SOUND *sound, int *numtags, int *numtagsupdated) {
  SIM_ENTER(sound, numtags, numtagsupdated);
  return sim::with<Sound>(sound,
                          [&](Sound &) { return sim::answer(numtags, 0, numtagsupdated, 0); });
}

FMOD_RESULT F_CALL FMOD_Sound_GetTag(FMOD_SOUND *sound, const char *name, int index,
                                     FMOD_TAG *tag) {
  SIM_ENTER(sound, name, index, tag);
  return sim::with<Sound>(sound, [&](Sound &) { return FMOD_ERR_TAGNOTFOUND; });
}

FMOD_RESULT F_CALL FMOD_Sound_GetOpenState(FMOD_SOUND *sound, FMOD_OPENSTATE *openstate,
                                           unsigned int *percentbuffered, FMOD_BOOL *starving,
                                           FMOD_BOOL *diskbusy) {
  SIM_ENTER(sound, openstate, percentbuffered, starving, diskbusy);
  // Every simulated sound opens at once and is read from memory.
  return sim::with<Sound>(sound, [&](Sound &) {
    return sim::answer(openstate, FMOD_OPENSTATE_READY, percentbuffered, 100u, starving, 0,
                       diskbusy, 0);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_SetSoundGroup(FMOD_SOUND *sound, FMOD_SOUNDGROUP *soundgroup) {
  SIM_ENTER(sound, soundgroup);
  return sim::with<Sound>(sound, [&](Sound &object) {
    auto *group = find<sim::SoundGroup>(soundgroup);
    if (soundgroup != nullptr && group == nullptr) return FMOD_ERR_INVALID_HANDLE;
    // No group puts the sound back into the master group.
    object.group = group;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetSoundGroup(FMOD_SOUND *sound, FMOD_SOUNDGROUP **soundgroup) {
  SIM_ENTER(sound, soundgroup);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::answer(soundgroup, sim::handleOf<FMOD_SOUNDGROUP>(sim::soundGroupOf(object)));
  });
}

FMOD_RESULT F_CALL FMOD_Sound_SetLoopPoints(FMOD_SOUND *sound, unsigned int loopstart,
                                            FMOD_TIMEUNIT loopstarttype, unsigned int loopend,
                                            FMOD_TIMEUNIT loopendtype) {
  SIM_ENTER(sound, loopstart, loopstarttype, loopend, loopendtype);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return object.loopFrames(loopstart, loopstarttype, loopend, loopendtype, object.loopStart,
                             object.loopEnd);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetLoopPoints(FMOD_SOUND *sound, unsigned int *loopstart,
                                            FMOD_TIMEUNIT loopstarttype, unsigned int *loopend,
                                            FMOD_TIMEUNIT loopendtype) {
  SIM_ENTER(sound, loopstart, loopstarttype, loopend, loopendtype);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return object.answerLoop(object.loopStart, object.lastLoopFrame(), loopstart, loopstarttype,
                             loopend, loopendtype);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetMusicNumChannels(FMOD_SOUND *sound, int *numchannels) {
  SIM_ENTER(sound, numchannels);
  return sim::with<Sound>(sound, [&](Sound &) { return sim::answer(numchannels, 0); });
}

FMOD_RESULT F_CALL FMOD_Sound_SetMusicChannelVolume(FMOD_SOUND *sound, int channel, float volume) {
  SIM_ENTER(sound, channel, volume);
  return sim::with<Sound>(sound, [&](Sound &) { return FMOD_ERR_INVALID_PARAM; });
}

FMOD_RESULT F_CALL FMOD_Sound_GetMusicChannelVolume(FMOD_SOUND *sound, int channel, float *volume) {
  SIM_ENTER(sound, channel, volume);
  return sim::with<Sound>(sound, [&](Sound &) { return FMOD_ERR_INVALID_PARAM; });
}

FMOD_RESULT F_CALL FMOD_Sound_SetMusicSpeed(FMOD_SOUND *sound, float speed) {
  SIM_ENTER(sound, speed);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::storeInRange(object.musicSpeed, speed, 0.01f, 100.0f);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetMusicSpeed(FMOD_SOUND *sound, float *speed) {
  SIM_ENTER(sound, speed);
  return sim::with<Sound>(sound,
                          [&](Sound &object) { return sim::answer(speed, object.musicSpeed); });
}

}  // extern "C"
