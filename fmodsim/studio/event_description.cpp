// Event descriptions: identity, path, length, cue, parameters, sample data and instances.
#include <cstring>

#include "access.h"
#include "sim.h"
#include "studio/studio_objects.h"

using sim::EventDescription;

extern "C" {

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_CreateInstance(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_STUDIO_EVENTINSTANCE **instance) {
  SIM_ENTER(eventdescription, instance);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    if (instance == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto *made = sim::create<sim::EventInstance>();
    made->description = &description;
    for (const sim::ParameterDefinition &parameter : description.parameters) {
      made->parameters.push_back({parameter.defaultValue, parameter.defaultValue, false});
    }
    description.instances.push_back(made);
    *instance = sim::handleOf<FMOD_STUDIO_EVENTINSTANCE>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL
FMOD_Studio_EventDescription_LoadSampleData(FMOD_STUDIO_EVENTDESCRIPTION *eventdescription) {
  SIM_ENTER(eventdescription);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    description.sampleDataLoaded = true;
  });
}

FMOD_RESULT F_CALL
FMOD_Studio_EventDescription_GetID(FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_GUID *id) {
  SIM_ENTER(eventdescription, id);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    return sim::answer(id, description.id);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetLength(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int *length) {
  SIM_ENTER(eventdescription, length);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    return sim::answer(length, description.length);
  });
}

// The path and its terminator, cut to fit: FMOD_ERR_TRUNCATED when it does not.
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetPath(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, char *path, int size, int *retrieved) {
  SIM_ENTER(eventdescription, path, size, retrieved);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    if (size < 0 || (path == nullptr && size > 0)) return FMOD_ERR_INVALID_PARAM;
    const size_t needed = description.path.size() + 1;
    if (retrieved != nullptr) *retrieved = static_cast<int>(needed);
    if (path == nullptr) return FMOD_OK;
    const size_t copied = std::min(needed - 1, static_cast<size_t>(size > 0 ? size - 1 : 0));
    if (size > 0) {
      std::memcpy(path, description.path.data(), copied);
      path[copied] = '\0';
    }
    return needed <= static_cast<size_t>(size) ? FMOD_OK : FMOD_ERR_TRUNCATED;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_HasCue(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_BOOL *cue) {
  SIM_ENTER(eventdescription, cue);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    return sim::answer(cue, description.cue >= 0);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetInstanceCount(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int *count) {
  SIM_ENTER(eventdescription, count);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    return sim::answer(count, static_cast<int>(description.instances.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetInstanceList(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_STUDIO_EVENTINSTANCE **array, int capacity,
    int *count) {
  SIM_ENTER(eventdescription, array, capacity, count);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    return sim::listHandles(description.instances, array, capacity, count);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetParameterDescriptionCount(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int *count) {
  SIM_ENTER(eventdescription, count);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    return sim::answer(count, static_cast<int>(description.parameters.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int index,
    FMOD_STUDIO_PARAMETER_DESCRIPTION *parameter) {
  SIM_ENTER(eventdescription, index, parameter);
  return sim::with<EventDescription>(eventdescription, [&](EventDescription &description) {
    if (parameter == nullptr || index < 0 ||
        index >= static_cast<int>(description.parameters.size())) {
      return FMOD_ERR_INVALID_PARAM;
    }
    *parameter = description.parameters[static_cast<size_t>(index)].description();
    return FMOD_OK;
  });
}

}  // extern "C"
