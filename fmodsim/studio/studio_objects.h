// The simulated FMOD Studio objects. Banks, buses and event descriptions come from bank files
// (studio/bank_loader.cpp) and live until reset; instances are made by createInstance and
// retired once FMOD has destroyed them. Every field is read and written under the state lock.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "access.h"
#include "core/core_objects.h"
#include "fmod_studio.h"

namespace sim {

struct Bank;
struct Bus;
struct EventDescription;
struct EventInstance;

// A parameter as a bank declares it.
struct ParameterDefinition {
  std::string name;
  FMOD_STUDIO_PARAMETER_ID id{};
  float minimum = 0.0f;
  float maximum = 1.0f;
  float defaultValue = 0.0f;
  FMOD_STUDIO_PARAMETER_TYPE type = FMOD_STUDIO_PARAMETER_GAME_CONTROLLED;
  FMOD_STUDIO_PARAMETER_FLAGS flags = 0;
  float seekSpeed = 0.0f;  // units per second the final value moves; 0: at once

  FMOD_STUDIO_PARAMETER_DESCRIPTION description() const {
    return {name.c_str(), id, minimum, maximum, defaultValue, type, flags};
  }
};

// What a parameter holds: the value set through the API and the value the event uses, which
// follows it at the parameter's seek speed.
struct ParameterValue {
  float value = 0.0f;
  float finalValue = 0.0f;
  bool seeking = false;
};

struct TimelineMarker {
  std::string name;
  int position = 0;  // milliseconds
};

struct StudioSystem : Object {
  static constexpr Kind kKind = Kind::StudioSystem;
  StudioSystem() : Object(kKind) {}

  System *core = nullptr;  // made with the Studio system, owned by it
  bool initialized = false;
  std::vector<Bank *> banks;
  std::vector<Bus *> buses;
  // A deque: descriptions handed out point into the names, which must not move as banks load.
  std::deque<ParameterDefinition> globalParameters;
  std::deque<ParameterValue> globalValues;  // one per global parameter
  int numListeners = 1;
  std::array<FMOD_3D_ATTRIBUTES, 8> listeners{};
};

struct Bank : Object {
  static constexpr Kind kKind = Kind::Bank;
  Bank() : Object(kKind) {}

  StudioSystem *system = nullptr;
  std::string name;
  std::vector<EventDescription *> events;
  bool sampleDataLoaded = false;
};

struct Bus : Object {
  static constexpr Kind kKind = Kind::Bus;
  Bus() : Object(kKind) {}

  std::string path;
  float volume = 1.0f;
  bool mute = false;
  bool paused = false;

  // Whether an event routed to `eventBus` plays through this bus ("bus:/" holds every bus).
  bool contains(const std::string &eventBus) const;
};

struct EventDescription : Object {
  static constexpr Kind kKind = Kind::EventDescription;
  EventDescription() : Object(kKind) {}

  StudioSystem *system = nullptr;
  std::string path;
  FMOD_GUID id{};
  int length = 0;       // milliseconds; 0: the timeline never ends by itself
  int cue = -1;         // position of the cue (sustain point), -1 for none
  int fadeOut = 0;      // milliseconds a stop with fade-out takes
  std::string busPath;  // the bus the event plays through
  std::vector<ParameterDefinition> parameters;
  std::vector<TimelineMarker> markers;
  std::vector<EventInstance *> instances;  // not yet destroyed
  bool sampleDataLoaded = false;
};

struct EventInstance : Object {
  static constexpr Kind kKind = Kind::EventInstance;
  EventInstance() : Object(kKind) {}

  EventDescription *description = nullptr;
  FMOD_STUDIO_PLAYBACK_STATE state = FMOD_STUDIO_PLAYBACK_STOPPED;
  // Commands wait for Studio's next tick, as FMOD's own command queue does.
  bool startPending = false;
  bool stopPending = false;
  FMOD_STUDIO_STOP_MODE stopMode = FMOD_STUDIO_STOP_ALLOWFADEOUT;
  int fadeRemaining = 0;
  bool released = false;
  bool destroying = false;  // destroyed by Studio, retired once its callbacks are delivered
  bool cueTriggered = false;
  int position = 0;  // timeline, milliseconds
  bool paused = false;
  float volume = 1.0f;
  std::array<float, FMOD_STUDIO_EVENT_PROPERTY_MAX> properties{-1, -1, -1, -1, -1, -1};
  std::vector<ParameterValue> parameters;  // one per description parameter
  FMOD_3D_ATTRIBUTES attributes{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  void *userData = nullptr;
  FMOD_STUDIO_EVENT_CALLBACK callback = nullptr;
  FMOD_STUDIO_EVENT_CALLBACK_TYPE callbackMask = 0;
};

// Every Studio system made since the last reset, in creation order. Under the state lock.
std::vector<StudioSystem *> &studioSystems();

// Loads a bank file into `system` (studio/bank_loader.cpp). Under the state lock.
FMOD_RESULT loadBank(StudioSystem &system, const char *filename, Bank **bank);

// Parameter values (studio/studio_objects.cpp). Under the state lock.
FMOD_RESULT setParameter(const ParameterDefinition &definition, ParameterValue &value,
                         float newValue, FMOD_BOOL ignoreSeekSpeed);
void seekParameter(const ParameterDefinition &definition, ParameterValue &value);

// Whether every vector of 3D attributes is made of finite numbers (studio/studio_objects.cpp).
bool finiteAttributes(const FMOD_3D_ATTRIBUTES &attributes);

// The index of a parameter by name or ID, or -1.
template <class Definitions>
int parameterIndex(const Definitions &definitions, const char *name) {
  for (size_t i = 0; i < definitions.size(); ++i) {
    if (name != nullptr && definitions[i].name == name) return static_cast<int>(i);
  }
  return -1;
}
template <class Definitions>
int parameterIndex(const Definitions &definitions, FMOD_STUDIO_PARAMETER_ID id) {
  for (size_t i = 0; i < definitions.size(); ++i) {
    if (definitions[i].id.data1 == id.data1 && definitions[i].id.data2 == id.data2) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Sets the parameter that `key` (a name or an ID) names among `definitions`.
template <class Definitions, class Values, class Key>
FMOD_RESULT setParameterOf(const Definitions &definitions, Values &values, Key key, float value,
                           FMOD_BOOL ignoreSeekSpeed) {
  const int index = parameterIndex(definitions, key);
  if (index < 0) return FMOD_ERR_EVENT_NOTFOUND;
  const auto at = static_cast<size_t>(index);
  return setParameter(definitions[at], values[at], value, ignoreSeekSpeed);
}

// Runs `body` on the event instance behind the handle. An instance that Studio is destroying
// answers as a released one does: its user data alone stays reachable, for its destroy callback.
template <class Body>
FMOD_RESULT withInstance(const void *handle, Body &&body) {
  return with<EventInstance>(handle, [&](EventInstance &instance) {
    return instance.destroying ? FMOD_ERR_INVALID_HANDLE : resultOf(body, instance);
  });
}

// A list query: the handles of as many items as fit, and how many were written.
template <class CType, class Item>
FMOD_RESULT listHandles(const std::vector<Item *> &items, CType **array, int capacity, int *count) {
  if (capacity < 0 || (array == nullptr && capacity > 0)) return FMOD_ERR_INVALID_PARAM;
  const int written = std::min(capacity, static_cast<int>(items.size()));
  for (int i = 0; i < written; ++i) array[i] = handleOf<CType>(items[static_cast<size_t>(i)]);
  if (count != nullptr) *count = written;
  return FMOD_OK;
}

}  // namespace sim
