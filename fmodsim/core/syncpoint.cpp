// Sync points: named positions in a sound, kept in offset order.
#include <algorithm>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

using sim::find;
using sim::Sound;
using sim::SyncPoint;

extern "C" {

FMOD_RESULT F_CALL FMOD_Sound_AddSyncPoint(FMOD_SOUND *sound, unsigned int offset,
                                           FMOD_TIMEUNIT offsettype, const char *name,
                                           FMOD_SYNCPOINT **point) {
  SIM_ENTER(sound, offset, offsettype, name, point);
  return sim::with<Sound>(sound, [&](Sound &object) {
    unsigned int frames = 0;
    if (!object.toFrames(offset, offsettype, frames)) return FMOD_ERR_FORMAT;
    if (frames > object.lengthFrames) return FMOD_ERR_INVALID_POSITION;
    auto *made = sim::create<SyncPoint>();
    made->sound = &object;
    made->name = name != nullptr ? name : "";
    made->offsetFrames = frames;
    auto &points = object.syncPoints;
    points.insert(std::upper_bound(points.begin(), points.end(), frames,
                                   [](unsigned int at, const SyncPoint *other) {
                                     return at < other->offsetFrames;
                                   }),
                  made);
    if (point != nullptr) *point = sim::handleOf<FMOD_SYNCPOINT>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_DeleteSyncPoint(FMOD_SOUND *sound, FMOD_SYNCPOINT *point) {
  SIM_ENTER(sound, point);
  return sim::with<Sound>(sound, [&](Sound &object) {
    auto *target = find<SyncPoint>(point);
    if (target == nullptr || target->sound != &object) return FMOD_ERR_INVALID_SYNCPOINT;
    std::erase(object.syncPoints, target);
    sim::retire(target);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetNumSyncPoints(FMOD_SOUND *sound, int *numsyncpoints) {
  SIM_ENTER(sound, numsyncpoints);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::answer(numsyncpoints, static_cast<int>(object.syncPoints.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetSyncPoint(FMOD_SOUND *sound, int index, FMOD_SYNCPOINT **point) {
  SIM_ENTER(sound, index, point);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (index < 0 || static_cast<size_t>(index) >= object.syncPoints.size()) {
      return FMOD_ERR_INVALID_PARAM;
    }
    return sim::answer(point, sim::handleOf<FMOD_SYNCPOINT>(object.syncPoints[index]));
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetSyncPointInfo(FMOD_SOUND *sound, FMOD_SYNCPOINT *point, char *name,
                                               int namelen, unsigned int *offset,
                                               FMOD_TIMEUNIT offsettype) {
  SIM_ENTER(sound, point, name, namelen, offset, offsettype);
  return sim::with<Sound>(sound, [&](Sound &object) {
    auto *target = find<SyncPoint>(point);
    if (target == nullptr || target->sound != &object) return FMOD_ERR_INVALID_SYNCPOINT;
    unsigned int position = 0;
    if (!object.fromFrames(target->offsetFrames, offsettype, position)) return FMOD_ERR_FORMAT;
    if (name != nullptr && sim::answerName(name, namelen, target->name) != FMOD_OK) {
      return FMOD_ERR_INVALID_PARAM;
    }
    if (offset != nullptr) *offset = position;
    return FMOD_OK;
  });
}

}  // extern "C"
