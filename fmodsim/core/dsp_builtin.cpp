#include <cstring>

#include "core/dsp_parameters.h"

namespace sim {
namespace {

// FMOD_DSP_TYPE values the simulation describes beyond those the bridge names.
constexpr int kOscillator = FMOD_DSP_TYPE_OSCILLATOR;
constexpr int kFader = 7;
constexpr int kCompressor = 18;
constexpr int kSidechainData = -3;  // FMOD_DSP_PARAMETER_DATA_TYPE_SIDECHAIN

FMOD_DSP_PARAMETER_DESC named(FMOD_DSP_PARAMETER_TYPE type, const char *name, const char *label) {
  FMOD_DSP_PARAMETER_DESC desc{};
  desc.type = type;
  std::strncpy(desc.name, name, sizeof desc.name - 1);
  std::strncpy(desc.label, label, sizeof desc.label - 1);
  desc.description = name;
  return desc;
}

FMOD_DSP_PARAMETER_DESC number(const char *name, const char *label, float min, float max,
                               float defaultValue) {
  FMOD_DSP_PARAMETER_DESC desc = named(FMOD_DSP_PARAMETER_TYPE_FLOAT, name, label);
  desc.floatdesc.min = min;
  desc.floatdesc.max = max;
  desc.floatdesc.defaultval = defaultValue;
  return desc;
}

FMOD_DSP_PARAMETER_DESC integer(const char *name, int min, int max, int defaultValue) {
  FMOD_DSP_PARAMETER_DESC desc = named(FMOD_DSP_PARAMETER_TYPE_INT, name, "");
  desc.intdesc.min = min;
  desc.intdesc.max = max;
  desc.intdesc.defaultval = defaultValue;
  return desc;
}

FMOD_DSP_PARAMETER_DESC flag(const char *name, bool defaultValue) {
  FMOD_DSP_PARAMETER_DESC desc = named(FMOD_DSP_PARAMETER_TYPE_BOOL, name, "");
  desc.booldesc.defaultval = defaultValue ? 1 : 0;
  return desc;
}

FMOD_DSP_PARAMETER_DESC data(const char *name, int dataType) {
  FMOD_DSP_PARAMETER_DESC desc = named(FMOD_DSP_PARAMETER_TYPE_DATA, name, "");
  desc.datadesc.datatype = dataType;
  return desc;
}

}  // namespace

const std::vector<FMOD_DSP_PARAMETER_DESC> &builtInParameters(FMOD_DSP_TYPE type) {
  static const std::vector<FMOD_DSP_PARAMETER_DESC> none;
  static const std::vector<FMOD_DSP_PARAMETER_DESC> filter = {
      number("Cutoff freq", "Hz", 10.0f, 22000.0f, 5000.0f),
      number("Resonance", "", 1.0f, 10.0f, 1.0f)};
  static const std::vector<FMOD_DSP_PARAMETER_DESC> echo = {
      number("Delay", "ms", 1.0f, 5000.0f, 500.0f), number("Feedback", "%", 0.0f, 100.0f, 50.0f),
      number("Dry Level", "dB", -80.0f, 10.0f, 0.0f),
      number("Wet Level", "dB", -80.0f, 10.0f, 0.0f)};
  static const std::vector<FMOD_DSP_PARAMETER_DESC> oscillator = {
      integer("Type", 0, 5, 0), number("Rate", "Hz", 0.0f, 22000.0f, 220.0f)};
  static const std::vector<FMOD_DSP_PARAMETER_DESC> fader = {
      number("Gain", "dB", -80.0f, 10.0f, 0.0f)};
  static const std::vector<FMOD_DSP_PARAMETER_DESC> compressor = {
      number("Threshold", "dB", -60.0f, 0.0f, 0.0f),
      number("Ratio", "", 1.0f, 50.0f, 2.5f),
      number("Attack", "ms", 0.1f, 500.0f, 20.0f),
      number("Release", "ms", 10.0f, 5000.0f, 100.0f),
      number("Make up gain", "dB", 0.0f, 30.0f, 0.0f),
      data("Side chain", kSidechainData),
      flag("Linked", true)};
  switch (static_cast<int>(type)) {
    case FMOD_DSP_TYPE_LOWPASS:
    case FMOD_DSP_TYPE_HIGHPASS:
      return filter;
    case FMOD_DSP_TYPE_ECHO:
      return echo;
    case kOscillator:
      return oscillator;
    case kFader:
      return fader;
    case kCompressor:
      return compressor;
    default:
      return none;
  }
}

const char *builtInName(FMOD_DSP_TYPE type) {
  switch (static_cast<int>(type)) {
    case FMOD_DSP_TYPE_MIXER:
      return "FMOD Mixer";
    case kOscillator:
      return "FMOD Oscillator";
    case FMOD_DSP_TYPE_LOWPASS:
      return "FMOD Lowpass";
    case FMOD_DSP_TYPE_HIGHPASS:
      return "FMOD Highpass";
    case FMOD_DSP_TYPE_ECHO:
      return "FMOD Echo";
    case kFader:
      return "FMOD Fader";
    case kCompressor:
      return "FMOD Compressor";
    default:
      return "FMOD DSP";
  }
}

int parameterCount(const Dsp &dsp) {
  return isPlugin(dsp) ? dsp.description.numparameters
                       : static_cast<int>(builtInParameters(dsp.type).size());
}

const FMOD_DSP_PARAMETER_DESC *parameterOf(const Dsp &dsp, int index) {
  if (index < 0 || index >= parameterCount(dsp)) return nullptr;
  if (isPlugin(dsp)) {
    return dsp.description.paramdesc != nullptr ? dsp.description.paramdesc[index] : nullptr;
  }
  return &builtInParameters(dsp.type)[static_cast<size_t>(index)];
}

}  // namespace sim
