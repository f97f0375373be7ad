// The natives of fmodsim.Sim: test and demo control of the simulated FMOD.
#include <jni.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/core_objects.h"
#include "engine/mixer.h"
#include "engine/record.h"
#include "engine/room.h"
#include "engine/stream.h"
#include "fmodsim_Sim.h"
#include "objects.h"
#include "sim.h"

namespace {

template <class T>
T *at(jlong address) {
  return reinterpret_cast<T *>(static_cast<uintptr_t>(address));
}

// Native memory read and written at any alignment.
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

std::string utf8(JNIEnv *env, jstring text) {
  if (text == nullptr) return {};
  const char *chars = env->GetStringUTFChars(text, nullptr);
  std::string copy = chars != nullptr ? chars : "";
  if (chars != nullptr) env->ReleaseStringUTFChars(text, chars);
  return copy;
}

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

JNIEXPORT void JNICALL Java_fmodsim_Sim_advance(JNIEnv *, jclass, jint milliseconds) {
  sim::advance(milliseconds);
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_now(JNIEnv *, jclass) { return sim::nowMs(); }

JNIEXPORT void JNICALL Java_fmodsim_Sim_setRealtime(JNIEnv *, jclass, jboolean on, jdouble speed) {
  sim::setRealtime(on != JNI_FALSE, speed);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_recordSpeakers(JNIEnv *env, jclass, jstring wavFile) {
  sim::recordSpeakers(utf8(env, wavFile));
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_playSound(JNIEnv *, jclass, jlong sound) {
  FMOD_SYSTEM *system = nullptr;
  {
    std::lock_guard lock(sim::stateMutex());
    if (auto *object = sim::find<sim::Sound>(at<void>(sound))) {
      system = sim::handleOf<FMOD_SYSTEM>(object->system);
    }
  }
  FMOD_CHANNEL *channel = nullptr;
  if (system != nullptr) FMOD_System_PlaySound(system, at<FMOD_SOUND>(sound), nullptr, 0, &channel);
  return static_cast<jlong>(reinterpret_cast<uintptr_t>(channel));
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_objectsMade(JNIEnv *, jclass) {
  return static_cast<jlong>(sim::objectsMade());
}

JNIEXPORT jboolean JNICALL Java_fmodsim_Sim_tapStream(JNIEnv *, jclass, jlong sound,
                                                      jint capacityBytes) {
  return sim::tapStream(at<FMOD_SOUND>(sound), static_cast<size_t>(std::max(capacityBytes, 0)));
}

JNIEXPORT jbyteArray JNICALL Java_fmodsim_Sim_drainStream(JNIEnv *env, jclass, jlong sound) {
  size_t overflowed = 0;
  const std::vector<unsigned char> bytes = sim::drainStreamTap(at<FMOD_SOUND>(sound), overflowed);
  if (overflowed > 0) {
    const std::string message =
        "the stream's tap was not drained in time: " + std::to_string(overflowed) + " bytes lost";
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), message.c_str());
    return nullptr;
  }
  jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
  if (array != nullptr) {
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<const jbyte *>(bytes.data()));
  }
  return array;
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

JNIEXPORT jint JNICALL Java_fmodsim_Sim_addRecordDriver(JNIEnv *env, jclass, jstring name,
                                                        jint rate, jint channels) {
  return sim::addRecordDriver(utf8(env, name), rate, channels);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_setRoom(JNIEnv *env, jclass, jint echoDelayMs,
                                                jfloat echoGainDb, jstring impulseResponseFile,
                                                jfloat noiseDbfs) {
  std::vector<float> response;
  if (impulseResponseFile != nullptr &&
      !sim::readImpulseResponse(utf8(env, impulseResponseFile), response)) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"),
                  "unreadable impulse response file");
    return;
  }
  std::lock_guard lock(sim::stateMutex());
  sim::setRoom(echoDelayMs, echoGainDb, std::move(response), noiseDbfs);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_setNearTalker(JNIEnv *env, jclass, jstring wavFile,
                                                      jfloat gainDb) {
  std::unique_ptr<sim::Wav> talker;
  if (wavFile != nullptr) {
    talker = std::make_unique<sim::Wav>();
    if (!sim::readWav(utf8(env, wavFile), *talker)) {
      env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "unreadable WAV file");
      return;
    }
  }
  const long long now = sim::nowMs();
  std::lock_guard lock(sim::stateMutex());
  sim::setNearTalker(std::move(talker), gainDb, now);
}

JNIEXPORT void JNICALL Java_fmodsim_Sim_recordMicrophone(JNIEnv *env, jclass, jstring wavFile) {
  sim::recordMicrophone(utf8(env, wavFile));
}

JNIEXPORT jboolean JNICALL Java_fmodsim_Sim_setRecordPosition(JNIEnv *, jclass, jint id,
                                                              jint position) {
  return sim::setRecordPosition(id, static_cast<unsigned int>(position)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_fmodsim_Sim_playWav(JNIEnv *env, jclass, jstring wavFile,
                                                 jboolean loop) {
  FMOD_SYSTEM *system = nullptr;
  {
    std::lock_guard lock(sim::stateMutex());
    if (!sim::systems().empty()) system = sim::handleOf<FMOD_SYSTEM>(sim::systems().front());
  }
  const std::string path = utf8(env, wavFile);
  FMOD_SOUND *sound = nullptr;
  FMOD_CHANNEL *channel = nullptr;
  if (system == nullptr ||
      FMOD_System_CreateSound(system, path.c_str(), loop ? FMOD_LOOP_NORMAL : FMOD_LOOP_OFF,
                              nullptr, &sound) != FMOD_OK ||
      FMOD_System_PlaySound(system, sound, nullptr, 0, &channel) != FMOD_OK) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"),
                  "no initialised system plays that file");
    return 0;
  }
  return static_cast<jlong>(reinterpret_cast<uintptr_t>(channel));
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
