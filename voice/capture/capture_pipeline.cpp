// FMOD_Sound_GetData: one step of the capture pipeline per call, delivered to Java as 16-bit
// little-endian mono PCM with the byte count, the voice-activity result and the level meter.
#include <bit>

#include "capture_step.h"
#include "exceptions.h"
#include "fmod_quillonJNI.h"
#include "jni_conventions.h"

using namespace bridge;

static_assert(std::endian::native == std::endian::little,
              "samples cross to Java in the machine's order, which must be little-endian");

extern "C" JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1Sound_1GetData(JNIEnv *env, jclass, jlong sound, jbyteArray data,
                                          jobject length, jobject voiceActivity, jobject level) {
  // Checked before anything is consumed: a chunk is never taken without a place to put it.
  if (throwIfNull(env, data, length, voiceActivity, level)) return 0;

  capture::CapturedChunk chunk;
  const int result = capture::captureStep(pointerFrom<FMOD_SOUND>(sound), chunk);
  // A log line's callback that threw leaves its exception for Java: no more JNI calls.
  if (env->ExceptionCheck()) return result;
  if (result == capture::kStepUnderrun) {
    setHolder(env, length, 0);
    return result;
  }
  if (result != capture::kStepDone) return result;

  const auto bytes = static_cast<jsize>(chunk.count * 2);
  // Each setter stops at the first holder without a long field "value" (NoSuchFieldError).
  if (!(setHolder(env, length, bytes) && setHolder(env, voiceActivity, chunk.voiceActivity) &&
        setHolder(env, level, chunk.level))) {
    return result;
  }
  // A short array leaves ArrayIndexOutOfBoundsException pending for Java.
  env->SetByteArrayRegion(data, 0, bytes, reinterpret_cast<const jbyte *>(chunk.samples));
  return result;
}
