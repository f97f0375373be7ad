// What most simulated Core functions do after SIM_ENTER: find the live object behind the handle
// (an unknown handle answers FMOD_ERR_INVALID_HANDLE without being dereferenced), then store
// what a setter was given or answer a getter through its out-parameters.
#pragma once

#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "core/core_objects.h"

namespace sim {

// Runs `body` on the object of kind T behind `handle`. A body that returns nothing succeeds.
template <class T, class Body>
FMOD_RESULT with(const void *handle, Body &&body) {
  T *object = find<T>(handle);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  if constexpr (std::is_void_v<std::invoke_result_t<Body, T &>>) {
    body(*object);
    return FMOD_OK;
  } else {
    return body(*object);
  }
}

inline bool writeEach() { return false; }

template <class Out, class Value, class... Rest>
bool writeEach(Out *out, const Value &value, Rest &&...rest) {
  if (out != nullptr) *out = static_cast<Out>(value);
  return writeEach(std::forward<Rest>(rest)...) || out != nullptr;
}

// Writes each value (given as out-parameter, value pairs) through its out-parameter when the
// caller gave one; FMOD_ERR_INVALID_PARAM when the caller gave none at all.
template <class... Pairs>
FMOD_RESULT answer(Pairs &&...pairs) {
  return writeEach(std::forward<Pairs>(pairs)...) ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
}

// Stores a value FMOD accepts only within [low, high] (a NaN is outside any range).
template <class T>
FMOD_RESULT storeInRange(T &field, T value, T low, T high) {
  if (!(value >= low && value <= high)) return FMOD_ERR_INVALID_PARAM;
  field = value;
  return FMOD_OK;
}

// A cone as FMOD accepts it: angles 0 <= inside <= outside <= 360, a volume of 0 to 1.
FMOD_RESULT setCone(Cone &cone, float inside, float outside, float outsideVolume);

// Distances as FMOD accepts them: 0 <= min <= max.
FMOD_RESULT setDistances(Distances &distances, float min, float max);

// A name written into the caller's buffer as FMOD writes it: `length` bytes exactly (the text,
// cut to fit, then zeros), always terminated.
FMOD_RESULT answerName(char *buffer, int length, const std::string &name);

// A mix matrix set from the caller's rows of `hop` floats (0: as many as there are input
// channels); a null matrix restores the default. FMOD_ERR_INVALID_PARAM for impossible sizes.
FMOD_RESULT setMixMatrix(MixMatrix &target, const float *matrix, int outchannels, int inchannels,
                         int hop);
// The matrix's sizes, and its levels in rows of `hop` floats when the caller gave storage.
FMOD_RESULT answerMixMatrix(const MixMatrix &source, float *matrix, int *outchannels,
                            int *inchannels, int hop);

}  // namespace sim
