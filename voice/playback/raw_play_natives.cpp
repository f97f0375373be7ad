// The four natives of raw PCM voice playback: creating a sound that a voice feeds, pushing
// Java's samples into the voice, the shared buffering period, and release.
#include <cstdint>
#include <memory>
#include <new>

#include "exceptions.h"
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "core/global_systems.h"
#include "jni_conventions.h"
#include "log.h"
#include "raw_play_callbacks.h"
#include "voice_registry.h"

using namespace bridge;
using namespace playback;

namespace {

// One call carries at most this many samples: they are staged in a fixed 1024-byte buffer.
constexpr jlong kMaxSamplesPerPush = 512;

}  // namespace

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1CreateRAWPlaySound(
    JNIEnv *env, jclass, jlong mode, jlong format, jlong rate) {
  if (globalSystem == nullptr) {
    throwNew(env, kRuntimeException, "invalid globalSystem variable");
    return 0;
  }
  const auto soundFormat = format >= FMOD_SOUND_FORMAT_PCM8 && format <= FMOD_SOUND_FORMAT_PCM32
                               ? static_cast<FMOD_SOUND_FORMAT>(format)
                               : FMOD_SOUND_FORMAT_NONE;
  FMOD_CREATESOUNDEXINFO info;
  if (!rawPlaySoundInfo(soundFormat, static_cast<uint32_t>(rate), info)) {
    throwNew(env, kRuntimeException, "Invalid format");
    return 0;
  }
  bridgeLog("exinfo.defaultfrequency = %d, exinfo.numchannels = %d\n", info.defaultfrequency,
            info.numchannels);

  // FMOD reads the stream once while creating it, before the voice below is registered; those
  // reads find no voice and play silence.
  FMOD_SOUND *sound = nullptr;
  if (FMOD_System_CreateSound(globalSystem, nullptr, static_cast<FMOD_MODE>(mode), &info, &sound) !=
      FMOD_OK) {
    throwNew(env, kRuntimeException, "FMOD_System_CreateSound return ERROR");
    return 0;
  }
  bridgeLog("System create raw play sound: OK\n");

  try {
    rawPlayRegistry().add(std::make_shared<RawPlayVoice>(sound));
  } catch (const std::bad_alloc &) {
    FMOD_Sound_Release(sound);
    throwNew(env, "java/lang/OutOfMemoryError", "raw-play voice");
    return 0;
  }
  bridgeLog("%s:%d sound=0x%p\n", __func__, __LINE__, static_cast<void *>(sound));
  return jlongFrom(sound);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1RAWPlayData(
    JNIEnv *env, jclass, jlong sound, jshortArray data, jlong count) {
  if (throwIfNull(env, data)) return FMOD_ERR_INTERNAL;
  if (count < 0 || count > kMaxSamplesPerPush || count > env->GetArrayLength(data)) {
    return FMOD_ERR_INTERNAL;
  }
  const std::shared_ptr<RawPlayVoice> voice =
      rawPlayRegistry().find(pointerFrom<FMOD_SOUND>(sound));
  if (voice == nullptr) return FMOD_ERR_INTERNAL;

  // Copied out of Java before the voice is locked, so FMOD's reader never waits on the VM.
  jshort samples[kMaxSamplesPerPush];
  env->GetShortArrayRegion(data, 0, static_cast<jsize>(count), samples);
  unsigned char bytes[2 * kMaxSamplesPerPush];
  for (jlong i = 0; i < count; ++i) {
    const auto sample = static_cast<uint16_t>(samples[i]);
    bytes[2 * i] = static_cast<unsigned char>(sample & 0xFF);  // little-endian, as FMOD reads it
    bytes[2 * i + 1] = static_cast<unsigned char>(sample >> 8);
  }
  voice->append(bytes, static_cast<uint32_t>(2 * count));
  return FMOD_OK;
}

extern "C" JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1System_1SetRawPlayBufferingPeriod(JNIEnv *, jclass, jlong period) {
  return rawPlayBufferingPeriod.set(period) ? FMOD_OK : FMOD_ERR_INTERNAL;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1RAWPlaySound_1Release(JNIEnv *, jclass,
                                                                                   jlong sound) {
  FMOD_SOUND *handle = pointerFrom<FMOD_SOUND>(sound);
  rawPlayRegistry().remove(handle);
  return FMOD_Sound_Release(handle);
}
