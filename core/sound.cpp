// Sound and SoundGroup natives. The table holds the one-call natives; written out here are the
// sample-data lock pair, which hands the lock to Java through a four-element long[], the mode
// setter that also makes looping sounds loop for ever, and the length query that returns the
// length itself.
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "mechanical.h"

// The natives that make one FMOD call each, one row per native.
#include "sound.def"

using namespace bridge;

namespace {

// ptr1, ptr2, len1, len2: what FMOD_Sound_Lock hands out and FMOD_Sound_Unlock takes back.
constexpr jsize kLockStateLength = 4;

bool holdsLockState(JNIEnv *env, jlongArray lockState) {
  return lockState != nullptr && env->GetArrayLength(lockState) >= kLockStateLength;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Sound_1Lock(
    JNIEnv *env, jclass, jlong sound, jlong offset, jlong length, jbyteArray data1,
    jbyteArray data2, jobject len1Holder, jobject len2Holder, jlongArray lockState) {
  // A lock that cannot be described to the caller could never be unlocked, so whatever must
  // receive it is checked before FMOD is asked.
  if (data1 == nullptr || len1Holder == nullptr || len2Holder == nullptr ||
      !holdsLockState(env, lockState)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  FMOD_SOUND *locked = Handle(env, sound);
  void *ptr1 = nullptr, *ptr2 = nullptr;
  unsigned int len1 = 0, len2 = 0;
  const FMOD_RESULT result = FMOD_Sound_Lock(locked, Unsigned(env, offset), Unsigned(env, length),
                                             &ptr1, &ptr2, &len1, &len2);
  if (result != FMOD_OK) return result;
  // A second part with nowhere to go, or a holder without a long "value" (its NoSuchFieldError
  // stays pending), gives the lock straight back.
  if ((ptr2 != nullptr && data2 == nullptr) || !setHolder(env, len1Holder, len1) ||
      !setHolder(env, len2Holder, len2)) {
    FMOD_Sound_Unlock(locked, ptr1, ptr2, len1, len2);
    return FMOD_ERR_INVALID_PARAM;
  }
  const jlong state[kLockStateLength] = {jlongFrom(ptr1), jlongFrom(ptr2), jlong{len1},
                                         jlong{len2}};
  env->SetLongArrayRegion(lockState, 0, kLockStateLength, state);
  env->SetByteArrayRegion(data1, 0, static_cast<jsize>(len1), static_cast<const jbyte *>(ptr1));
  // An array shorter than its part leaves the VM's ArrayIndexOutOfBoundsException pending for
  // the caller; the lock stays, described in lockState for the caller's unlock.
  if (ptr2 != nullptr && !env->ExceptionCheck()) {
    env->SetByteArrayRegion(data2, 0, static_cast<jsize>(len2), static_cast<const jbyte *>(ptr2));
  }
  return FMOD_OK;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Sound_1Unlock(JNIEnv *env, jclass,
                                                                           jlong sound,
                                                                           jlongArray lockState) {
  // Addresses and lengths that were never read from the array must not reach FMOD.
  if (!holdsLockState(env, lockState)) return FMOD_ERR_INVALID_PARAM;
  jlong state[kLockStateLength];
  env->GetLongArrayRegion(lockState, 0, kLockStateLength, state);
  return FMOD_Sound_Unlock(Handle(env, sound), pointerFrom<void>(state[0]),
                           pointerFrom<void>(state[1]), Unsigned(env, state[2]),
                           Unsigned(env, state[3]));
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Sound_1SetMode(JNIEnv *env, jclass,
                                                                            jlong sound,
                                                                            jlong mode) {
  FMOD_SOUND *target = Handle(env, sound);
  const FMOD_MODE flags = Unsigned(env, mode);
  const FMOD_RESULT result = FMOD_Sound_SetMode(target, flags);
  // A looping sound loops without end, whatever the mode call answered.
  if (flags & FMOD_LOOP_NORMAL) FMOD_Sound_SetLoopCount(target, -1);
  return result;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Sound_1GetLength(JNIEnv *env, jclass,
                                                                              jlong sound,
                                                                              jlong lengthtype) {
  // The length itself is the answer; a call that fails before FMOD stores one answers 0.
  unsigned int length = 0;
  FMOD_Sound_GetLength(Handle(env, sound), &length, Unsigned(env, lengthtype));
  return static_cast<jint>(length);
}
