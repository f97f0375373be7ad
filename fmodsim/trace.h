// The process-wide trace of FMOD calls, in the canonical form `Name(arg, arg, ...)`:
//   pointers (handles, out-parameters, buffers, callbacks, user data, char * buffers): 0x and
//     lowercase hex, NULL for null;
//   integers, enumerations, flag sets, FMOD_BOOL, unsigned and 64-bit values: decimal;
//   floats: the shortest text that reads back to the same float;
//   const char * inputs: double-quoted, with \" \\ and bytes outside printable ASCII as \xNN;
//   structures by value: their fields in braces.
#pragma once

#include <atomic>
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "fmod_studio_common.h"

namespace sim {

void appendText(std::string &out, const char *text);  // a const char * input
void appendPointer(std::string &out, const void *pointer);
void appendFloat(std::string &out, float value);

inline void appendArg(std::string &out, const char *text) { appendText(out, text); }
inline void appendArg(std::string &out, float value) { appendFloat(out, value); }
inline void appendArg(std::string &out, const FMOD_STUDIO_PARAMETER_ID &id) {
  out += '{';
  out += std::to_string(id.data1);
  out += ',';
  out += std::to_string(id.data2);
  out += '}';
}

template <class T>
void appendArg(std::string &out, T value) {
  if constexpr (std::is_pointer_v<T>) {
    if constexpr (std::is_function_v<std::remove_pointer_t<T>>) {
      appendPointer(out, reinterpret_cast<const void *>(value));
    } else {
      appendPointer(out, static_cast<const void *>(value));
    }
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else {
    static_assert(std::is_integral_v<T>, "no trace form for this argument type");
    out += std::to_string(value);
  }
}

template <class... Args>
std::string formatCall(const char *name, const Args &...args) {
  std::string line = name;
  line += '(';
  [[maybe_unused]] const char *separator = "";
  ((line += separator, separator = ", ", appendArg(line, args)), ...);
  line += ')';
  return line;
}

// Tracing can be switched off (benchmarks); it is on after every reset.
extern std::atomic<bool> tracing;

void record(std::string line);

// Records one call. Out of line and taking its arguments by value, so that a simulated function
// whose trace is off touches none of this: its hot path stays a few loads.
template <class... Args>
[[gnu::cold, gnu::noinline]] void recordCall(const char *name, Args... args) {
  record(formatCall(name, args...));
}
std::vector<std::string> traceLines();
void clearTrace();

}  // namespace sim
