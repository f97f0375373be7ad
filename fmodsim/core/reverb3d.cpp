// 3D reverb zones, as the simulation keeps them: a position, distances, reverb properties and an
// active flag, stored as given and answered back. The simulated mix has no reverb, so nothing
// reads them.
#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {

const FMOD_REVERB_PROPERTIES kReverbOff = {1000, 7, 11, 5000, 100, 100, 100, 250, 0, 20, 96, -80};

Reverb3D::Reverb3D() : Object(kKind), properties(kReverbOff) {}

namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::Reverb3D, [] { return std::unique_ptr<Object>(new Reverb3D); });
  return true;
}();

}  // namespace
}  // namespace sim

using sim::Reverb3D;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateReverb3D(FMOD_SYSTEM *system, FMOD_REVERB3D **reverb) {
  SIM_ENTER(system, reverb);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (reverb == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto *made = sim::create<Reverb3D>();
    made->system = &object;
    *reverb = sim::handleOf<FMOD_REVERB3D>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_Release(FMOD_REVERB3D *reverb3d) {
  SIM_ENTER(reverb3d);
  return sim::with<Reverb3D>(reverb3d, [&](Reverb3D &object) { sim::retire(&object); });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_Set3DAttributes(FMOD_REVERB3D *reverb3d,
                                                 const FMOD_VECTOR *position, float mindistance,
                                                 float maxdistance) {
  SIM_ENTER(reverb3d, position, mindistance, maxdistance);
  return sim::with<Reverb3D>(reverb3d, [&](Reverb3D &object) {
    object.distances = {mindistance, maxdistance};
    // No position: the zone stays where it is.
    if (position != nullptr) object.position = *position;
  });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_Get3DAttributes(FMOD_REVERB3D *reverb3d, FMOD_VECTOR *position,
                                                 float *mindistance, float *maxdistance) {
  SIM_ENTER(reverb3d, position, mindistance, maxdistance);
  return sim::with<Reverb3D>(reverb3d, [&](Reverb3D &object) {
    return sim::answer(position, object.position, mindistance, object.distances.min, maxdistance,
                       object.distances.max);
  });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_SetProperties(FMOD_REVERB3D *reverb3d,
                                               const FMOD_REVERB_PROPERTIES *properties) {
  SIM_ENTER(reverb3d, properties);
  return sim::with<Reverb3D>(reverb3d, [&](Reverb3D &object) {
    if (properties == nullptr) return FMOD_ERR_INVALID_PARAM;
    object.properties = *properties;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_GetProperties(FMOD_REVERB3D *reverb3d,
                                               FMOD_REVERB_PROPERTIES *properties) {
  SIM_ENTER(reverb3d, properties);
  return sim::with<Reverb3D>(
      reverb3d, [&](Reverb3D &object) { return sim::answer(properties, object.properties); });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_SetActive(FMOD_REVERB3D *reverb3d, FMOD_BOOL active) {
  SIM_ENTER(reverb3d, active);
  return sim::with<Reverb3D>(reverb3d, [&](Reverb3D &object) { object.active = active != 0; });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_GetActive(FMOD_REVERB3D *reverb3d, FMOD_BOOL *active) {
  SIM_ENTER(reverb3d, active);
  return sim::with<Reverb3D>(reverb3d,
                             [&](Reverb3D &object) { return sim::answer(active, object.active); });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_SetUserData(FMOD_REVERB3D *reverb3d, void *userdata) {
  SIM_ENTER(reverb3d, userdata);
  return sim::with<Reverb3D>(reverb3d, [&](Reverb3D &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_Reverb3D_GetUserData(FMOD_REVERB3D *reverb3d, void **userdata) {
  SIM_ENTER(reverb3d, userdata);
  return sim::with<Reverb3D>(
      reverb3d, [&](Reverb3D &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
