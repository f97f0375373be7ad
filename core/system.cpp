// System, File, Memory and Debug natives. The table holds the one-call natives; written out here
// are the five that create, initialise and update the process's systems (close and release are
// table rows), and the natives of the library's own making that act on globalSystem: quick sound
// creation and playback, channel groups, the three effect units of FMOD_System_PlayDSP, 3D settings
// without a handle and the reverb presets.
#include <cstdio>
#include <iostream>
#include <iterator>

#include "core/global_systems.h"
#include "error_string.h"
#include "exceptions.h"
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "log.h"
#include "mechanical.h"
#include "voice/capture/capture_rates.h"
#include "voice/capture/echo_canceller.h"
#include "voice/capture/far_end.h"
#include "voice/playback/voice_registry.h"

// The natives that make one FMOD call each, one row per native.
#include "system.def"

using namespace bridge;

// Creation, initialisation and update of the process's systems.

namespace {

// Last command-queue figures written to standard output; FMOD_System_Update is called from one
// Java thread at a time.
int reportedStallCount = 0;
int reportedPeakUsage = 0;

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1Create(JNIEnv *env,
                                                                            jclass calling) {
  captureJavaTarget(env, calling);
  // "loging" and "getLowLevelSystem" below are the texts callers have always seen.
  bridgeLog("Java loging: OK\n");

  globalSystem = nullptr;
  FMOD_RESULT result = Studio::System::create(&globalStudioSystem, FMOD_VERSION);
  if (result != FMOD_OK) {
    bridgeLog("getLowLevelSystem error: %s\n", FMOD_ErrorString(result));
    return result;
  }
  studioSystem()->getCoreSystem(&globalSystem);

  unsigned int version = 0;
  FMOD_System_GetVersion(globalSystem, &version);
  std::printf("fmod version:%X\n", version);
  // The exception reaches Java when this native returns; creation goes on meanwhile.
  if (version != FMOD_VERSION) throwNew(env, kIllegalStateException, "FMOD version mismatch");

  FMOD_ADVANCEDSETTINGS settings{};
  settings.cbSize = sizeof settings;
  FMOD_System_GetAdvancedSettings(globalSystem, &settings);
  settings.maxVorbisCodecs = 64;
  settings.vol0virtualvol = 0.001f;
  FMOD_System_SetAdvancedSettings(globalSystem, &settings);

  // Voices made for an earlier system are no longer found (their sounds are left alone).
  playback::rawPlayRegistry().clear();

  bridgeLog("System Create: OK\n");
  return FMOD_OK;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1Init(JNIEnv *, jclass,
                                                                          jint maxchannels,
                                                                          jlong studioflags,
                                                                          jlong flags) {
  FMOD_System_SetSoftwareFormat(globalSystem, capture::kCancellerRate, FMOD_SPEAKERMODE_5POINT1, 0);
  FMOD_RESULT result =
      studioSystem()->initialize(maxchannels, static_cast<FMOD_STUDIO_INITFLAGS>(studioflags),
                                 static_cast<FMOD_INITFLAGS>(flags), nullptr);
  if (result != FMOD_OK || !capture::echoCancellerEnabled) return result;
  // The far-end capture for the echo canceller joins the mix here.
  return capture::insertFarEndCapture(globalSystem);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1Update(JNIEnv *, jclass) {
  FMOD_RESULT result = studioSystem()->update();

  FMOD_STUDIO_BUFFER_USAGE usage{};
  studioSystem()->getBufferUsage(&usage);
  const FMOD_STUDIO_BUFFER_INFO &queue = usage.studiocommandqueue;
  if (queue.stallcount == reportedStallCount && queue.peakusage == reportedPeakUsage) {
    return result;
  }
  reportedStallCount = queue.stallcount;
  reportedPeakUsage = queue.peakusage;
  std::printf("COMMAND QUEUE stallCount = %d peakUsage = %d\n", reportedStallCount,
              reportedPeakUsage);
  std::fflush(stdout);
  return result;
}

namespace {

// FMOD's published reverb presets, indexed by preset number; fields in FMOD's order (DecayTime,
// EarlyDelay, LateDelay, HFReference, HFDecayRatio, Diffusion, Density, LowShelfFrequency,
// LowShelfGain, HighCut, EarlyLateMix, WetLevel).
constexpr FMOD_REVERB_PROPERTIES kReverbPresets[] = {
    {1000, 7, 11, 5000, 100, 100, 100, 250, 0, 20, 96, -80},         // OFF
    {1500, 7, 11, 5000, 83, 100, 100, 250, 0, 14500, 96, -8},        // GENERIC
    {170, 1, 2, 5000, 10, 100, 100, 250, 0, 160, 84, -7.8f},         // PADDEDCELL
    {400, 2, 3, 5000, 83, 100, 100, 250, 0, 6050, 88, -9.4f},        // ROOM
    {1500, 7, 11, 5000, 54, 100, 60, 250, 0, 2900, 83, 0.5f},        // BATHROOM
    {500, 3, 4, 5000, 10, 100, 100, 250, 0, 160, 58, -19},           // LIVINGROOM
    {2300, 12, 17, 5000, 64, 100, 100, 250, 0, 7800, 71, -8.5f},     // STONEROOM
    {4300, 20, 30, 5000, 59, 100, 100, 250, 0, 5850, 64, -11.7f},    // AUDITORIUM
    {3900, 20, 29, 5000, 70, 100, 100, 250, 0, 5650, 80, -9.8f},     // CONCERTHALL
    {2900, 15, 22, 5000, 100, 100, 100, 250, 0, 20000, 59, -11.3f},  // CAVE
    {7200, 20, 30, 5000, 33, 100, 100, 250, 0, 4500, 80, -9.6f},     // ARENA
    {10000, 20, 30, 5000, 23, 100, 100, 250, 0, 3400, 72, -7.4f},    // HANGAR
    {300, 2, 30, 5000, 10, 100, 100, 250, 0, 500, 56, -24},          // CARPETTEDHALLWAY
    {1500, 7, 11, 5000, 59, 100, 100, 250, 0, 7800, 87, -5.5f},      // HALLWAY
    {270, 13, 20, 5000, 79, 100, 100, 250, 0, 9000, 86, -6},         // STONECORRIDOR
    {1500, 7, 11, 5000, 86, 100, 100, 250, 0, 8300, 80, -9.8f},      // ALLEY
    {1500, 162, 88, 5000, 54, 79, 100, 250, 0, 760, 94, -12.3f},     // FOREST
    {1500, 7, 11, 5000, 67, 50, 100, 250, 0, 4050, 66, -26},         // CITY
    {1500, 300, 100, 5000, 21, 27, 100, 250, 0, 1220, 82, -24},      // MOUNTAINS
    {1500, 61, 25, 5000, 83, 100, 100, 250, 0, 3400, 100, -5},       // QUARRY
    {1500, 179, 100, 5000, 50, 21, 100, 250, 0, 1670, 65, -28},      // PLAIN
    {1700, 8, 12, 5000, 100, 100, 100, 250, 0, 20000, 56, -19.5f},   // PARKINGLOT
    {2800, 14, 21, 5000, 14, 80, 60, 250, 0, 3400, 66, 1.2f},        // SEWERPIPE
    {1500, 7, 11, 5000, 10, 100, 100, 250, 0, 500, 92, 7},           // UNDERWATER
};
constexpr int kHallwayPreset = 13;  // what a preset number outside the table gets

// Where FMOD_System_PlayDSP has FMOD write what it makes and finds: the same four cells on every
// call, each call overwriting the last. The library hands none of it on and never looks at it
// again: the units stay in FMOD, unconnected, until their system is released.
FMOD_DSP *effectSlots[3];
FMOD_CHANNELGROUP *effectGroup;

}  // namespace

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1GetChannel(JNIEnv *, jclass,
                                                                                 jint channelid,
                                                                                 jlong) {
  FMOD_CHANNEL *channel = nullptr;
  const FMOD_RESULT result = FMOD_System_GetChannel(globalSystem, channelid, &channel);
  return result == FMOD_OK ? jlongFrom(channel) : 0;
}

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1CreateSound(JNIEnv *env,
                                                                                  jclass,
                                                                                  jstring name,
                                                                                  jlong mode) {
  if (throwIfNull(env, name)) return 0;
  FMOD_SOUND *sound = nullptr;
  FMOD_RESULT result;
  {
    InputString text(env, name);
    if (!text.ok()) return 0;
    result = FMOD_System_CreateSound(globalSystem, text, Unsigned(env, mode), nullptr, &sound);
  }
  if (result != FMOD_OK) return 0;
  std::cout << static_cast<const void *>(sound) << "\n";
  std::fflush(stdout);
  // Quick sounds play once, with the linear-square 3D rolloff; these answers do not matter.
  FMOD_Sound_SetMode(sound, FMOD_LOOP_OFF);
  FMOD_Sound_SetMode(sound, FMOD_3D_LINEARSQUAREROLLOFF);
  return jlongFrom(sound);
}

extern "C" JNIEXPORT jlong JNICALL
Java_fmod_quillonJNI_FMOD_1System_1CreateChannelGroup(JNIEnv *env, jclass, jstring name) {
  FMOD_CHANNELGROUP *group = nullptr;
  FMOD_RESULT result;
  {
    InputString text(env, name);
    if (!text.ok()) return 0;
    result = FMOD_System_CreateChannelGroup(globalSystem, text, &group);
  }
  if (result != FMOD_OK) {
    throwNew(env, kRuntimeException, FMOD_ErrorString(result));
    return 0;
  }
  return jlongFrom(group);
}

extern "C" JNIEXPORT jlong JNICALL Java_fmod_quillonJNI_FMOD_1System_1PlaySound(JNIEnv *env, jclass,
                                                                                jlong sound,
                                                                                jlong paused) {
  FMOD_CHANNEL *channel = nullptr;
  const FMOD_RESULT result = FMOD_System_PlaySound(globalSystem, Handle(env, sound), nullptr,
                                                   Unsigned(env, paused), &channel);
  return result == FMOD_OK ? jlongFrom(channel) : 0;
}

extern "C" JNIEXPORT jlong JNICALL
Java_fmod_quillonJNI_FMOD_1System_1GetMasterChannelGroup(JNIEnv *, jclass) {
  FMOD_CHANNELGROUP *group = nullptr;
  const FMOD_RESULT result = FMOD_System_GetMasterChannelGroup(globalSystem, &group);
  return result == FMOD_OK ? jlongFrom(group) : 0;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1PlayDSP(JNIEnv *, jclass) {
  // Lowpass, highpass and echo units, made and left as they are: nothing connects or releases
  // them, and a later call makes new ones. Releasing the previous call's units here instead
  // could hand FMOD units of a system that has since been released.
  FMOD_System_CreateDSPByType(globalSystem, FMOD_DSP_TYPE_LOWPASS, &effectSlots[0]);
  FMOD_System_CreateDSPByType(globalSystem, FMOD_DSP_TYPE_HIGHPASS, &effectSlots[1]);
  FMOD_System_CreateDSPByType(globalSystem, FMOD_DSP_TYPE_ECHO, &effectSlots[2]);
  FMOD_System_GetMasterChannelGroup(globalSystem, &effectGroup);
  return 0;
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1Set3DSettings(
    JNIEnv *, jclass, jfloat dopplerscale, jfloat distancefactor, jfloat rolloffscale) {
  return FMOD_System_Set3DSettings(globalSystem, dopplerscale, distancefactor, rolloffscale);
}

extern "C" JNIEXPORT jint JNICALL
Java_fmod_quillonJNI_FMOD_1System_1Set3DNumListeners(JNIEnv *, jclass, jint numlisteners) {
  return FMOD_System_Set3DNumListeners(globalSystem, numlisteners);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1Set3DListenerAttributes(
    JNIEnv *, jclass, jint listener, jfloat posX, jfloat posY, jfloat posZ, jfloat velX,
    jfloat velY, jfloat velZ, jfloat forwardX, jfloat forwardY, jfloat forwardZ, jfloat upX,
    jfloat upY, jfloat upZ) {
  const FMOD_VECTOR position{posX, posY, posZ};
  const FMOD_VECTOR velocity{velX, velY, velZ};
  const FMOD_VECTOR forward{forwardX, forwardY, forwardZ};
  const FMOD_VECTOR up{upX, upY, upZ};
  return FMOD_System_Set3DListenerAttributes(globalSystem, listener, &position, &velocity, &forward,
                                             &up);
}

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1SetReverbDefault(JNIEnv *,
                                                                                      jclass,
                                                                                      jint instance,
                                                                                      jint preset) {
  const bool known = preset >= 0 && preset < static_cast<jint>(std::size(kReverbPresets));
  const FMOD_REVERB_PROPERTIES &row = kReverbPresets[known ? preset : kHallwayPreset];
  return FMOD_System_SetReverbProperties(globalSystem, instance, &row);
}
