// Studio event callbacks into Java: FMOD_Studio_EventInstance_SetCallback ties a Java object
// to an instance through a record held as the instance's user data, and the event callback,
// on whatever thread Studio delivers it, calls the object's started, stopped or
// timelineMarker method. Destroying the instance frees the record.
//
// The callback runs on Studio's thread: it takes no lock of its own once the method IDs are
// known (but for the moment an instance is destroyed), allocates no native memory, and
// attaches a thread the Java VM has not seen only once.
#include <atomic>
#include <cstdio>
#include <mutex>
#include <new>

#include "fmod_quillonJNI.h"
#include "log.h"
#include "studio_conventions.h"

using namespace bridge;

namespace {

// The callback calls Java through the environment of the thread it runs on, never through the
// registering thread's, so the record holds no JNIEnv.
struct CallbackRecord {
  jobject callback;  // global reference to the Java object
  // A record that an earlier registration on the same instance made. It is not freed when
  // replaced, since a callback on Studio's thread may be reading it at that moment, but with
  // this one when the instance is destroyed: no callback for the instance can follow that.
  CallbackRecord *earlier;
};

// Registering reads the instance's record and stores a new one that chains it; destroying
// takes the record away. Each is one step under this lock, so two threads registering on one
// instance chain both records (neither is lost), and a record taken for freeing is never
// chained again. Held for the user-data calls only, never across a call into Java.
std::mutex recordsMutex;

// Set once by the first registration that finds the class, then only read.
std::atomic<jclass> callbackClass{nullptr};

jclass knownCallbackClass(JNIEnv *env) {
  if (jclass known = callbackClass.load(std::memory_order_acquire)) return known;
  jclass found = env->FindClass("fmod/fmod/FMOD_STUDIO_EVENT_CALLBACK");
  if (found == nullptr) return nullptr;  // the VM's class-lookup error stays pending
  auto global = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
  jclass expected = nullptr;
  // Two first registrations at once: one reference is kept, the other given back.
  if (!callbackClass.compare_exchange_strong(expected, global, std::memory_order_acq_rel)) {
    env->DeleteGlobalRef(global);
    return expected;
  }
  return global;
}

// Each method is looked up once per process, by the first callback of its kind; threads that
// arrive together wait for that one lookup (function-local statics). A method the class lacks
// is remembered as null and its callbacks are dropped.
jmethodID lookUpMethod(JNIEnv *env, const char *name, const char *signature) {
  jmethodID method =
      env->GetMethodID(callbackClass.load(std::memory_order_acquire), name, signature);
  if (method == nullptr) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  return method;
}
jmethodID startedMethod(JNIEnv *env) {
  static const jmethodID method = lookUpMethod(env, "started", "(J)V");
  return method;
}
jmethodID stoppedMethod(JNIEnv *env) {
  static const jmethodID method = lookUpMethod(env, "stopped", "(J)V");
  return method;
}
jmethodID timelineMarkerMethod(JNIEnv *env) {
  static const jmethodID method = lookUpMethod(env, "timelineMarker", "(JLjava/lang/String;I)V");
  return method;
}

// The delivering thread's Java environment, built on its first callback. A thread the VM did
// not know is attached then, stays attached between callbacks, and is detached when it ends;
// a thread attached by someone else is left as it is.
struct ThreadJavaEnvironment {
  bool built = false;
  JNIEnv *env = nullptr;  // null: this thread's callbacks are dropped
  bool attachedHere = false;
  JavaVM *vm = nullptr;

  ~ThreadJavaEnvironment() {  // the thread-exit teardown
    if (attachedHere) vm->DetachCurrentThread();
    env = nullptr;
  }
};
thread_local ThreadJavaEnvironment threadJava;

JNIEnv *threadEnvironment(JavaVM *vm) {
  ThreadJavaEnvironment &thread = threadJava;
  if (thread.built) return thread.env;
  thread.built = true;
  thread.vm = vm;
  JNIEnv *env = nullptr;
  switch (vm->GetEnv(reinterpret_cast<void **>(&env), JNI_VERSION_1_6)) {
    case JNI_OK:
      break;
    case JNI_EDETACHED:
      if (vm->AttachCurrentThread(reinterpret_cast<void **>(&env), nullptr) == JNI_OK) {
        thread.attachedHere = true;
      } else {
        env = nullptr;
      }
      break;
    case JNI_EVERSION:
      std::fputs("AttachCurrentThread: unsupported version", stderr);
      env = nullptr;
      break;
    default:
      env = nullptr;
      break;
  }
  thread.env = env;
  return env;
}

void freeRecords(JNIEnv *env, CallbackRecord *record) {
  while (record != nullptr) {
    CallbackRecord *earlier = record->earlier;
    if (record->callback != nullptr) env->DeleteGlobalRef(record->callback);
    *record = CallbackRecord{};
    delete record;
    record = earlier;
  }
}

void callVoid(JNIEnv *env, jobject object, jmethodID method, jlong instance) {
  if (method != nullptr) env->CallVoidMethod(object, method, instance);
}

void callTimelineMarker(JNIEnv *env, jobject object, jlong instance,
                        const FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES *marker) {
  jmethodID method = timelineMarkerMethod(env);
  if (method == nullptr || marker == nullptr || marker->name == nullptr) return;
  jstring name = env->NewStringUTF(marker->name);
  if (name == nullptr) return;  // OutOfMemoryError pending, dealt with by the caller
  env->CallVoidMethod(object, method, instance, name, marker->position);
  // This thread may stay attached for its whole life: a local reference per marker would pile
  // up until the VM gives up.
  env->DeleteLocalRef(name);
}

// The instance is going: its records are taken away under the lock, so that no registration
// chains them again, and freed outside it. Attaching this thread, when it is new to the VM,
// happens under the lock too; registrations wait that long at most.
FMOD_RESULT freeInstanceRecords(Studio::EventInstance *instance) {
  void *userData = nullptr;
  JNIEnv *env = nullptr;
  {
    std::lock_guard lock(recordsMutex);
    if (instance->getUserData(&userData) != FMOD_OK || userData == nullptr) return FMOD_OK;
    JavaVM *vm = javaVm();  // none when Studio was started alone: nothing can be freed
    if (vm == nullptr || (env = threadEnvironment(vm)) == nullptr) return FMOD_OK;
    instance->setUserData(nullptr);
  }
  freeRecords(env, static_cast<CallbackRecord *>(userData));
  return FMOD_OK;
}

FMOD_RESULT F_CALLBACK eventCallback(FMOD_STUDIO_EVENT_CALLBACK_TYPE type,
                                     FMOD_STUDIO_EVENTINSTANCE *event, void *parameters) {
  Studio::EventInstance *instance = Studio::fromHandle<Studio::EventInstance>(event);
  if (type == FMOD_STUDIO_EVENT_CALLBACK_DESTROYED) return freeInstanceRecords(instance);
  void *userData = nullptr;
  if (instance->getUserData(&userData) != FMOD_OK || userData == nullptr) return FMOD_OK;
  // A program that started Studio with FMOD_Studio_Create alone gave no VM to call into.
  JavaVM *vm = javaVm();
  if (vm == nullptr) return FMOD_OK;
  JNIEnv *env = threadEnvironment(vm);
  if (env == nullptr) return FMOD_OK;
  auto *record = static_cast<CallbackRecord *>(userData);

  // On a Java thread (Studio set to deliver during update) an exception of the caller's may be
  // pending; calling Java now is not allowed, and that exception is not ours to clear.
  if (env->ExceptionCheck()) return FMOD_OK;

  const jlong handle = nonNegativeJlongFrom(event);
  switch (type) {
    case FMOD_STUDIO_EVENT_CALLBACK_STARTED:
      callVoid(env, record->callback, startedMethod(env), handle);
      break;
    case FMOD_STUDIO_EVENT_CALLBACK_STOPPED:
      callVoid(env, record->callback, stoppedMethod(env), handle);
      break;
    case FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER:
      callTimelineMarker(env, record->callback, handle,
                         static_cast<const FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES *>(parameters));
      break;
    default:
      return FMOD_OK;
  }
  // What a Java method threw must not stay pending on this thread, or its next callbacks could
  // not reach Java; Studio is told nothing of it.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  return FMOD_OK;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetCallback(
    JNIEnv *env, jclass, jlong instance, jobject callback, jint callbackmask) {
  if (throwIfNull(env, callback)) return -1;
  jclass callbackType = knownCallbackClass(env);
  if (callbackType == nullptr) return -1;
  // Studio's thread would call started, stopped and timelineMarker on any other object: refused
  // here, as Java refuses a cast, before the instance is touched.
  if (!env->IsInstanceOf(callback, callbackType)) {
    throwNew(env, "java/lang/ClassCastException", "callback is no FMOD_STUDIO_EVENT_CALLBACK");
    return -1;
  }
  jobject global = env->NewGlobalRef(callback);
  auto *record = global != nullptr ? new (std::nothrow) CallbackRecord{global, nullptr} : nullptr;
  if (record == nullptr) {
    if (global != nullptr) env->DeleteGlobalRef(global);
    return FMOD_ERR_MEMORY;
  }

  Studio::EventInstance *target = studioObject<Studio::EventInstance>(instance);
  bool kept;
  {
    std::lock_guard lock(recordsMutex);
    void *earlier = nullptr;
    if (target->getUserData(&earlier) == FMOD_OK) {
      record->earlier = static_cast<CallbackRecord *>(earlier);
    }
    kept = target->setUserData(record) == FMOD_OK;
  }
  if (!kept) {
    // Nothing holds the record now: give it back, rather than keep its Java object alive for
    // good. The earlier record stays where it is.
    record->earlier = nullptr;
    freeRecords(env, record);
  }
  // The destroyed bit always goes with the mask, so the record is freed whatever Java asked.
  return target->setCallback(eventCallback,
                             static_cast<FMOD_STUDIO_EVENT_CALLBACK_TYPE>(callbackmask) |
                                 FMOD_STUDIO_EVENT_CALLBACK_DESTROYED);
}
