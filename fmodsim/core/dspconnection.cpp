// The DSP graph's edges: a connection carries its input unit's signal into its output unit at
// a mix level, through an optional mix matrix.
#include <algorithm>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::DspConnection, [] { return std::unique_ptr<Object>(new DspConnection); });
  return true;
}();

// True when `upstream` feeds `dsp`, directly or through other units.
bool feeds(const Dsp *upstream, const Dsp *dsp) {
  for (const DspConnection *connection : dsp->inputs) {
    if (connection->input == upstream || feeds(upstream, connection->input)) return true;
  }
  return false;
}

FMOD_RESULT answerConnection(DspConnection *connection, Dsp *unit, FMOD_DSP **dsp,
                             FMOD_DSPCONNECTION **handle) {
  if (dsp == nullptr && handle == nullptr) return FMOD_ERR_INVALID_PARAM;
  if (dsp != nullptr) *dsp = handleOf<FMOD_DSP>(unit);
  if (handle != nullptr) *handle = handleOf<FMOD_DSPCONNECTION>(connection);
  return FMOD_OK;
}

}  // namespace

void disconnect(DspConnection *connection) {
  if (connection->input != nullptr) std::erase(connection->input->outputs, connection);
  if (connection->output != nullptr) std::erase(connection->output->inputs, connection);
  retire(connection);
}

}  // namespace sim

using sim::Dsp;
using sim::DspConnection;
using sim::find;

extern "C" {

FMOD_RESULT F_CALL FMOD_DSP_AddInput(FMOD_DSP *dsp, FMOD_DSP *input,
                                     FMOD_DSPCONNECTION **connection,
                                     FMOD_DSPCONNECTION_TYPE type) {
  SIM_ENTER(dsp, input, connection, type);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    auto *source = find<Dsp>(input);
    if (source == nullptr) return FMOD_ERR_INVALID_HANDLE;
    if (type < FMOD_DSPCONNECTION_TYPE_STANDARD || type >= FMOD_DSPCONNECTION_TYPE_MAX) {
      return FMOD_ERR_INVALID_PARAM;
    }
    if (source == &object || sim::feeds(&object, source)) return FMOD_ERR_DSP_CONNECTION;
    auto *made = sim::create<DspConnection>();
    made->input = source;
    made->output = &object;
    made->type = type;
    object.inputs.push_back(made);
    source->outputs.push_back(made);
    if (connection != nullptr) *connection = sim::handleOf<FMOD_DSPCONNECTION>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_DisconnectFrom(FMOD_DSP *dsp, FMOD_DSP *target,
                                           FMOD_DSPCONNECTION *connection) {
  SIM_ENTER(dsp, target, connection);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    auto *other = find<Dsp>(target);
    if (target != nullptr && other == nullptr) return FMOD_ERR_INVALID_HANDLE;
    auto *only = find<DspConnection>(connection);
    if (connection != nullptr && only == nullptr) return FMOD_ERR_INVALID_HANDLE;
    // No target: every connection of the unit, both ways.
    std::vector<DspConnection *> cut;
    for (auto *edge : object.inputs) {
      if ((other == nullptr || edge->input == other) && (only == nullptr || edge == only)) {
        cut.push_back(edge);
      }
    }
    for (auto *edge : object.outputs) {
      if ((other == nullptr || edge->output == other) && (only == nullptr || edge == only)) {
        cut.push_back(edge);
      }
    }
    if (other != nullptr && cut.empty()) return FMOD_ERR_DSP_NOTFOUND;
    for (auto *edge : cut) sim::disconnect(edge);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_DisconnectAll(FMOD_DSP *dsp, FMOD_BOOL inputs, FMOD_BOOL outputs) {
  SIM_ENTER(dsp, inputs, outputs);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    if (inputs != 0) {
      for (auto *edge : std::vector(object.inputs)) sim::disconnect(edge);
    }
    if (outputs != 0) {
      for (auto *edge : std::vector(object.outputs)) sim::disconnect(edge);
    }
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetNumInputs(FMOD_DSP *dsp, int *numinputs) {
  SIM_ENTER(dsp, numinputs);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(numinputs, static_cast<int>(object.inputs.size()));
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetNumOutputs(FMOD_DSP *dsp, int *numoutputs) {
  SIM_ENTER(dsp, numoutputs);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::answer(numoutputs, static_cast<int>(object.outputs.size()));
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetInput(FMOD_DSP *dsp, int index, FMOD_DSP **input,
                                     FMOD_DSPCONNECTION **inputconnection) {
  SIM_ENTER(dsp, index, input, inputconnection);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    if (index < 0 || static_cast<size_t>(index) >= object.inputs.size()) {
      return FMOD_ERR_INVALID_PARAM;
    }
    DspConnection *edge = object.inputs[index];
    return sim::answerConnection(edge, edge->input, input, inputconnection);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetOutput(FMOD_DSP *dsp, int index, FMOD_DSP **output,
                                      FMOD_DSPCONNECTION **outputconnection) {
  SIM_ENTER(dsp, index, output, outputconnection);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    if (index < 0 || static_cast<size_t>(index) >= object.outputs.size()) {
      return FMOD_ERR_INVALID_PARAM;
    }
    DspConnection *edge = object.outputs[index];
    return sim::answerConnection(edge, edge->output, output, outputconnection);
  });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_GetInput(FMOD_DSPCONNECTION *dspconnection,
                                               FMOD_DSP **input) {
  SIM_ENTER(dspconnection, input);
  return sim::with<DspConnection>(dspconnection, [&](DspConnection &object) {
    return sim::answer(input, sim::handleOf<FMOD_DSP>(object.input));
  });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_GetOutput(FMOD_DSPCONNECTION *dspconnection,
                                                FMOD_DSP **output) {
  SIM_ENTER(dspconnection, output);
  return sim::with<DspConnection>(dspconnection, [&](DspConnection &object) {
    return sim::answer(output, sim::handleOf<FMOD_DSP>(object.output));
  });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_SetMix(FMOD_DSPCONNECTION *dspconnection, float volume) {
  SIM_ENTER(dspconnection, volume);
  return sim::with<DspConnection>(dspconnection,
                                  [&](DspConnection &object) { object.mix = volume; });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_GetMix(FMOD_DSPCONNECTION *dspconnection, float *volume) {
  SIM_ENTER(dspconnection, volume);
  return sim::with<DspConnection>(
      dspconnection, [&](DspConnection &object) { return sim::answer(volume, object.mix); });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_SetMixMatrix(FMOD_DSPCONNECTION *dspconnection, float *matrix,
                                                   int outchannels, int inchannels,
                                                   int inchannel_hop) {
  SIM_ENTER(dspconnection, matrix, outchannels, inchannels, inchannel_hop);
  return sim::with<DspConnection>(dspconnection, [&](DspConnection &object) {
    return sim::setMixMatrix(object.mixMatrix, matrix, outchannels, inchannels, inchannel_hop);
  });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_GetMixMatrix(FMOD_DSPCONNECTION *dspconnection, float *matrix,
                                                   int *outchannels, int *inchannels,
                                                   int inchannel_hop) {
  SIM_ENTER(dspconnection, matrix, outchannels, inchannels, inchannel_hop);
  return sim::with<DspConnection>(dspconnection, [&](DspConnection &object) {
    return sim::answerMixMatrix(object.mixMatrix, matrix, outchannels, inchannels, inchannel_hop);
  });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_GetType(FMOD_DSPCONNECTION *dspconnection,
                                              FMOD_DSPCONNECTION_TYPE *type) {
  SIM_ENTER(dspconnection, type);
  return sim::with<DspConnection>(
      dspconnection, [&](DspConnection &object) { return sim::answer(type, object.type); });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_SetUserData(FMOD_DSPCONNECTION *dspconnection,
                                                  void *userdata) {
  SIM_ENTER(dspconnection, userdata);
  return sim::with<DspConnection>(dspconnection,
                                  [&](DspConnection &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_DSPConnection_GetUserData(FMOD_DSPCONNECTION *dspconnection,
                                                  void **userdata) {
  SIM_ENTER(dspconnection, userdata);
  return sim::with<DspConnection>(
      dspconnection, [&](DspConnection &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
