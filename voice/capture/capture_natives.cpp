// The capture natives: record drivers and the record sound with its processing chain, the
// pipeline step that FMOD_Sound_GetData runs, start and stop, the gain control's target, the
// detector's mode, and release.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "capture_state.h"
#include "capture_step.h"
#include "core/global_systems.h"
#include "exceptions.h"
#include "fmod_quillonJNI.h"
#include "jni_conventions.h"
#include "log.h"
#include "mechanical.h"
#include "record_chain.h"

using namespace bridge;

static_assert(std::endian::native == std::endian::little,
              "samples cross to Java in the machine's order, which must be little-endian");

// Record drivers and the record sound.

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1GetRecordNumDrivers(JNIEnv *,
                                                                                         jclass) {
  int drivers = 0, connected = 0;
  FMOD_RESULT result = FMOD_System_GetRecordNumDrivers(globalSystem, &drivers, &connected);
  if (result != FMOD_OK) {
    bridgeLog("%s:%d ERROR: FMOD_System_GetRecordNumDrivers return %d\n",
              "Java_fmod_quillonJNI_FMOD_1System_1GetRecordNumDrivers", __LINE__, result);
    return 0;
  }
  return drivers;
}

extern "C" JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1System_1GetRecordDriverInfo(JNIEnv *env, jclass, jint id, jobject info) {
  if (throwIfNull(env, info)) return 0;
  // Zeroed first, so that a failed query still hands Java defined values.
  char name[64] = {};
  FMOD_GUID guid{};
  int systemRate = 0, speakerChannels = 0;
  FMOD_SPEAKERMODE speakerMode = FMOD_SPEAKERMODE_DEFAULT;
  FMOD_DRIVER_STATE state = 0;
  FMOD_RESULT result =
      FMOD_System_GetRecordDriverInfo(globalSystem, id, name, sizeof name, &guid, &systemRate,
                                      &speakerMode, &speakerChannels, &state);
  name[sizeof name - 1] = '\0';  // a name that fills the buffer is cut, never read past
  // Each setter stops at the first field the object lacks (its NoSuchFieldError is pending).
  setIntField(env, info, "id", id) && setStringField(env, info, "name", name) &&
      setIntField(env, info, "guid", static_cast<jint>(guid.Data1)) &&
      setIntField(env, info, "systemrate", systemRate) &&
      setIntField(env, info, "speakermode", speakerMode) &&
      setIntField(env, info, "speakerchannels", speakerChannels);
  return result;
}

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1CreateRecordSound(
    JNIEnv *env, jclass, jlong id, jlong mode, jlong format, jlong outputRate) {
  // Values outside an int's range are no format and no rate (0), never a truncated one.
  auto inRange = [](jlong value) {
    return value > 0 && value <= INT32_MAX ? static_cast<int>(value) : 0;
  };
  capture::CreationFailure failure;
  FMOD_SOUND *sound = capture::createRecordSound(static_cast<int>(static_cast<uint32_t>(id)),
                                                 static_cast<FMOD_MODE>(mode), inRange(format),
                                                 inRange(outputRate), failure);
  if (failure.exceptionClass != nullptr) {
    throwNew(env, failure.exceptionClass, failure.message.c_str());
  }
  return jlongFrom(sound);
}

// One pipeline step per call, delivered to Java as 16-bit little-endian mono PCM with the byte
// count, the voice-activity result and the level meter.

namespace {

// The holders' long fields "value", looked up before a step can consume anything.
struct HolderFields {
  jfieldID length = nullptr, voiceActivity = nullptr, level = nullptr;
};

// Whether the arguments can take what one step of the current chain delivers: the array is
// long enough and every holder has its field. False, with an exception pending, when they
// cannot: a step consumes its chunk of the recording, so a call that would fail to hand it
// over must not run.
bool argumentsFitTheStep(JNIEnv *env, jbyteArray data, jobject length, jobject voiceActivity,
                         jobject level, HolderFields &fields) {
  const long long needed = 2LL * capture::captureState().geometry.outputCount;
  if (const jsize have = env->GetArrayLength(data); have < needed) {
    char message[96];
    std::snprintf(message, sizeof message, "data holds %d bytes, one capture step delivers %lld",
                  static_cast<int>(have), needed);
    throwNew(env, "java/lang/ArrayIndexOutOfBoundsException", message);
    return false;
  }
  // A holder without the field leaves NoSuchFieldError pending.
  return (fields.length = holderField(env, length)) != nullptr &&
         (fields.voiceActivity = holderField(env, voiceActivity)) != nullptr &&
         (fields.level = holderField(env, level)) != nullptr;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1Sound_1GetData(JNIEnv *env, jclass, jlong sound, jbyteArray data,
                                          jobject length, jobject voiceActivity, jobject level) {
  if (throwIfNull(env, data, length, voiceActivity, level)) return 0;
  // Without a chain no step runs and nothing is written, so nothing more is asked of the
  // arguments; with one, everything the call needs is checked before the chunk is taken.
  HolderFields fields;
  if (capture::captureState().chainReady &&
      !argumentsFitTheStep(env, data, length, voiceActivity, level, fields)) {
    return 0;
  }

  capture::CapturedChunk chunk;
  const int result = capture::captureStep(pointerFrom<FMOD_SOUND>(sound), chunk);
  // A log line's callback that threw leaves its exception for Java: no more JNI calls.
  if (env->ExceptionCheck()) return result;
  // A step that delivers or finds too little ran on a chain, so the fields are known.
  if (result == capture::kStepUnderrun) {
    env->SetLongField(length, fields.length, 0);
    return result;
  }
  if (result != capture::kStepDone) return result;

  const auto bytes = static_cast<jsize>(chunk.count * 2);
  env->SetLongField(length, fields.length, bytes);
  env->SetLongField(voiceActivity, fields.voiceActivity, chunk.voiceActivity);
  env->SetLongField(level, fields.level, chunk.level);
  env->SetByteArrayRegion(data, 0, bytes, reinterpret_cast<const jbyte *>(chunk.samples));
  return result;
}

// Start, stop, recording state and position, tuning, release.

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1RecordStart(JNIEnv *, jclass,
                                                                                 jint id,
                                                                                 jlong sound,
                                                                                 jboolean loop) {
  // Stored whatever FMOD answers: the pipeline polls this driver from now on.
  capture::captureState().recordDriverId = id;
  const FMOD_BOOL looping = loop != JNI_FALSE ? 1 : 0;
  FMOD_RESULT result =
      FMOD_System_RecordStart(globalSystem, id, pointerFrom<FMOD_SOUND>(sound), looping);
  // The line names GetRecordNumDrivers, as callers have always seen it.
  bridgeLog("GetRecordNumDrivers id = %d, sound = 0x%x loop=%d\n", static_cast<int>(id),
            static_cast<unsigned int>(sound), looping);
  return result;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1RecordStop(JNIEnv *, jclass,
                                                                                jint id) {
  return FMOD_System_RecordStop(globalSystem, id);
}

MECHANICAL(FMOD_System_IsRecording, FMOD_1System_1IsRecording, H, I, A)

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1GetRecordPosition(
    JNIEnv *env, jclass, jint id, jobject position) {
  if (throwIfNull(env, position)) return 0;
  unsigned int samples = 0;
  FMOD_RESULT result = FMOD_System_GetRecordPosition(globalSystem, id, &samples);
  setHolder(env, position, static_cast<jlong>(samples));  // zero-extended
  return result;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1SetRecordVolume(JNIEnv *env,
                                                                                     jclass,
                                                                                     jint level) {
  if (capture::captureState().gain.setTargetLevel(level) != 0) {
    throwNew(env, kRuntimeException, "WebRtcAgc_set_config ERROR");
  }
  return 0;
}

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1SetVADMode(JNIEnv *, jclass,
                                                                                 jint mode) {
  return capture::captureState().gain.setDetectorMode(mode);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1RecordSound_1Release(JNIEnv *, jclass,
                                                                                  jlong sound) {
  capture::releaseChain();
  return FMOD_Sound_Release(pointerFrom<FMOD_SOUND>(sound));
}
