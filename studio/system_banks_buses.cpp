// Studio natives on the system as a whole (creation, commands, banks, buses, global
// parameters, listeners), on banks and on buses.
#include "fmod_quillonJNI.h"
#include "listener_attributes.h"
#include "studio_conventions.h"

using namespace bridge;

extern "C" {

// Studio without the Java side's VM, mixer format or far-end capture: Studio alone.
JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Create(JNIEnv *, jclass) {
  FMOD_RESULT result = Studio::System::create(&globalStudioSystem, FMOD_VERSION);
  // With no system made there is nothing to initialise: the creation's own failure is the news.
  if (result != FMOD_OK) return negated(result, 0);
  result = studioSystem()->initialize(256, FMOD_STUDIO_INIT_NORMAL, FMOD_INIT_NORMAL, nullptr);
  return negated(result, nonNegativeJlongFrom(globalStudioSystem));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1FlushCommands(JNIEnv *, jclass) {
  return studioSystem()->flushCommands();
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1GetBankCount(JNIEnv *env,
                                                                               jclass) {
  int count = 0;
  FMOD_RESULT result = studioSystem()->getBankCount(&count);
  return directValue<jint>(env, result, count, "getBankCount() != FMOD_OK", -1);
}

JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1GetBus(JNIEnv *env, jclass,
                                                                          jstring path) {
  RequiredText text(env, path);
  if (!text.ok()) return 0;
  Studio::Bus *bus = nullptr;
  // A path that names no bus is an ordinary answer here: 0, and no exception.
  if (studioSystem()->getBus(text, &bus) != FMOD_OK) return 0;
  return nonNegativeJlongFrom(bus);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1SetParameterByName(
    JNIEnv *env, jclass, jstring name, jfloat value, jboolean ignoreseekspeed) {
  RequiredText text(env, name);
  if (!text.ok()) return text.isNull() ? 0 : kStringFailure;
  FMOD_RESULT result = studioSystem()->setParameterByName(text, value, studioBool(ignoreseekspeed));
  return static_cast<jint>(negated(result, 0));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1SetParameterByID(
    JNIEnv *env, jclass, jlong id, jfloat value, jboolean ignoreseekspeed) {
  FMOD_STUDIO_PARAMETER_ID parameter;
  if (!readParameterId(env, id, parameter)) return 0;
  return studioSystem()->setParameterByID(parameter, value, studioBool(ignoreseekspeed));
}

JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1System_1GetParameterDescriptionCount(JNIEnv *, jclass) {
  int count = 0;
  FMOD_RESULT result = studioSystem()->getParameterDescriptionCount(&count);
  return static_cast<jint>(negated(result, count));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1SetNumListeners(JNIEnv *, jclass,
                                                                          jint numlisteners) {
  return studioSystem()->setNumListeners(numlisteners);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Listener3D(
    JNIEnv *, jclass, jint listener, jfloat posX, jfloat posY, jfloat posZ, jfloat velX,
    jfloat velY, jfloat velZ, jfloat forwardX, jfloat forwardY, jfloat forwardZ, jfloat upX,
    jfloat upY, jfloat upZ) {
  const FMOD_3D_ATTRIBUTES attributes{
      {posX, posY, posZ}, {velX, velY, velZ}, {forwardX, forwardY, forwardZ}, {upX, upY, upZ}};
  // Kept whatever FMOD makes of it: FMOD judges the index and the vectors, not the bridge.
  storeListenerAttributes(attributes);
  return studioSystem()->setListenerAttributes(listener, &attributes);
}

JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1LoadBankFile(JNIEnv *env, jclass,
                                                                        jstring filename) {
  RequiredText text(env, filename);
  if (!text.ok()) return 0;
  Studio::Bank *bank = nullptr;
  FMOD_RESULT result = studioSystem()->loadBankFile(text, FMOD_STUDIO_LOAD_BANK_NORMAL, &bank);
  return negated(result, nonNegativeJlongFrom(bank));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1LoadSampleData(JNIEnv *, jclass,
                                                                         jlong bank) {
  return static_cast<jint>(negated(studioObject<Studio::Bank>(bank)->loadSampleData(), 0));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bank_1GetEventCount(JNIEnv *env, jclass,
                                                                              jlong bank) {
  int count = 0;
  FMOD_RESULT result = studioObject<Studio::Bank>(bank)->getEventCount(&count);
  return directValue<jint>(env, result, count, "getEventCount() != FMOD_OK", -1);
}

JNIEXPORT jboolean JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1GetMute(JNIEnv *env, jclass,
                                                                           jlong bus) {
  bool mute = false;
  FMOD_RESULT result = studioObject<Studio::Bus>(bus)->getMute(&mute);
  return directValue<jboolean>(env, result, mute, "getMute() != FMOD_OK", JNI_FALSE);
}

JNIEXPORT jboolean JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1GetPaused(JNIEnv *env, jclass,
                                                                             jlong bus) {
  bool paused = false;
  FMOD_RESULT result = studioObject<Studio::Bus>(bus)->getPaused(&paused);
  return directValue<jboolean>(env, result, paused, "getPaused() != FMOD_OK", JNI_FALSE);
}

JNIEXPORT jfloat JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1GetVolume(JNIEnv *env, jclass,
                                                                           jlong bus) {
  float volume = 0.0f;
  FMOD_RESULT result = studioObject<Studio::Bus>(bus)->getVolume(&volume);
  return directValue<jfloat>(env, result, volume, "getVolume() != FMOD_OK", 0.0f);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1SetMute(JNIEnv *, jclass, jlong bus,
                                                                       jboolean mute) {
  return studioObject<Studio::Bus>(bus)->setMute(studioBool(mute));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1SetPaused(JNIEnv *, jclass,
                                                                         jlong bus,
                                                                         jboolean paused) {
  return studioObject<Studio::Bus>(bus)->setPaused(studioBool(paused));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1SetVolume(JNIEnv *, jclass,
                                                                         jlong bus, jfloat volume) {
  return studioObject<Studio::Bus>(bus)->setVolume(volume);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bus_1StopAllEvents(JNIEnv *, jclass,
                                                                             jlong bus,
                                                                             jboolean immediate) {
  return studioObject<Studio::Bus>(bus)->stopAllEvents(stopMode(immediate));
}

}  // extern "C"
