// Studio natives on events: looking an event up by path and querying its description.
#include "fmod_quillonJNI.h"
#include "studio_conventions.h"

using namespace bridge;

extern "C" {

JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1GetEvent(JNIEnv *env, jclass,
                                                                    jstring path) {
  RequiredText text(env, path);
  if (!text.ok()) return 0;
  Studio::EventDescription *description = nullptr;
  FMOD_RESULT result = studioSystem()->getEvent(text, &description);
  return negated(result, nonNegativeJlongFrom(description));
}

JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1CreateEventInstance(JNIEnv *, jclass,
                                                                               jlong description) {
  Studio::EventInstance *instance = nullptr;
  FMOD_RESULT result =
      studioObject<Studio::EventDescription>(description)->createInstance(&instance);
  return negated(result, nonNegativeJlongFrom(instance));
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1LoadEventSampleData(JNIEnv *, jclass,
                                                                              jlong description) {
  FMOD_RESULT result = studioObject<Studio::EventDescription>(description)->loadSampleData();
  return static_cast<jint>(negated(result, 0));
}

// A GUID block for Java; zero-filled when FMOD does not answer.
JNIEXPORT jlong JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetID(JNIEnv *, jclass, jlong description) {
  auto *block = newJavaBlock<FMOD_GUID>();
  if (block == nullptr) return 0;
  studioObject<Studio::EventDescription>(description)->getID(block);
  return nonNegativeJlongFrom(block);
}

JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetLength(
    JNIEnv *, jclass, jlong description) {
  int length = -1;  // what Java sees when FMOD does not answer
  studioObject<Studio::EventDescription>(description)->getLength(&length);
  return length;
}

JNIEXPORT jstring JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetPath(
    JNIEnv *env, jclass, jlong description) {
  char path[256];  // a path of up to 255 bytes comes back whole; a longer one is a failure
  int retrieved = 0;
  FMOD_RESULT result =
      studioObject<Studio::EventDescription>(description)->getPath(path, sizeof path, &retrieved);
  if (result != FMOD_OK) {
    throwNew(env, kRuntimeException, "getPath() != FMOD_OK");
    return nullptr;
  }
  path[sizeof path - 1] = '\0';
  return env->NewStringUTF(path);
}

JNIEXPORT jboolean JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1HasCue(JNIEnv *, jclass, jlong description) {
  bool cue = false;
  studioObject<Studio::EventDescription>(description)->hasCue(&cue);
  return cue;
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetInstanceCount(
    JNIEnv *env, jclass, jlong description) {
  int count = 0;
  FMOD_RESULT result =
      studioObject<Studio::EventDescription>(description)->getInstanceCount(&count);
  return directValue<jint>(env, result, count, "getInstanceCount() != FMOD_OK", -1);
}

JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetParameterDescriptionCount(
    JNIEnv *, jclass, jlong description) {
  int count = 0;
  FMOD_RESULT result =
      studioObject<Studio::EventDescription>(description)->getParameterDescriptionCount(&count);
  return static_cast<jint>(negated(result, count));
}

// A parameter description block for Java, freed with FMOD_Studio_ParameterDescription_Free;
// when FMOD fails, the block is freed here and only the negated result reaches Java.
JNIEXPORT jlong JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetParameterDescriptionByIndex(
    JNIEnv *, jclass, jlong description, jint index) {
  auto *block = newJavaBlock<FMOD_STUDIO_PARAMETER_DESCRIPTION>();
  if (block == nullptr) return negated(FMOD_ERR_MEMORY, 0);
  FMOD_RESULT result = studioObject<Studio::EventDescription>(description)
                           ->getParameterDescriptionByIndex(index, block);
  if (result != FMOD_OK) {
    freeJavaBlock(block);
    return negated(result, 0);
  }
  return nonNegativeJlongFrom(block);
}

}  // extern "C"
