// The natives of fmodsim.Sim that lend native memory to tests and the demo, for the natives
// that take addresses: allocated, read and written at any alignment.
#include <jni.h>

#include <cstdlib>
#include <cstring>

#include "fmodsim_Sim.h"
#include "jni/sim_jni.h"

using simjni::at;

namespace {

template <class T>
T load(jlong address) {
  T value;
  std::memcpy(&value, at<void>(address), sizeof value);
  return value;
}

template <class T>
void store(jlong address, T value) {
  std::memcpy(at<void>(address), &value, sizeof value);
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_malloc(JNIEnv *, jclass, jlong bytes) {
  return static_cast<jlong>(
      reinterpret_cast<uintptr_t>(std::calloc(1, static_cast<size_t>(bytes))));
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_free(JNIEnv *, jclass, jlong address) {
  std::free(at<void>(address));
}

JNIEXPORT jint JNICALL Java_fmodsim_Sim_getInt(JNIEnv *, jclass, jlong address) {
  return load<jint>(address);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_putInt(JNIEnv *, jclass, jlong address, jint value) {
  store(address, value);
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_getLong(JNIEnv *, jclass, jlong address) {
  return load<jlong>(address);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_putLong(JNIEnv *, jclass, jlong address, jlong value) {
  store(address, value);
}

JNIEXPORT jfloat JNICALL Java_fmodsim_Sim_getFloat(JNIEnv *, jclass, jlong address) {
  return load<jfloat>(address);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_putFloat(JNIEnv *, jclass, jlong address, jfloat value) {
  store(address, value);
}

JNIEXPORT jbyteArray JNICALL Java_fmodsim_Sim_getBytes(JNIEnv *env, jclass, jlong address,
                                                       jint count) {
  jbyteArray bytes = env->NewByteArray(count);
  if (bytes != nullptr) env->SetByteArrayRegion(bytes, 0, count, at<jbyte>(address));
  return bytes;
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_putBytes(JNIEnv *env, jclass, jlong address,
                                                 jbyteArray bytes) {
  env->GetByteArrayRegion(bytes, 0, env->GetArrayLength(bytes), at<jbyte>(address));
}

}  // extern "C"
