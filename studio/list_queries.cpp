// Studio's list queries folded into one Java call each (count, then list into a long[]), and
// the parameter description blocks that the parameter list hands out with their accessors.
#include <algorithm>
#include <memory>
#include <new>

#include "fmod_quillonJNI.h"
#include "studio_conventions.h"

using namespace bridge;

namespace {

// Runs a list query for `count` entries and copies as many as the Java array holds, each made
// a jlong by `entry`. Returns how many were written, or -1 with the array as it was. With
// `fitToArray`, FMOD is asked for no more entries than the array can take.
template <class Native, class ListQuery, class Entry>
jint listInto(JNIEnv *env, jlongArray array, int count, bool fitToArray, ListQuery listQuery,
              const char *failureMessage, Entry entry) {
  if (count <= 0) return 0;  // nothing to list: the array is not touched
  const jsize length = env->GetArrayLength(array);
  if (env->ExceptionCheck()) return -1;
  FMOD_RESULT result;
  jint written = 0;
  {
    LongArrayElements elements(env, array);
    if (!elements) return -1;
    const int capacity = fitToArray ? std::min(count, static_cast<int>(length)) : count;
    std::unique_ptr<Native[]> natives(new (std::nothrow) Native[std::max(capacity, 1)]());
    if (natives == nullptr) {
      elements.abandon();
      return -1;
    }
    result = listQuery(natives.get(), capacity, &count);
    if (result == FMOD_OK) {
      // FMOD never reports more than it was asked for; the bound keeps a bad answer harmless.
      written = std::min({static_cast<jint>(length), static_cast<jint>(count),
                          static_cast<jint>(capacity)});
      for (jint i = 0; i < written; ++i) elements.get()[i] = entry(natives[i]);
    } else {
      elements.abandon();  // released without copying back: Java keeps its old contents
    }
  }
  if (result != FMOD_OK) {
    throwNew(env, kRuntimeException, failureMessage);
    return -1;
  }
  return written;
}

jlong handleEntry(const void *object) { return nonNegativeJlongFrom(object); }

// A new block holding a copy of the whole description; the name still points at FMOD's text.
jlong descriptionBlockEntry(const FMOD_STUDIO_PARAMETER_DESCRIPTION &description) {
  auto *block = newJavaBlock<FMOD_STUDIO_PARAMETER_DESCRIPTION>();
  if (block != nullptr) *block = description;
  return nonNegativeJlongFrom(block);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1GetBankList(JNIEnv *env, jclass,
                                                                              jlongArray array) {
  if (throwIfNull(env, array)) return -1;
  Studio::System *system = studioSystem();
  int count = 0;
  if (system->getBankCount(&count) != FMOD_OK) {
    throwNew(env, kRuntimeException, "getBankCount() != FMOD_OK");
    return -1;
  }
  return listInto<Studio::Bank *>(
      env, array, count, false,
      [system](Studio::Bank **list, int capacity, int *written) {
        return system->getBankList(list, capacity, written);
      },
      "getBankList() != FMOD_OK", handleEntry);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1Bank_1GetEventList(JNIEnv *env, jclass,
                                                                             jlong bank,
                                                                             jlongArray array) {
  if (throwIfNull(env, array)) return -1;
  Studio::Bank *events = studioObject<Studio::Bank>(bank);
  int count = 0;
  if (events->getEventCount(&count) != FMOD_OK) {
    throwNew(env, kRuntimeException, "getEventCount() != FMOD_OK");
    return -1;
  }
  return listInto<Studio::EventDescription *>(
      env, array, count, false,
      [events](Studio::EventDescription **list, int capacity, int *written) {
        return events->getEventList(list, capacity, written);
      },
      "getEventList() != FMOD_OK", handleEntry);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1EventDescription_1GetInstanceList(
    JNIEnv *env, jclass, jlong description, jlongArray array) {
  if (throwIfNull(env, array)) return -1;
  Studio::EventDescription *event = studioObject<Studio::EventDescription>(description);
  int count = 0;
  if (event->getInstanceCount(&count) != FMOD_OK) {
    throwNew(env, kRuntimeException, "getInstanceCount() != FMOD_OK");
    return -1;
  }
  return listInto<Studio::EventInstance *>(
      env, array, count, true,
      [event](Studio::EventInstance **list, int capacity, int *written) {
        return event->getInstanceList(list, capacity, written);
      },
      "getInstanceList() != FMOD_OK", handleEntry);
}

// One new parameter description block per element written; Java frees each.
JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1System_1GetParameterDescriptionList(
    JNIEnv *env, jclass, jlongArray array) {
  if (throwIfNull(env, array)) return -1;
  Studio::System *system = studioSystem();
  int count = 0;
  FMOD_RESULT result = system->getParameterDescriptionCount(&count);
  if (result != FMOD_OK) return static_cast<jint>(negated(result, 0));
  return listInto<FMOD_STUDIO_PARAMETER_DESCRIPTION>(
      env, array, count, false,
      [system](FMOD_STUDIO_PARAMETER_DESCRIPTION *list, int capacity, int *written) {
        return system->getParameterDescriptionList(list, capacity, written);
      },
      "getParameterDescriptionList() != FMOD_OK", descriptionBlockEntry);
}

// The accessors read blocks that Java holds; a 0 block is reported rather than read.
JNIEXPORT jstring JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1ParameterDescription_1GetName(JNIEnv *env, jclass, jlong block) {
  if (throwIfZero(env, block)) return nullptr;
  const char *name = pointerFrom<FMOD_STUDIO_PARAMETER_DESCRIPTION>(block)->name;
  return name != nullptr ? env->NewStringUTF(name) : nullptr;
}

// A new parameter ID block, independent of the description it was copied from.
JNIEXPORT jlong JNICALL
Java_fmod_quillonJNI_FMOD_1Studio_1ParameterDescription_1GetID(JNIEnv *env, jclass, jlong block) {
  if (throwIfZero(env, block)) return 0;
  auto *id = newJavaBlock<FMOD_STUDIO_PARAMETER_ID>();
  if (id != nullptr) *id = pointerFrom<FMOD_STUDIO_PARAMETER_DESCRIPTION>(block)->id;
  return nonNegativeJlongFrom(id);
}

JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1ParameterDescription_1GetFlags(
    JNIEnv *env, jclass, jlong block) {
  if (throwIfZero(env, block)) return 0;
  return static_cast<jint>(pointerFrom<FMOD_STUDIO_PARAMETER_DESCRIPTION>(block)->flags);
}

// Frees any block the Studio natives handed to Java: parameter descriptions, and also the GUID
// and parameter ID blocks, which have no freeing native of their own. 0 is ignored.
JNIEXPORT void JNICALL Java_fmod_quillonJNI_FMOD_1Studio_1ParameterDescription_1Free(JNIEnv *,
                                                                                     jclass,
                                                                                     jlong block) {
  freeJavaBlock(pointerFrom<void>(block));
}

}  // extern "C"
