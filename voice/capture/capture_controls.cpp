// Start and stop recording, recording state and position, the gain control's target, the
// detector's mode, and releasing the record sound with its chain.
#include "capture_state.h"
#include "exceptions.h"
#include "fmod_quillonJNI.h"
#include "globals.h"
#include "jni_conventions.h"
#include "log.h"
#include "mechanical.h"

using namespace bridge;

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1RecordStart(JNIEnv *, jclass,
                                                                                 jint id,
                                                                                 jlong sound,
                                                                                 jboolean loop) {
  // Stored whatever FMOD answers: the pipeline polls this driver from now on.
  capture::captureState().recordDriverId = id;
  const FMOD_BOOL looping = loop != JNI_FALSE ? 1 : 0;
  FMOD_RESULT result =
      FMOD_System_RecordStart(globalSystem, id, pointerFrom<FMOD_SOUND>(sound), looping);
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
  if (capture::setTargetLevel(level) != 0) {
    throwNew(env, kRuntimeException, "WebRtcAgc_set_config ERROR");
  }
  return 0;
}

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1SetVADMode(JNIEnv *, jclass,
                                                                                 jint mode) {
  return capture::setDetectorMode(mode);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1RecordSound_1Release(JNIEnv *, jclass,
                                                                                  jlong sound) {
  capture::releaseChain();
  return FMOD_Sound_Release(pointerFrom<FMOD_SOUND>(sound));
}
