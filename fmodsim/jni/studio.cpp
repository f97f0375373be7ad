// The natives of fmodsim.Sim that drive and observe the simulated Studio: where event
// callbacks are delivered, waiting for them, ending Studio's thread, and state that no FMOD
// call reads back (3D attributes, listeners, properties).
#include <jni.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fmodsim_Sim.h"
#include "sim.h"
#include "studio/studio_objects.h"
#include "studio/studio_thread.h"

namespace {

// The Java VM that attached-mode Studio threads join, and what the latest one found at its end.
JavaVM *attachVm = nullptr;
std::atomic<bool> detachedByOthers{false};

void attachStudioThread() {
  JNIEnv *env = nullptr;
  char name[] = "sim studio thread (attached by the simulation)";
  JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
  attachVm->AttachCurrentThread(reinterpret_cast<void **>(&env), &args);
}

// Runs after every other thread-exit handler of the thread: a thread that is no longer
// attached here was detached by someone who had not attached it.
void detachStudioThread() {
  JNIEnv *env = nullptr;
  if (attachVm->GetEnv(reinterpret_cast<void **>(&env), JNI_VERSION_1_6) == JNI_EDETACHED) {
    detachedByOthers.store(true);
    return;
  }
  attachVm->DetachCurrentThread();
}

jfloatArray floatsOf(JNIEnv *env, const FMOD_3D_ATTRIBUTES &attributes) {
  static_assert(sizeof attributes == 12 * sizeof(jfloat));
  jfloat values[12];
  std::memcpy(values, &attributes, sizeof values);
  jfloatArray array = env->NewFloatArray(12);
  if (array != nullptr) env->SetFloatArrayRegion(array, 0, 12, values);
  return array;
}

template <class T>
T *objectOf(JNIEnv *env, jlong handle) {
  auto *object = sim::find<T>(reinterpret_cast<void *>(static_cast<uintptr_t>(handle)));
  if (object == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no such object");
  }
  return object;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_fmodsim_Sim_setStudioCallbackThread(JNIEnv *env, jclass, jstring mode) {
  const char *chars = mode != nullptr ? env->GetStringUTFChars(mode, nullptr) : nullptr;
  const std::string where = chars != nullptr ? chars : "";
  if (chars != nullptr) env->ReleaseStringUTFChars(mode, chars);
  if (where == "studio") {
    sim::setStudioCallbackThread(sim::StudioCallbackThread::kStudio);
  } else if (where == "update") {
    sim::setStudioCallbackThread(sim::StudioCallbackThread::kUpdate);
  } else if (where == "attached") {
    env->GetJavaVM(&attachVm);
    detachedByOthers.store(false);
    sim::setStudioThreadHooks({attachStudioThread, detachStudioThread});
    sim::setStudioCallbackThread(sim::StudioCallbackThread::kAttached);
  } else {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"),
                  "Studio callback thread is \"studio\", \"attached\" or \"update\"");
  }
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_awaitStudioCallbacks(JNIEnv *, jclass) {
  sim::awaitStudioCallbacks();
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_endStudioThread(JNIEnv *, jclass) {
  sim::endStudioThread();
}

JNIEXPORT jboolean JNICALL Java_fmodsim_Sim_studioThreadDetachedByOthers(JNIEnv *, jclass) {
  return detachedByOthers.load() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_studioCallbacksDelivered(JNIEnv *, jclass) {
  return sim::studioCallbacksDelivered();
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_studioCallbackFailures(JNIEnv *, jclass) {
  return sim::studioCallbackFailures();
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_studioCallbackCallNanos(JNIEnv *, jclass) {
  return sim::studioCallbackCallNanos();
}

JNIEXPORT jfloatArray JNICALL Java_fmodsim_Sim_studioInstanceAttributes(JNIEnv *env, jclass,
                                                                        jlong instance) {
  std::lock_guard lock(sim::stateMutex());
  auto *object = objectOf<sim::EventInstance>(env, instance);
  return object != nullptr ? floatsOf(env, object->attributes) : nullptr;
}

JNIEXPORT jfloatArray JNICALL Java_fmodsim_Sim_studioListenerAttributes(JNIEnv *env, jclass,
                                                                        jlong system,
                                                                        jint listener) {
  std::lock_guard lock(sim::stateMutex());
  auto *object = objectOf<sim::StudioSystem>(env, system);
  if (object == nullptr) return nullptr;
  if (listener < 0 || listener >= static_cast<jint>(object->listeners.size())) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no such listener");
    return nullptr;
  }
  return floatsOf(env, object->listeners[static_cast<size_t>(listener)]);
}

JNIEXPORT jfloat JNICALL Java_fmodsim_Sim_studioInstanceProperty(JNIEnv *env, jclass,
                                                                 jlong instance, jint index) {
  std::lock_guard lock(sim::stateMutex());
  auto *object = objectOf<sim::EventInstance>(env, instance);
  if (object == nullptr) return 0.0f;
  if (index < 0 || index >= static_cast<jint>(object->properties.size())) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no such property");
    return 0.0f;
  }
  return object->properties[static_cast<size_t>(index)];
}

}  // extern "C"
