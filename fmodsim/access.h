// How a simulated function reaches its object and answers, after SIM_ENTER (sim.h): with<T>
// finds the live object behind the handle, the one way every function finds the object it is
// called on (an unknown handle answers FMOD_ERR_INVALID_HANDLE without being dereferenced);
// answer() writes a getter's values through its out-parameters; storeInRange() keeps a setter's
// value when FMOD would take it.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "fmod_common.h"
#include "objects.h"

namespace sim {

// What a body answers: its own result, or FMOD_OK for a body that returns nothing.
template <class Body, class... Args>
FMOD_RESULT resultOf(Body &&body, Args &&...args) {
  if constexpr (std::is_void_v<std::invoke_result_t<Body, Args...>>) {
    std::invoke(std::forward<Body>(body), std::forward<Args>(args)...);
    return FMOD_OK;
  } else {
    return std::invoke(std::forward<Body>(body), std::forward<Args>(args)...);
  }
}

// Runs `body(object, args...)` on the object of kind T behind `handle`.
template <class T, class Body, class... Args>
FMOD_RESULT with(const void *handle, Body &&body, Args &&...args) {
  T *object = find<T>(handle);
  if (object == nullptr) return FMOD_ERR_INVALID_HANDLE;
  return resultOf(std::forward<Body>(body), *object, std::forward<Args>(args)...);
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

// A name written into the caller's buffer as FMOD writes it: `length` bytes exactly (the text,
// cut to fit, then zeros), always terminated.
FMOD_RESULT answerName(char *buffer, int length, const std::string &name);

}  // namespace sim
