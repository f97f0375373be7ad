// Event instances: playback state, timeline, pause, volume, properties, parameters, 3D
// attributes, user data and callbacks; and Studio's tick, which plays them one millisecond at a
// time and queues their callbacks.
#include <cmath>

#include "access.h"
#include "sim.h"
#include "studio/studio_objects.h"
#include "studio/studio_thread.h"

namespace sim {
namespace {

// What the buses an event plays through do to it: the product of their volumes (0 when one is
// muted), and whether one of them is paused.
struct BusEffect {
  float gain = 1.0f;
  bool paused = false;
};

BusEffect busEffect(const EventDescription &description) {
  BusEffect effect;
  if (description.system == nullptr) return effect;
  for (const Bus *bus : description.system->buses) {
    if (!bus->contains(description.busPath)) continue;
    effect.gain *= bus->mute ? 0.0f : bus->volume;
    effect.paused = effect.paused || bus->paused;
  }
  return effect;
}

void stopNow(EventInstance &instance) {
  instance.state = FMOD_STUDIO_PLAYBACK_STOPPED;
  instance.position = 0;
  instance.fadeRemaining = 0;
  queueEventCallback(instance, FMOD_STUDIO_EVENT_CALLBACK_STOPPED);
}

// One millisecond of timeline: the markers at the current position are passed, and the event
// ends when the timeline runs out.
void advanceTimeline(EventInstance &instance) {
  const EventDescription &description = *instance.description;
  for (const TimelineMarker &marker : description.markers) {
    if (marker.position == instance.position) {
      queueEventCallback(instance, FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER, &marker);
    }
  }
  ++instance.position;
  if (description.length > 0 && instance.position >= description.length) stopNow(instance);
}

void applyStart(EventInstance &instance) {
  instance.startPending = false;
  instance.cueTriggered = false;
  instance.fadeRemaining = 0;
  if (instance.state == FMOD_STUDIO_PLAYBACK_STARTING ||
      instance.state == FMOD_STUDIO_PLAYBACK_STOPPED) {
    queueEventCallback(instance, FMOD_STUDIO_EVENT_CALLBACK_STARTING);
    instance.state = FMOD_STUDIO_PLAYBACK_PLAYING;
    queueEventCallback(instance, FMOD_STUDIO_EVENT_CALLBACK_STARTED);
  } else {
    instance.position = 0;
    instance.state = FMOD_STUDIO_PLAYBACK_PLAYING;
    queueEventCallback(instance, FMOD_STUDIO_EVENT_CALLBACK_RESTARTED);
  }
}

void applyStop(EventInstance &instance) {
  instance.stopPending = false;
  if (instance.state == FMOD_STUDIO_PLAYBACK_STOPPED) return;
  if (instance.stopMode == FMOD_STUDIO_STOP_IMMEDIATE || instance.description->fadeOut == 0) {
    stopNow(instance);
  } else if (instance.state != FMOD_STUDIO_PLAYBACK_STOPPING) {
    instance.state = FMOD_STUDIO_PLAYBACK_STOPPING;
    instance.fadeRemaining = instance.description->fadeOut;
  }
}

// True when the instance is destroyed by this tick.
bool tickInstance(EventInstance &instance) {
  const EventDescription &description = *instance.description;
  for (size_t i = 0; i < description.parameters.size(); ++i) {
    seekParameter(description.parameters[i], instance.parameters[i]);
  }
  // Commands take effect at the start of the tick, which then plays its millisecond.
  if (instance.startPending) applyStart(instance);
  if (instance.stopPending) applyStop(instance);
  if (!instance.paused && !busEffect(description).paused) {
    switch (instance.state) {
      case FMOD_STUDIO_PLAYBACK_PLAYING:
        if (description.cue >= 0 && !instance.cueTriggered &&
            instance.position == description.cue) {
          instance.state = FMOD_STUDIO_PLAYBACK_SUSTAINING;
        } else {
          advanceTimeline(instance);
        }
        break;
      case FMOD_STUDIO_PLAYBACK_SUSTAINING:
        if (instance.cueTriggered) {
          instance.state = FMOD_STUDIO_PLAYBACK_PLAYING;
          advanceTimeline(instance);
        }
        break;
      case FMOD_STUDIO_PLAYBACK_STOPPING:
        if (--instance.fadeRemaining <= 0) {
          stopNow(instance);
        } else {
          advanceTimeline(instance);
        }
        break;
      default:
        break;
    }
  }
  if (!instance.released || instance.state != FMOD_STUDIO_PLAYBACK_STOPPED) return false;
  instance.destroying = true;
  queueEventCallback(instance, FMOD_STUDIO_EVENT_CALLBACK_DESTROYED);
  queueRetirement(instance);
  return true;
}

[[maybe_unused]] const bool installed = [] {
  onAdvance(kStudioOrder, [](long long) {
    {
      std::lock_guard lock(stateMutex());
      studioTick();
    }
    startStudioThreadIfNeeded();
  });
  return true;
}();

template <class Key>
FMOD_RESULT setInstanceParameter(EventInstance &instance, Key key, float value,
                                 FMOD_BOOL ignoreSeekSpeed) {
  if (instance.description == nullptr) return FMOD_ERR_EVENT_NOTFOUND;
  return setParameterOf(instance.description->parameters, instance.parameters, key, value,
                        ignoreSeekSpeed);
}

}  // namespace

void studioTick() {
  for (StudioSystem *system : studioSystems()) {
    for (size_t i = 0; i < system->globalParameters.size(); ++i) {
      seekParameter(system->globalParameters[i], system->globalValues[i]);
    }
    for (Bank *bank : system->banks) {
      for (EventDescription *description : bank->events) {
        auto &instances = description->instances;
        std::erase_if(instances, [](EventInstance *instance) { return tickInstance(*instance); });
      }
    }
  }
}

}  // namespace sim

using sim::EventInstance;

extern "C" {

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Start(FMOD_STUDIO_EVENTINSTANCE *eventinstance) {
  SIM_ENTER(eventinstance);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    instance.startPending = true;
    instance.stopPending = false;
    if (instance.state == FMOD_STUDIO_PLAYBACK_STOPPED) {
      instance.state = FMOD_STUDIO_PLAYBACK_STARTING;
    }
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Stop(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                  FMOD_STUDIO_STOP_MODE mode) {
  SIM_ENTER(eventinstance, mode);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (mode != FMOD_STUDIO_STOP_ALLOWFADEOUT && mode != FMOD_STUDIO_STOP_IMMEDIATE) {
      return FMOD_ERR_INVALID_PARAM;
    }
    instance.stopPending = true;
    instance.stopMode = mode;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Release(FMOD_STUDIO_EVENTINSTANCE *eventinstance) {
  SIM_ENTER(eventinstance);
  return sim::withInstance(eventinstance,
                           [&](EventInstance &instance) { instance.released = true; });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Set3DAttributes(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_3D_ATTRIBUTES *attributes) {
  SIM_ENTER(eventinstance, attributes);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (attributes == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (!sim::finiteAttributes(*attributes)) return FMOD_ERR_INVALID_VECTOR;
    instance.attributes = *attributes;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetPlaybackState(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_STUDIO_PLAYBACK_STATE *state) {
  SIM_ENTER(eventinstance, state);
  return sim::withInstance(
      eventinstance, [&](EventInstance &instance) { return sim::answer(state, instance.state); });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetTimelinePosition(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, int *position) {
  SIM_ENTER(eventinstance, position);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    return sim::answer(position, instance.position);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetTimelinePosition(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, int position) {
  SIM_ENTER(eventinstance, position);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (position < 0) return FMOD_ERR_INVALID_PARAM;
    const int length = instance.description != nullptr ? instance.description->length : 0;
    instance.position = length > 0 ? std::min(position, length) : position;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetPaused(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       FMOD_BOOL *paused) {
  SIM_ENTER(eventinstance, paused);
  return sim::withInstance(
      eventinstance, [&](EventInstance &instance) { return sim::answer(paused, instance.paused); });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetPaused(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       FMOD_BOOL paused) {
  SIM_ENTER(eventinstance, paused);
  return sim::withInstance(eventinstance,
                           [&](EventInstance &instance) { instance.paused = paused != 0; });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetVolume(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       float *volume, float *finalvolume) {
  SIM_ENTER(eventinstance, volume, finalvolume);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    const float gain =
        instance.description != nullptr ? sim::busEffect(*instance.description).gain : 1.0f;
    sim::answer(volume, instance.volume, finalvolume, instance.volume * gain);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetVolume(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       float volume) {
  SIM_ENTER(eventinstance, volume);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (std::isnan(volume)) return FMOD_ERR_INVALID_FLOAT;
    if (volume < 0.0f) return FMOD_ERR_INVALID_PARAM;
    instance.volume = volume;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetProperty(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                         FMOD_STUDIO_EVENT_PROPERTY index,
                                                         float value) {
  SIM_ENTER(eventinstance, index, value);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (index < 0 || index >= FMOD_STUDIO_EVENT_PROPERTY_MAX) return FMOD_ERR_INVALID_PARAM;
    instance.properties[static_cast<size_t>(index)] = value;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_TriggerCue(FMOD_STUDIO_EVENTINSTANCE *eventinstance) {
  SIM_ENTER(eventinstance);
  return sim::withInstance(eventinstance,
                           [&](EventInstance &instance) { instance.cueTriggered = true; });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetParameterByName(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, const char *name, float *value, float *finalvalue) {
  SIM_ENTER(eventinstance, name, value, finalvalue);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (name == nullptr) return FMOD_ERR_INVALID_PARAM;
    const int index =
        instance.description ? sim::parameterIndex(instance.description->parameters, name) : -1;
    if (index < 0) return FMOD_ERR_EVENT_NOTFOUND;
    const sim::ParameterValue &held = instance.parameters[static_cast<size_t>(index)];
    sim::answer(value, held.value, finalvalue, held.finalValue);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetParameterByName(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, const char *name, float value,
    FMOD_BOOL ignoreseekspeed) {
  SIM_ENTER(eventinstance, name, value, ignoreseekspeed);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    if (name == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::setInstanceParameter(instance, name, value, ignoreseekspeed);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetParameterByID(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_STUDIO_PARAMETER_ID id, float value,
    FMOD_BOOL ignoreseekspeed) {
  SIM_ENTER(eventinstance, id, value, ignoreseekspeed);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    return sim::setInstanceParameter(instance, id, value, ignoreseekspeed);
  });
}

// A destroyed instance's user data is still reachable while its destroy callback runs: these
// two find it whatever Studio is doing with it.
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetUserData(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                         void *userdata) {
  SIM_ENTER(eventinstance, userdata);
  return sim::with<EventInstance>(eventinstance,
                                  [&](EventInstance &instance) { instance.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetUserData(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                         void **userdata) {
  SIM_ENTER(eventinstance, userdata);
  return sim::with<EventInstance>(eventinstance, [&](EventInstance &instance) {
    return sim::answer(userdata, instance.userData);
  });
}

FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetCallback(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_STUDIO_EVENT_CALLBACK callback,
    FMOD_STUDIO_EVENT_CALLBACK_TYPE callbackmask) {
  SIM_ENTER(eventinstance, callback, callbackmask);
  return sim::withInstance(eventinstance, [&](EventInstance &instance) {
    instance.callback = callback;
    instance.callbackMask = callback != nullptr ? callbackmask : 0;
  });
}

}  // extern "C"
