// FMOD_Sound_GetData: one step of the capture pipeline per call, delivered to Java as 16-bit
// little-endian mono PCM with the byte count, the voice-activity result and the level meter.
#include <bit>
#include <cstdio>

#include "capture_state.h"
#include "capture_step.h"
#include "exceptions.h"
#include "fmod_quillonJNI.h"
#include "jni_conventions.h"

using namespace bridge;

static_assert(std::endian::native == std::endian::little,
              "samples cross to Java in the machine's order, which must be little-endian");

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
