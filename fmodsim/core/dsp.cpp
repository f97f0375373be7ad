// DSP units: made from a description (custom DSPs and plug-ins, with their callbacks) or by
// type, and what a unit keeps: bypass, activity, wet/dry mix, channel format, metering, user
// data. Parameters are in core/dsp_parameters.cpp, connections in core/dspconnection.cpp.
#include <algorithm>
#include <cstring>

#include "access.h"
#include "core/core_objects.h"
#include "core/dsp_parameters.h"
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

constexpr unsigned int kBuiltInVersion = 0x00010000;

}  // namespace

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

}  // namespace sim

using sim::Dsp;
using sim::find;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateDSP(FMOD_SYSTEM *system,
                                         const FMOD_DSP_DESCRIPTION *description, FMOD_DSP **dsp) {
  SIM_ENTER(system, description, dsp);
  return sim::with<sim::System>(system, [&](sim::System &owner) {
    if (description == nullptr || dsp == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto *made = sim::makeDsp(&owner);
    made->description = *description;
    *dsp = sim::handleOf<FMOD_DSP>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_CreateDSPByType(FMOD_SYSTEM *system, FMOD_DSP_TYPE type,
                                               FMOD_DSP **dsp) {
  SIM_ENTER(system, type, dsp);
  return sim::with<sim::System>(system, [&](sim::System &owner) {
    if (dsp == nullptr || type <= FMOD_DSP_TYPE_UNKNOWN || type >= FMOD_DSP_TYPE_MAX) {
      return FMOD_ERR_INVALID_PARAM;
    }
    auto *made = sim::makeDsp(&owner);
    made->type = type;
    for (const FMOD_DSP_PARAMETER_DESC &parameter : sim::builtInParameters(type)) {
      sim::DspParameterValue value;
      if (parameter.type == FMOD_DSP_PARAMETER_TYPE_FLOAT) {
        value.number = parameter.floatdesc.defaultval;
      }
      if (parameter.type == FMOD_DSP_PARAMETER_TYPE_INT) {
        value.integer = parameter.intdesc.defaultval;
      }
      if (parameter.type == FMOD_DSP_PARAMETER_TYPE_BOOL)
        value.flag = parameter.booldesc.defaultval;
      made->parameterValues.push_back(value);
    }
    *dsp = sim::handleOf<FMOD_DSP>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_Release(FMOD_DSP *dsp) {
  SIM_ENTER(dsp);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    if (object.owner != nullptr) return FMOD_ERR_DSP_INUSE;
    for (auto *connection : std::vector(object.inputs)) sim::disconnect(connection);
    for (auto *connection : std::vector(object.outputs)) sim::disconnect(connection);
    sim::retire(&object);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetSystemObject(FMOD_DSP *dsp, FMOD_SYSTEM **system) {
  SIM_ENTER(dsp, system);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(system, sim::handleOf<FMOD_SYSTEM>(object.system));
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetBypass(FMOD_DSP *dsp, FMOD_BOOL bypass) {
  SIM_ENTER(dsp, bypass);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { object.bypass = bypass != 0; });
}

FMOD_RESULT F_CALL FMOD_DSP_GetBypass(FMOD_DSP *dsp, FMOD_BOOL *bypass) {
  SIM_ENTER(dsp, bypass);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { return sim::answer(bypass, object.bypass); });
}

FMOD_RESULT F_CALL FMOD_DSP_SetActive(FMOD_DSP *dsp, FMOD_BOOL active) {
  SIM_ENTER(dsp, active);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { object.active = active != 0; });
}

FMOD_RESULT F_CALL FMOD_DSP_GetActive(FMOD_DSP *dsp, FMOD_BOOL *active) {
  SIM_ENTER(dsp, active);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { return sim::answer(active, object.active); });
}

FMOD_RESULT F_CALL FMOD_DSP_GetIdle(FMOD_DSP *dsp, FMOD_BOOL *idle) {
  SIM_ENTER(dsp, idle);
  // A unit idles while it is inactive or nothing feeds it.
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(idle, !object.active || (object.owner == nullptr && object.inputs.empty()));
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetWetDryMix(FMOD_DSP *dsp, float prewet, float postwet, float dry) {
  SIM_ENTER(dsp, prewet, postwet, dry);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    object.preWet = prewet;
    object.postWet = postwet;
    object.dry = dry;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetWetDryMix(FMOD_DSP *dsp, float *prewet, float *postwet, float *dry) {
  SIM_ENTER(dsp, prewet, postwet, dry);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(prewet, object.preWet, postwet, object.postWet, dry, object.dry);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK channelmask,
                                             int numchannels, FMOD_SPEAKERMODE source_speakermode) {
  SIM_ENTER(dsp, channelmask, numchannels, source_speakermode);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    if (numchannels < 0 || numchannels > 32 || source_speakermode < FMOD_SPEAKERMODE_DEFAULT ||
        source_speakermode >= FMOD_SPEAKERMODE_MAX) {
      return FMOD_ERR_INVALID_PARAM;
    }
    object.channelMask = channelmask;
    object.numChannels = numchannels;
    object.sourceSpeakerMode = source_speakermode;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK *channelmask,
                                             int *numchannels,
                                             FMOD_SPEAKERMODE *source_speakermode) {
  SIM_ENTER(dsp, channelmask, numchannels, source_speakermode);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(channelmask, object.channelMask, numchannels, object.numChannels,
                       source_speakermode, object.sourceSpeakerMode);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetOutputChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK inmask,
                                                   int inchannels, FMOD_SPEAKERMODE inspeakermode,
                                                   FMOD_CHANNELMASK *outmask, int *outchannels,
                                                   FMOD_SPEAKERMODE *outspeakermode) {
  SIM_ENTER(dsp, inmask, inchannels, inspeakermode, outmask, outchannels, outspeakermode);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    // A unit with a channel format of its own turns any input into it; others pass it on.
    const bool fixed = object.numChannels != 0;
    return sim::answer(outmask, fixed ? object.channelMask : inmask, outchannels,
                       fixed ? object.numChannels : inchannels, outspeakermode,
                       fixed ? object.sourceSpeakerMode : inspeakermode);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_Reset(FMOD_DSP *dsp) {
  SIM_ENTER(dsp);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    FMOD_DSP_RESET_CALLBACK reset = object.description.reset;
    if (reset == nullptr) return FMOD_OK;
    simLock.unlock();  // the plug-in may call FMOD
    return reset(&object.state);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_ShowConfigDialog(FMOD_DSP *dsp, void *hwnd, FMOD_BOOL show) {
  SIM_ENTER(dsp, hwnd, show);
  // No simulated unit has a configuration dialog.
  return sim::with<Dsp>(dsp, [&](Dsp &) { return FMOD_ERR_UNSUPPORTED; });
}

FMOD_RESULT F_CALL FMOD_DSP_GetInfo(FMOD_DSP *dsp, char *name, unsigned int *version, int *channels,
                                    int *configwidth, int *configheight) {
  SIM_ENTER(dsp, name, version, channels, configwidth, configheight);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    const bool plugin = sim::isPlugin(object);
    if (name != nullptr) {
      // FMOD's DSP names are 32 bytes, not always terminated.
      std::memset(name, 0, sizeof object.description.name);
      if (plugin) {
        std::memcpy(name, object.description.name, sizeof object.description.name);
      } else {
        std::strncpy(name, sim::builtInName(object.type), sizeof object.description.name);
      }
    }
    sim::answer(version, plugin ? object.description.version : sim::kBuiltInVersion, channels,
                object.numChannels, configwidth, 0, configheight, 0);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetType(FMOD_DSP *dsp, FMOD_DSP_TYPE *type) {
  SIM_ENTER(dsp, type);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { return sim::answer(type, object.type); });
}

FMOD_RESULT F_CALL FMOD_DSP_SetMeteringEnabled(FMOD_DSP *dsp, FMOD_BOOL inputEnabled,
                                               FMOD_BOOL outputEnabled) {
  SIM_ENTER(dsp, inputEnabled, outputEnabled);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    object.meteringInput = inputEnabled != 0;
    object.meteringOutput = outputEnabled != 0;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetMeteringEnabled(FMOD_DSP *dsp, FMOD_BOOL *inputEnabled,
                                               FMOD_BOOL *outputEnabled) {
  SIM_ENTER(dsp, inputEnabled, outputEnabled);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(inputEnabled, object.meteringInput, outputEnabled, object.meteringOutput);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetMeteringInfo(FMOD_DSP *dsp, FMOD_DSP_METERING_INFO *inputInfo,
                                            FMOD_DSP_METERING_INFO *outputInfo) {
  SIM_ENTER(dsp, inputInfo, outputInfo);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    if ((inputInfo != nullptr && !object.meteringInput) ||
        (outputInfo != nullptr && !object.meteringOutput)) {
      return FMOD_ERR_BADCOMMAND;  // metering that was not switched on
    }
    // The simulation does not measure levels: it reports silence in the unit's format.
    FMOD_DSP_METERING_INFO silence{};
    silence.numchannels = static_cast<short>(object.numChannels);
    return sim::answer(inputInfo, silence, outputInfo, silence);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetUserData(FMOD_DSP *dsp, void *userdata) {
  SIM_ENTER(dsp, userdata);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_DSP_GetUserData(FMOD_DSP *dsp, void **userdata) {
  SIM_ENTER(dsp, userdata);
  return sim::with<Dsp>(dsp, [&](Dsp &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
