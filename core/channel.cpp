// Channel and ChannelGroup natives. The table holds the one-call natives; written out here are
// the Channel natives that return the fetched value itself (dropping FMOD's result), the 3D
// setter that takes six floats, the mode setter that also loops for ever, and the position
// setter that always speaks milliseconds.
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "mechanical.h"

// The natives that make one FMOD call each, one row per native.
#include "channel.def"

using namespace bridge;

extern "C" JNIEXPORT jfloat JNICALL
Java_fmod_quillonJNI_FMOD_1Channel_1GetAudibility(JNIEnv *env, jclass, jlong channel) {
  float audibility = 0.0f;
  FMOD_Channel_GetAudibility(Handle(env, channel), &audibility);
  return audibility;
}

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1Channel_1GetPosition(JNIEnv *env,
                                                                                   jclass,
                                                                                   jlong channel,
                                                                                   jlong postype) {
  unsigned int position = 0;
  FMOD_Channel_GetPosition(Handle(env, channel), &position, Unsigned(env, postype));
  return jlong{position};
}

extern "C" JNIEXPORT jboolean JNICALL Java_fmod_quillonJNI_FMOD_1Channel_1IsPlaying(JNIEnv *env,
                                                                                    jclass,
                                                                                    jlong channel) {
  FMOD_BOOL playing = 0;
  FMOD_Channel_IsPlaying(Handle(env, channel), &playing);
  return playing != 0 ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jboolean JNICALL Java_fmod_quillonJNI_FMOD_1Channel_1IsVirtual(JNIEnv *env,
                                                                                    jclass,
                                                                                    jlong channel) {
  FMOD_BOOL isVirtual = 0;
  FMOD_Channel_IsVirtual(Handle(env, channel), &isVirtual);
  return isVirtual != 0 ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Channel_1Set3DAttributes(
    JNIEnv *env, jclass, jlong channel, jfloat posX, jfloat posY, jfloat posZ, jfloat velX,
    jfloat velY, jfloat velZ) {
  const FMOD_VECTOR position{posX, posY, posZ};
  const FMOD_VECTOR velocity{velX, velY, velZ};
  return FMOD_Channel_Set3DAttributes(Handle(env, channel), &position, &velocity);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Channel_1SetMode(JNIEnv *env, jclass,
                                                                              jlong channel,
                                                                              jlong mode) {
  FMOD_CHANNEL *target = Handle(env, channel);
  const FMOD_RESULT result = FMOD_Channel_SetMode(target, Unsigned(env, mode));
  // The channel loops without end whatever the mode call answered; that answer is returned.
  FMOD_Channel_SetLoopCount(target, -1);
  return result;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1Channel_1SetPosition(JNIEnv *env,
                                                                                  jclass,
                                                                                  jlong channel,
                                                                                  jlong position) {
  return FMOD_Channel_SetPosition(Handle(env, channel), Unsigned(env, position), FMOD_TIMEUNIT_MS);
}
