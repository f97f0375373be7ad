// How the Studio natives reach Studio objects and report results: a handle becomes a facade
// pointer (0 included), handles and counts come back as negated results, value getters throw
// "<method>() != FMOD_OK" and return their no-result value, and the native blocks handed to
// Java are allocated one way so that one native can free any of them.
#pragma once

#include <jni.h>

#include <cstdlib>

#include "exceptions.h"
#include "fmod_studio.hpp"
#include "core/global_systems.h"
#include "jni_conventions.h"

namespace bridge {

// A Studio object named by a Java handle. A 0 handle still reaches FMOD as 0, which answers
// FMOD_ERR_INVALID_HANDLE (see Studio::fromHandle).
template <class T>
T *studioObject(jlong handle) {
  return Studio::fromHandle<T>(pointerFrom<void>(handle));
}

// negated result: the value on success, minus the FMOD result on failure.
inline jlong negated(FMOD_RESULT result, jlong value) {
  return result == FMOD_OK ? value : -static_cast<jlong>(result);
}

// direct value: the value on success; on failure RuntimeException `message` and `failure`.
template <class T>
T directValue(JNIEnv *env, FMOD_RESULT result, T value, const char *message, T failure) {
  if (result == FMOD_OK) return value;
  throwNew(env, kRuntimeException, message);
  return failure;
}

// What the by-name setters return when the VM cannot hand out the name's text.
inline constexpr jint kStringFailure = -100000;

inline FMOD_STUDIO_STOP_MODE stopMode(jboolean immediate) {
  return studioBool(immediate) ? FMOD_STUDIO_STOP_IMMEDIATE : FMOD_STUDIO_STOP_ALLOWFADEOUT;
}

// True, with NullPointerException "argument is NULL" thrown, for a 0 handle or address.
inline bool throwIfZero(JNIEnv *env, jlong handle) {
  return throwIfNull(env, pointerFrom<void>(handle));
}

// A name or path that a native cannot do without, for the length of the FMOD call: a null
// String throws NullPointerException "argument is NULL", and text the VM cannot hand out leaves
// the VM's own error pending. Either way ok() is false and the native returns at once; isNull()
// tells the two apart for natives that answer them differently.
class RequiredText {
 public:
  RequiredText(JNIEnv *env, jstring string) : null_(throwIfNull(env, string)), text_(env, string) {}
  bool ok() const { return !null_ && text_.ok(); }
  bool isNull() const { return null_; }
  operator const char *() const { return text_; }

 private:
  bool null_;
  InputString text_;  // a null String reaches no JNI call
};

// The parameter ID block at `address`, read whole; false, with NullPointerException thrown,
// for address 0.
inline bool readParameterId(JNIEnv *env, jlong address, FMOD_STUDIO_PARAMETER_ID &id) {
  if (throwIfZero(env, address)) return false;
  id = *pointerFrom<const FMOD_STUDIO_PARAMETER_ID>(address);
  return true;
}

// A zero-filled native block that belongs to Java once returned: GUID, parameter ID and
// parameter description blocks all come from here, so FMOD_Studio_ParameterDescription_Free
// can give any of them back. Null when memory is short.
template <class T>
T *newJavaBlock() {
  return static_cast<T *>(std::calloc(1, sizeof(T)));
}
inline void freeJavaBlock(void *block) { std::free(block); }

}  // namespace bridge
