// The natives of fmodsim.Sim that control the simulation as a whole: reset, the trace and
// scripted answers, objects made under chosen handles, simulated and real time, and what tests
// read of the simulation's state or of standard output.
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/core_objects.h"
#include "fmodsim_Sim.h"
#include "jni/sim_jni.h"
#include "objects.h"
#include "sim.h"

using simjni::at;
using simjni::utf8;

namespace {

// Standard output captured into a temporary file while a test looks at it.
int savedStdout = -1;
std::FILE *capture = nullptr;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_fmodsim_Sim_reset(JNIEnv *, jclass) { sim::reset(); }

JNIEXPORT jobjectArray JNICALL Java_fmodsim_Sim_trace(JNIEnv *env, jclass) {
  const auto lines = sim::traceLines();
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray result = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
  if (result == nullptr) return nullptr;
  for (size_t i = 0; i < lines.size(); ++i) {
    jstring line = env->NewStringUTF(lines[i].c_str());
    env->SetObjectArrayElement(result, static_cast<jsize>(i), line);
    env->DeleteLocalRef(line);
  }
  return result;
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_clearTrace(JNIEnv *, jclass) { sim::clearTrace(); }

JNIEXPORT void JNICALL Java_fmodsim_Sim_setTracing(JNIEnv *, jclass, jboolean on) {
  sim::tracing.store(on != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_failNext(JNIEnv *env, jclass, jstring function,
                                                 jint result) {
  sim::failNext(utf8(env, function), result);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_setVersion(JNIEnv *, jclass, jint version) {
  sim::answers().version.store(static_cast<unsigned int>(version));
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_setCommandQueueUsage(JNIEnv *, jclass, jint stallCount,
                                                             jint peakUsage) {
  sim::answers().commandQueueStallCount.store(stallCount);
  sim::answers().commandQueuePeakUsage.store(peakUsage);
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_createObject(JNIEnv *env, jclass, jstring kindName,
                                                      jlong handle) {
  sim::Kind kind;
  if (!sim::kindFromName(utf8(env, kindName), kind)) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "unknown object kind");
    return 0;
  }
  auto object = sim::makeObject(kind);
  if (object == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"),
                  "this kind of object is not simulated yet");
    return 0;
  }
  std::lock_guard lock(sim::stateMutex());
  return static_cast<jlong>(
      reinterpret_cast<uintptr_t>(sim::adopt(std::move(object), static_cast<uintptr_t>(handle))));
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_objectsMade(JNIEnv *, jclass) {
  return static_cast<jlong>(sim::objectsMade());
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_readAdvancedSettings(JNIEnv *env, jclass, jlong system,
                                                             jlong address) {
  std::lock_guard lock(sim::stateMutex());
  auto *object = sim::find<sim::System>(at<void>(system));
  if (object == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no such system");
    return;
  }
  std::memcpy(at<void>(address), &object->advanced, sizeof object->advanced);
}

JNIEXPORT jstring JNICALL Java_fmodsim_Sim_describeSound(JNIEnv *env, jclass, jlong sound) {
  char text[256] = "";
  {
    std::lock_guard lock(sim::stateMutex());
    if (const auto *object = sim::find<sim::Sound>(at<void>(sound))) {
      std::snprintf(text, sizeof text,
                    "mode=0x%x format=%d channels=%d frequency=%g decodebuffersize=%u length=%u "
                    "pcmread=%s pcmsetpos=%s",
                    object->mode, static_cast<int>(object->format), object->channels,
                    static_cast<double>(object->frequency), object->decodeBufferFrames,
                    object->lengthFrames * static_cast<unsigned int>(object->bytesPerFrame()),
                    object->pcmRead != nullptr ? "yes" : "no",
                    object->pcmSetPosition != nullptr ? "yes" : "no");
    }
  }
  return env->NewStringUTF(text);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_advance(JNIEnv *, jclass, jint milliseconds) {
  sim::advance(milliseconds);
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_now(JNIEnv *, jclass) { return sim::nowMs(); }

JNIEXPORT void JNICALL Java_fmodsim_Sim_setRealtime(JNIEnv *, jclass, jboolean on, jdouble speed) {
  sim::setRealtime(on != JNI_FALSE, speed);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_captureStdout(JNIEnv *, jclass) {
  if (capture != nullptr) return;
  std::fflush(stdout);
  capture = std::tmpfile();
  if (capture == nullptr) return;
  savedStdout = dup(STDOUT_FILENO);
  dup2(fileno(capture), STDOUT_FILENO);
}

JNIEXPORT jstring JNICALL Java_fmodsim_Sim_endStdoutCapture(JNIEnv *env, jclass) {
  if (capture == nullptr) return env->NewStringUTF("");
  std::fflush(stdout);
  dup2(savedStdout, STDOUT_FILENO);
  close(savedStdout);
  std::string text;
  std::rewind(capture);
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, capture)) > 0;) text.append(chunk, n);
  std::fclose(capture);
  capture = nullptr;
  return env->NewStringUTF(text.c_str());
}

}  // extern "C"
