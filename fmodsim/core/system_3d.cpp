// The System's 3D world: Doppler, distance and rolloff scales, listeners, the rolloff callback,
// the reverb instances and the geometry world size.
#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

using sim::System;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_Set3DSettings(FMOD_SYSTEM *system, float dopplerscale,
                                             float distancefactor, float rolloffscale) {
  SIM_ENTER(system, dopplerscale, distancefactor, rolloffscale);
  return sim::with<System>(system, [&](System &object) {
    if (dopplerscale < 0.0f || distancefactor <= 0.0f || rolloffscale < 0.0f) {
      return FMOD_ERR_INVALID_PARAM;
    }
    object.dopplerScale = dopplerscale;
    object.distanceFactor = distancefactor;
    object.rolloffScale = rolloffscale;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_Get3DSettings(FMOD_SYSTEM *system, float *dopplerscale,
                                             float *distancefactor, float *rolloffscale) {
  SIM_ENTER(system, dopplerscale, distancefactor, rolloffscale);
  return sim::with<System>(system, [&](System &object) {
    return sim::answer(dopplerscale, object.dopplerScale, distancefactor, object.distanceFactor,
                       rolloffscale, object.rolloffScale);
  });
}

FMOD_RESULT F_CALL FMOD_System_Set3DNumListeners(FMOD_SYSTEM *system, int numlisteners) {
  SIM_ENTER(system, numlisteners);
  return sim::with<System>(system, [&](System &object) {
    return sim::storeInRange(object.numListeners, numlisteners, 1, sim::kMaxListeners);
  });
}

FMOD_RESULT F_CALL FMOD_System_Get3DNumListeners(FMOD_SYSTEM *system, int *numlisteners) {
  SIM_ENTER(system, numlisteners);
  return sim::with<System>(
      system, [&](System &object) { return sim::answer(numlisteners, object.numListeners); });
}

FMOD_RESULT F_CALL FMOD_System_Set3DListenerAttributes(FMOD_SYSTEM *system, int listener,
                                                       const FMOD_VECTOR *pos,
                                                       const FMOD_VECTOR *vel,
                                                       const FMOD_VECTOR *forward,
                                                       const FMOD_VECTOR *up) {
  SIM_ENTER(system, listener, pos, vel, forward, up);
  return sim::with<System>(system, [&](System &object) {
    if (listener < 0 || listener >= object.numListeners) return FMOD_ERR_INVALID_PARAM;
    // Each attribute is optional; those not given keep their value.
    sim::Listener &target = object.listeners[listener];
    if (pos != nullptr) target.position = *pos;
    if (vel != nullptr) target.velocity = *vel;
    if (forward != nullptr) target.forward = *forward;
    if (up != nullptr) target.up = *up;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_Get3DListenerAttributes(FMOD_SYSTEM *system, int listener,
                                                       FMOD_VECTOR *pos, FMOD_VECTOR *vel,
                                                       FMOD_VECTOR *forward, FMOD_VECTOR *up) {
  SIM_ENTER(system, listener, pos, vel, forward, up);
  return sim::with<System>(system, [&](System &object) {
    if (listener < 0 || listener >= object.numListeners) return FMOD_ERR_INVALID_PARAM;
    const sim::Listener &source = object.listeners[listener];
    return sim::answer(pos, source.position, vel, source.velocity, forward, source.forward, up,
                       source.up);
  });
}

FMOD_RESULT F_CALL FMOD_System_Set3DRolloffCallback(FMOD_SYSTEM *system,
                                                    FMOD_3D_ROLLOFF_CALLBACK callback) {
  SIM_ENTER(system, callback);
  return sim::with<System>(system, [&](System &object) { object.rolloffCallback = callback; });
}

FMOD_RESULT F_CALL FMOD_System_SetReverbProperties(FMOD_SYSTEM *system, int instance,
                                                   const FMOD_REVERB_PROPERTIES *prop) {
  SIM_ENTER(system, instance, prop);
  return sim::with<System>(system, [&](System &object) {
    if (instance < 0 || instance >= sim::kReverbInstances) return FMOD_ERR_REVERB_INSTANCE;
    // No properties turns the instance off.
    object.reverbs[instance] = prop != nullptr ? *prop : sim::kReverbOff;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetReverbProperties(FMOD_SYSTEM *system, int instance,
                                                   FMOD_REVERB_PROPERTIES *prop) {
  SIM_ENTER(system, instance, prop);
  return sim::with<System>(system, [&](System &object) {
    if (instance < 0 || instance >= sim::kReverbInstances) return FMOD_ERR_REVERB_INSTANCE;
    return sim::answer(prop, object.reverbs[instance]);
  });
}

FMOD_RESULT F_CALL FMOD_System_SetGeometrySettings(FMOD_SYSTEM *system, float maxworldsize) {
  SIM_ENTER(system, maxworldsize);
  return sim::with<System>(system, [&](System &object) {
    if (maxworldsize <= 0.0f) return FMOD_ERR_INVALID_PARAM;
    object.maxWorldSize = maxworldsize;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetGeometrySettings(FMOD_SYSTEM *system, float *maxworldsize) {
  SIM_ENTER(system, maxworldsize);
  return sim::with<System>(
      system, [&](System &object) { return sim::answer(maxworldsize, object.maxWorldSize); });
}

}  // extern "C"
