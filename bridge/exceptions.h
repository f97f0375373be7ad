// The one way composed natives report misuse and failures to Java: FindClass, then ThrowNew;
// the native then returns its no-result value at once.
#pragma once

#include <jni.h>

namespace bridge {

inline constexpr char kNullPointerException[] = "java/lang/NullPointerException";
inline constexpr char kRuntimeException[] = "java/lang/RuntimeException";
inline constexpr char kIllegalStateException[] = "java/lang/IllegalStateException";
inline constexpr char kArgumentIsNull[] = "argument is NULL";

void throwNew(JNIEnv *env, const char *className, const char *message);

// True, with NullPointerException "argument is NULL" thrown, when any reference is null.
template <class... Refs>
bool throwIfNull(JNIEnv *env, Refs... refs) {
  if (((refs == nullptr) || ...)) {
    throwNew(env, kNullPointerException, kArgumentIsNull);
    return true;
  }
  return false;
}

}  // namespace bridge
