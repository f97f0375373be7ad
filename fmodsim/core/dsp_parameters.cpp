// DSP parameters. A built-in unit keeps its parameter values itself; a plug-in's parameters are
// its description's, and FMOD asks its callbacks, without the state lock, as the plug-in may
// call FMOD in turn. Value texts reach the caller cut to the length it gave.
#include "core/dsp_parameters.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

constexpr int kValueTextLength = 32;  // FMOD_DSP_GETPARAM_VALUESTR_LENGTH

// FMOD_OK when the DSP has a parameter of that type at that index.
FMOD_RESULT checkParameter(const Dsp &dsp, int index, FMOD_DSP_PARAMETER_TYPE type) {
  const FMOD_DSP_PARAMETER_DESC *parameter = parameterOf(dsp, index);
  return parameter != nullptr && parameter->type == type ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
}

// `text` is the unit's kValueTextLength bytes, which a plug-in may have left unterminated.
void answerText(char *valuestr, int valuestrlen, const char *text) {
  if (valuestr == nullptr || valuestrlen <= 0) return;
  char terminated[kValueTextLength + 1] = {};
  std::memcpy(terminated, text, strnlen(text, kValueTextLength));
  answerName(valuestr, valuestrlen, terminated);
}

// What differs between parameter types: the description's callbacks, how a built-in unit stores
// a value, and the value's text.
struct FloatParameter {
  using Value = float;
  static constexpr FMOD_DSP_PARAMETER_TYPE kType = FMOD_DSP_PARAMETER_TYPE_FLOAT;
  static auto setter(const FMOD_DSP_DESCRIPTION &plugin) { return plugin.setparameterfloat; }
  static auto getter(const FMOD_DSP_DESCRIPTION &plugin) { return plugin.getparameterfloat; }
  static FMOD_RESULT store(const FMOD_DSP_PARAMETER_DESC &desc, DspParameterValue &stored,
                           Value value) {
    return storeInRange(stored.number, value, desc.floatdesc.min, desc.floatdesc.max);
  }
  static Value load(const DspParameterValue &stored, char *text) {
    std::snprintf(text, kValueTextLength, "%.2f", static_cast<double>(stored.number));
    return stored.number;
  }
};

struct IntParameter {
  using Value = int;
  static constexpr FMOD_DSP_PARAMETER_TYPE kType = FMOD_DSP_PARAMETER_TYPE_INT;
  static auto setter(const FMOD_DSP_DESCRIPTION &plugin) { return plugin.setparameterint; }
  static auto getter(const FMOD_DSP_DESCRIPTION &plugin) { return plugin.getparameterint; }
  static FMOD_RESULT store(const FMOD_DSP_PARAMETER_DESC &desc, DspParameterValue &stored,
                           Value value) {
    return storeInRange(stored.integer, value, desc.intdesc.min, desc.intdesc.max);
  }
  static Value load(const DspParameterValue &stored, char *text) {
    std::snprintf(text, kValueTextLength, "%d", stored.integer);
    return stored.integer;
  }
};

struct BoolParameter {
  using Value = FMOD_BOOL;
  static constexpr FMOD_DSP_PARAMETER_TYPE kType = FMOD_DSP_PARAMETER_TYPE_BOOL;
  static auto setter(const FMOD_DSP_DESCRIPTION &plugin) { return plugin.setparameterbool; }
  static auto getter(const FMOD_DSP_DESCRIPTION &plugin) { return plugin.getparameterbool; }
  static FMOD_RESULT store(const FMOD_DSP_PARAMETER_DESC &, DspParameterValue &stored,
                           Value value) {
    stored.flag = value != 0;
    return FMOD_OK;
  }
  static Value load(const DspParameterValue &stored, char *text) {
    std::strcpy(text, stored.flag ? "On" : "Off");
    return stored.flag ? 1 : 0;
  }
};

template <class Kind>
FMOD_RESULT setParameter(std::unique_lock<std::mutex> &lock, Dsp &dsp, int index,
                         typename Kind::Value value) {
  if (FMOD_RESULT found = checkParameter(dsp, index, Kind::kType); found != FMOD_OK) {
    return found;
  }
  if (isPlugin(dsp)) {
    auto callback = Kind::setter(dsp.description);
    if (callback == nullptr) return FMOD_ERR_UNSUPPORTED;
    lock.unlock();  // the plug-in may call FMOD
    return callback(&dsp.state, index, value);
  }
  return Kind::store(*parameterOf(dsp, index), dsp.parameterValues[index], value);
}

template <class Kind>
FMOD_RESULT getParameter(std::unique_lock<std::mutex> &lock, Dsp &dsp, int index,
                         typename Kind::Value *value, char *valuestr, int valuestrlen) {
  if (FMOD_RESULT found = checkParameter(dsp, index, Kind::kType); found != FMOD_OK) {
    return found;
  }
  typename Kind::Value fetched{};
  char text[kValueTextLength] = {};
  if (isPlugin(dsp)) {
    auto callback = Kind::getter(dsp.description);
    if (callback == nullptr) return FMOD_ERR_UNSUPPORTED;
    lock.unlock();  // the plug-in may call FMOD
    if (FMOD_RESULT result = callback(&dsp.state, index, &fetched, text); result != FMOD_OK) {
      return result;
    }
  } else {
    fetched = Kind::load(dsp.parameterValues[index], text);
  }
  if (value != nullptr) *value = fetched;
  answerText(valuestr, valuestrlen, text);
  return FMOD_OK;
}

}  // namespace
}  // namespace sim

using sim::Dsp;

extern "C" {

FMOD_RESULT F_CALL FMOD_DSP_GetNumParameters(FMOD_DSP *dsp, int *numparams) {
  SIM_ENTER(dsp, numparams);
  return sim::with<Dsp>(
      dsp, [&](Dsp &object) { return sim::answer(numparams, sim::parameterCount(object)); });
}

FMOD_RESULT F_CALL FMOD_DSP_GetParameterInfo(FMOD_DSP *dsp, int index,
                                             FMOD_DSP_PARAMETER_DESC **desc) {
  SIM_ENTER(dsp, index, desc);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    const FMOD_DSP_PARAMETER_DESC *parameter = sim::parameterOf(object, index);
    if (parameter == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(desc, const_cast<FMOD_DSP_PARAMETER_DESC *>(parameter));
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetDataParameterIndex(FMOD_DSP *dsp, int datatype, int *index) {
  SIM_ENTER(dsp, datatype, index);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    for (int i = 0; i < sim::parameterCount(object); ++i) {
      const FMOD_DSP_PARAMETER_DESC *parameter = sim::parameterOf(object, i);
      if (parameter != nullptr && parameter->type == FMOD_DSP_PARAMETER_TYPE_DATA &&
          parameter->datadesc.datatype == datatype) {
        return sim::answer(index, i);
      }
    }
    return FMOD_ERR_INVALID_PARAM;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetParameterFloat(FMOD_DSP *dsp, int index, float value) {
  SIM_ENTER(dsp, index, value);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::setParameter<sim::FloatParameter>(simLock, object, index, value);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetParameterInt(FMOD_DSP *dsp, int index, int value) {
  SIM_ENTER(dsp, index, value);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::setParameter<sim::IntParameter>(simLock, object, index, value);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetParameterBool(FMOD_DSP *dsp, int index, FMOD_BOOL value) {
  SIM_ENTER(dsp, index, value);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::setParameter<sim::BoolParameter>(simLock, object, index, value);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_SetParameterData(FMOD_DSP *dsp, int index, void *data,
                                             unsigned int length) {
  SIM_ENTER(dsp, index, data, length);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    const FMOD_RESULT found = sim::checkParameter(object, index, FMOD_DSP_PARAMETER_TYPE_DATA);
    if (found != FMOD_OK) return found;
    if (sim::isPlugin(object)) {
      auto callback = object.description.setparameterdata;
      if (callback == nullptr) return FMOD_ERR_UNSUPPORTED;
      simLock.unlock();  // the plug-in may call FMOD
      return callback(&object.state, index, data, length);
    }
    if (data == nullptr && length != 0) return FMOD_ERR_INVALID_PARAM;
    const auto *bytes = static_cast<const unsigned char *>(data);
    object.parameterValues[index].data.assign(bytes, bytes + length);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetParameterFloat(FMOD_DSP *dsp, int index, float *value,
                                              char *valuestr, int valuestrlen) {
  SIM_ENTER(dsp, index, value, valuestr, valuestrlen);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::getParameter<sim::FloatParameter>(simLock, object, index, value, valuestr,
                                                  valuestrlen);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetParameterInt(FMOD_DSP *dsp, int index, int *value, char *valuestr,
                                            int valuestrlen) {
  SIM_ENTER(dsp, index, value, valuestr, valuestrlen);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::getParameter<sim::IntParameter>(simLock, object, index, value, valuestr,
                                                valuestrlen);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetParameterBool(FMOD_DSP *dsp, int index, FMOD_BOOL *value,
                                             char *valuestr, int valuestrlen) {
  SIM_ENTER(dsp, index, value, valuestr, valuestrlen);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    return sim::getParameter<sim::BoolParameter>(simLock, object, index, value, valuestr,
                                                 valuestrlen);
  });
}

FMOD_RESULT F_CALL FMOD_DSP_GetParameterData(FMOD_DSP *dsp, int index, void **data,
                                             unsigned int *length, char *valuestr,
                                             int valuestrlen) {
  SIM_ENTER(dsp, index, data, length, valuestr, valuestrlen);
  return sim::with<Dsp>(dsp, [&](Dsp &object) {
    const FMOD_RESULT found = sim::checkParameter(object, index, FMOD_DSP_PARAMETER_TYPE_DATA);
    if (found != FMOD_OK) return found;
    void *bytes = nullptr;
    unsigned int size = 0;
    char text[sim::kValueTextLength] = {};
    if (sim::isPlugin(object)) {
      auto callback = object.description.getparameterdata;
      if (callback == nullptr) return FMOD_ERR_UNSUPPORTED;
      simLock.unlock();  // the plug-in may call FMOD
      if (FMOD_RESULT result = callback(&object.state, index, &bytes, &size, text);
          result != FMOD_OK) {
        return result;
      }
    } else {
      // The unit's own copy: valid until the parameter is set again.
      auto &stored = object.parameterValues[index].data;
      bytes = stored.data();
      size = static_cast<unsigned int>(stored.size());
    }
    sim::answer(data, bytes, length, size);
    sim::answerText(valuestr, valuestrlen, text);
    return FMOD_OK;
  });
}

}  // extern "C"
