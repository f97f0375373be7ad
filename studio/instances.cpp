// Studio natives on event instances: start, stop and release, 3D position, playback state,
// timeline, pause, volume, properties, cue and parameters.
#include <cstdio>

#include "fmod_quillonJNI.h"
#include "listener_attributes.h"
#include "studio_conventions.h"

using namespace bridge;

namespace {

Studio::EventInstance *instanceOf(jlong handle) {
  return studioObject<Studio::EventInstance>(handle);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1StartEvent(JNIEnv *, jclass,
                                                                     jlong instance) {
  return instanceOf(instance)->start();
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1Stop(JNIEnv *env, jclass,
                                                                              jlong instance,
                                                                              jboolean immediate) {
  if (throwIfZero(env, instance)) return 0;
  return instanceOf(instance)->stop(stopMode(immediate));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1ReleaseEventInstance(JNIEnv *env, jclass,
                                                                               jlong instance) {
  if (throwIfZero(env, instance)) return 0;
  return instanceOf(instance)->release();
}

// Places the event at (x, y, z), moving with the listener's velocity and facing its way.
JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance3D(JNIEnv *env, jclass,
                                                                          jlong instance, jfloat x,
                                                                          jfloat y, jfloat z) {
  if (throwIfZero(env, instance)) return 0;
  FMOD_3D_ATTRIBUTES attributes = listenerAttributes();
  attributes.position = {x, y, z};
  return instanceOf(instance)->set3DAttributes(&attributes);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1GetPlaybackState(JNIEnv *env, jclass,
                                                                           jlong instance) {
  if (throwIfZero(env, instance)) return 0;
  FMOD_STUDIO_PLAYBACK_STATE state = FMOD_STUDIO_PLAYBACK_STOPPED;
  // An instance FMOD cannot answer for is not playing anything.
  if (instanceOf(instance)->getPlaybackState(&state) != FMOD_OK) {
    return FMOD_STUDIO_PLAYBACK_STOPPED;
  }
  return state;
}

JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1GetTimelinePosition(JNIEnv *, jclass,
                                                                               jlong instance) {
  int position = 0;
  instanceOf(instance)->getTimelinePosition(&position);
  return position;
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetTimelinePosition(
    JNIEnv *, jclass, jlong instance, jint position) {
  return instanceOf(instance)->setTimelinePosition(position);
}

JNIEXPORT void JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetPaused(
    JNIEnv *env, jclass, jlong instance, jboolean paused) {
  FMOD_RESULT result = instanceOf(instance)->setPaused(studioBool(paused));
  if (result == FMOD_OK) return;
  std::printf("%d\n", result);
  std::fflush(stdout);
  throwNew(env, kRuntimeException, "setPaused() != FMOD_OK");
}

JNIEXPORT jboolean JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1GetPaused(JNIEnv *env, jclass, jlong instance) {
  bool paused = false;
  FMOD_RESULT result = instanceOf(instance)->getPaused(&paused);
  return directValue<jboolean>(env, result, paused, "getPaused() != FMOD_OK", JNI_FALSE);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetVolume(JNIEnv *env,
                                                                                   jclass,
                                                                                   jlong instance,
                                                                                   jfloat volume) {
  if (throwIfZero(env, instance)) return 0;
  return instanceOf(instance)->setVolume(volume);
}

JNIEXPORT jfloat JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1GetVolume(JNIEnv *env, jclass, jlong instance) {
  if (throwIfZero(env, instance)) return 0.0f;
  float volume = 0.0f;
  FMOD_RESULT result = instanceOf(instance)->getVolume(&volume);
  return directValue<jfloat>(env, result, volume, "getVolume() != FMOD_OK", 0.0f);
}

JNIEXPORT void JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetProperty(
    JNIEnv *env, jclass, jlong instance, jint property, jfloat value) {
  // Properties 0 to 5; a negative one is a large unsigned number and fails too.
  if (static_cast<unsigned int>(property) > FMOD_STUDIO_EVENT_PROPERTY_COOLDOWN) {
    throwNew(env, kRuntimeException, "invalid enum");
    return;
  }
  FMOD_RESULT result =
      instanceOf(instance)->setProperty(static_cast<FMOD_STUDIO_EVENT_PROPERTY>(property), value);
  if (result != FMOD_OK) throwNew(env, kRuntimeException, "setProperty() != FMOD_OK");
}

JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1TriggerCue(JNIEnv *, jclass, jlong instance) {
  return instanceOf(instance)->triggerCue();
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetParameterByName(
    JNIEnv *env, jclass, jlong instance, jstring name, jfloat value) {
  if (throwIfZero(env, instance)) return 0;
  RequiredText text(env, name);
  if (!text.ok()) return text.isNull() ? 0 : kStringFailure;
  FMOD_RESULT result = instanceOf(instance)->setParameterByName(text, value);
  return static_cast<jint>(negated(result, 0));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetParameterByID(
    JNIEnv *env, jclass, jlong instance, jlong id, jfloat value, jboolean ignoreseekspeed) {
  FMOD_STUDIO_PARAMETER_ID parameter;
  if (!readParameterId(env, id, parameter)) return 0;
  return instanceOf(instance)->setParameterByID(parameter, value, studioBool(ignoreseekspeed));
}

// The parameter's value as set, never its final value; 0.0 when FMOD does not answer.
JNIEXPORT jfloat JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1GetParameter(JNIEnv *env, jclass,
                                                                         jlong instance,
                                                                         jstring name) {
  if (throwIfZero(env, instance)) return 0.0f;
  RequiredText text(env, name);
  if (!text.ok()) return 0.0f;
  float value = 0.0f;
  float finalValue = 0.0f;
  instanceOf(instance)->getParameterByName(text, &value, &finalValue);
  return value;
}

}  // extern "C"
