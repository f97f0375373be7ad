// What Studio's objects share: their factories, bus routing and parameter values.
#include "studio/studio_objects.h"

#include <cmath>

#include "sim.h"

namespace sim {
namespace {

template <class T>
std::unique_ptr<Object> make() {
  return std::make_unique<T>();
}

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::StudioSystem, make<StudioSystem>);
  setFactory(Kind::Bank, make<Bank>);
  setFactory(Kind::Bus, make<Bus>);
  setFactory(Kind::EventDescription, make<EventDescription>);
  setFactory(Kind::EventInstance, make<EventInstance>);
  return true;
}();

}  // namespace

bool Bus::contains(const std::string &eventBus) const {
  if (eventBus == path) return true;
  const std::string prefix = !path.empty() && path.back() == '/' ? path : path + "/";
  return eventBus.compare(0, prefix.size(), prefix) == 0;
}

bool finiteAttributes(const FMOD_3D_ATTRIBUTES &attributes) {
  for (const FMOD_VECTOR &v :
       {attributes.position, attributes.velocity, attributes.forward, attributes.up}) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  }
  return true;
}

FMOD_RESULT setParameter(const ParameterDefinition &definition, ParameterValue &value,
                         float newValue, FMOD_BOOL ignoreSeekSpeed) {
  if (std::isnan(newValue)) return FMOD_ERR_INVALID_FLOAT;
  if ((definition.flags & FMOD_STUDIO_PARAMETER_READONLY) != 0) return FMOD_ERR_INVALID_PARAM;
  value.value = std::fmin(std::fmax(newValue, definition.minimum), definition.maximum);
  value.seeking = definition.seekSpeed > 0.0f && !ignoreSeekSpeed;
  if (!value.seeking) value.finalValue = value.value;
  return FMOD_OK;
}

void seekParameter(const ParameterDefinition &definition, ParameterValue &value) {
  if (!value.seeking) return;
  const float step = definition.seekSpeed / 1000.0f;  // per millisecond
  const float distance = value.value - value.finalValue;
  if (std::fabs(distance) <= step) {
    value.finalValue = value.value;
    value.seeking = false;
  } else {
    value.finalValue += distance > 0 ? step : -step;
  }
}

}  // namespace sim
