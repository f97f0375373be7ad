// DSP units: made from a description (custom DSPs with their callbacks) or by type.
#include <algorithm>

#include "core_objects.h"
#include "sim.h"

namespace sim {
namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::Dsp, [] { return std::unique_ptr<Object>(new Dsp); });
  return true;
}();

// The functions table FMOD hands a plug-in through its state.
FMOD_RESULT F_CALL stateUserData(FMOD_DSP_STATE *state, void **userdata) {
  if (state == nullptr || userdata == nullptr) return FMOD_ERR_INVALID_PARAM;
  *userdata = static_cast<Dsp *>(state->plugindata)->description.userdata;
  return FMOD_OK;
}

FMOD_RESULT F_CALL stateSampleRate(FMOD_DSP_STATE *state, int *rate) {
  if (state == nullptr || rate == nullptr) return FMOD_ERR_INVALID_PARAM;
  *rate = static_cast<Dsp *>(state->plugindata)->system->softwareRate;
  return FMOD_OK;
}

FMOD_RESULT F_CALL stateBlockSize(FMOD_DSP_STATE *state, unsigned int *blocksize) {
  if (state == nullptr || blocksize == nullptr) return FMOD_ERR_INVALID_PARAM;
  *blocksize = static_cast<Dsp *>(state->plugindata)->system->dspBufferLength;
  return FMOD_OK;
}

Dsp *makeDsp(System *system) {
  auto *dsp = create<Dsp>();
  dsp->system = system;
  dsp->functions.getuserdata = stateUserData;
  dsp->functions.getsamplerate = stateSampleRate;
  dsp->functions.getblocksize = stateBlockSize;
  dsp->state.instance = dsp->handle;
  // FMOD keeps the plug-in's own data here; the simulation keeps its DSP, which plug-ins
  // never see because they only reach it through the functions table.
  dsp->state.plugindata = dsp;
  dsp->state.functions = &dsp->functions;
  return dsp;
}

}  // namespace
}  // namespace sim

using sim::Dsp;
using sim::find;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateDSP(FMOD_SYSTEM *system,
                                         const FMOD_DSP_DESCRIPTION *description, FMOD_DSP **dsp) {
  SIM_ENTER(system, description, dsp);
  auto *owner = find<sim::System>(system);
  if (owner == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (description == nullptr || dsp == nullptr) return FMOD_ERR_INVALID_PARAM;
  auto *made = sim::makeDsp(owner);
  made->description = *description;
  *dsp = sim::handleOf<FMOD_DSP>(made);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_CreateDSPByType(FMOD_SYSTEM *system, FMOD_DSP_TYPE type,
                                               FMOD_DSP **dsp) {
  SIM_ENTER(system, type, dsp);
  auto *owner = find<sim::System>(system);
  if (owner == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (dsp == nullptr || type <= FMOD_DSP_TYPE_UNKNOWN || type >= FMOD_DSP_TYPE_MAX) {
    return FMOD_ERR_INVALID_PARAM;
  }
  auto *made = sim::makeDsp(owner);
  made->type = type;
  *dsp = sim::handleOf<FMOD_DSP>(made);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_DSP_Release(FMOD_DSP *dsp) {
  SIM_ENTER(dsp);
  auto *object = find<Dsp>(dsp);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (object->owner != nullptr) return FMOD_ERR_DSP_INUSE;
  sim::retire(object);
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_DSP_SetBypass(FMOD_DSP *dsp, FMOD_BOOL bypass) {
  SIM_ENTER(dsp, bypass);
  auto *object = find<Dsp>(dsp);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->bypass = bypass != 0;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_DSP_GetBypass(FMOD_DSP *dsp, FMOD_BOOL *bypass) {
  SIM_ENTER(dsp, bypass);
  auto *object = find<Dsp>(dsp);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (bypass == nullptr) return FMOD_ERR_INVALID_PARAM;
  *bypass = object->bypass ? 1 : 0;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_DSP_SetUserData(FMOD_DSP *dsp, void *userdata) {
  SIM_ENTER(dsp, userdata);
  auto *object = find<Dsp>(dsp);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  object->userData = userdata;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_DSP_GetUserData(FMOD_DSP *dsp, void **userdata) {
  SIM_ENTER(dsp, userdata);
  auto *object = find<Dsp>(dsp);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if (userdata == nullptr) return FMOD_ERR_INVALID_PARAM;
  *userdata = object->userData;
  return FMOD_OK;
}

}  // extern "C"
