// FMOD's parameter description and metering structures, which the bridge only passes by
// address: the simulation fills them, so it completes their declarations here (layouts of FMOD
// 2.01, checked against FMOD's published sizes). Also the parameters of the built-in DSP types
// the simulation knows.
#pragma once

#include <vector>

#include "core/core_objects.h"

typedef enum FMOD_DSP_PARAMETER_TYPE {
  FMOD_DSP_PARAMETER_TYPE_FLOAT,
  FMOD_DSP_PARAMETER_TYPE_INT,
  FMOD_DSP_PARAMETER_TYPE_BOOL,
  FMOD_DSP_PARAMETER_TYPE_DATA,
  FMOD_DSP_PARAMETER_TYPE_MAX,
  FMOD_DSP_PARAMETER_TYPE_FORCEINT = 65536
} FMOD_DSP_PARAMETER_TYPE;

struct FMOD_DSP_PARAMETER_FLOAT_MAPPING_PIECEWISE_LINEAR {
  int numpoints;
  float *pointparamvalues;
  float *pointpositions;
};

struct FMOD_DSP_PARAMETER_FLOAT_MAPPING {
  int type;  // FMOD_DSP_PARAMETER_FLOAT_MAPPING_TYPE
  FMOD_DSP_PARAMETER_FLOAT_MAPPING_PIECEWISE_LINEAR piecewiselinear;
};

struct FMOD_DSP_PARAMETER_DESC_FLOAT {
  float min;
  float max;
  float defaultval;
  FMOD_DSP_PARAMETER_FLOAT_MAPPING mapping;
};

struct FMOD_DSP_PARAMETER_DESC_INT {
  int min;
  int max;
  int defaultval;
  FMOD_BOOL goestoinf;
  const char *const *valuenames;
};

struct FMOD_DSP_PARAMETER_DESC_BOOL {
  FMOD_BOOL defaultval;
  const char *const *valuenames;
};

struct FMOD_DSP_PARAMETER_DESC_DATA {
  int datatype;
};

struct FMOD_DSP_PARAMETER_DESC {
  FMOD_DSP_PARAMETER_TYPE type;
  char name[16];
  char label[16];
  const char *description;
  union {
    FMOD_DSP_PARAMETER_DESC_FLOAT floatdesc;
    FMOD_DSP_PARAMETER_DESC_INT intdesc;
    FMOD_DSP_PARAMETER_DESC_BOOL booldesc;
    FMOD_DSP_PARAMETER_DESC_DATA datadesc;
  };
};
static_assert(sizeof(FMOD_DSP_PARAMETER_DESC) == (sizeof(void *) == 8 ? 96 : 68));

struct FMOD_DSP_METERING_INFO {
  int numsamples;
  float peaklevel[32];
  float rmslevel[32];
  short numchannels;
};

namespace sim {

// The parameters of a built-in DSP type, in index order (none for a type the simulation does
// not describe).
const std::vector<FMOD_DSP_PARAMETER_DESC> &builtInParameters(FMOD_DSP_TYPE type);

// FMOD's name for a built-in DSP type.
const char *builtInName(FMOD_DSP_TYPE type);

// A DSP made from a description (a plug-in) rather than by type: its parameters are the
// description's and its callbacks hold their values.
inline bool isPlugin(const Dsp &dsp) { return dsp.type == FMOD_DSP_TYPE_UNKNOWN; }

// Parameter `index` of the DSP, or null when it has none at that index.
const FMOD_DSP_PARAMETER_DESC *parameterOf(const Dsp &dsp, int index);
int parameterCount(const Dsp &dsp);

}  // namespace sim
