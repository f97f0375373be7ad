// What the natives of fmodsim.Sim share: addresses and strings from Java.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

namespace simjni {

template <class T>
T *at(jlong address) {
  return reinterpret_cast<T *>(static_cast<uintptr_t>(address));
}

// The String's text (empty for null).
inline std::string utf8(JNIEnv *env, jstring text) {
  if (text == nullptr) return {};
  const char *chars = env->GetStringUTFChars(text, nullptr);
  std::string copy = chars != nullptr ? chars : "";
  if (chars != nullptr) env->ReleaseStringUTFChars(text, chars);
  return copy;
}

}  // namespace simjni
