// Record drivers and the record sound: the natives that list the drivers, describe one, and
// create the record sound with its processing chain.
#include <cstdint>

#include "exceptions.h"
#include "fmod_quillonJNI.h"
#include "globals.h"
#include "jni_conventions.h"
#include "log.h"
#include "record_chain.h"

using namespace bridge;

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
