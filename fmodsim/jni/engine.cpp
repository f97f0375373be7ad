// The natives of fmodsim.Sim that drive the simulated sound card: the room and its talker,
// record drivers, what the speakers and the microphone hear, streams' reads, and sounds played
// behind the library's back.
#include <jni.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/core_objects.h"
#include "engine/mixer.h"
#include "engine/record.h"
#include "engine/room.h"
#include "engine/stream.h"
#include "engine/wav.h"
#include "fmodsim_Sim.h"
#include "jni/sim_jni.h"
#include "sim.h"

using simjni::at;
using simjni::utf8;

extern "C" {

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

}  // extern "C"
