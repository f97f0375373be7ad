// The five natives that create, initialise, update, close and release the process's systems.
#include <cstdio>

#include "error_string.h"
#include "exceptions.h"
#include "fmod_quillonJNI.h"
#include "globals.h"
#include "log.h"
#include "mechanical.h"
#include "voice/capture/echo_canceller.h"
#include "voice/capture/far_end.h"
#include "voice/playback/voice_registry.h"

namespace {

// Last command-queue figures written to standard output; FMOD_System_Update is called from one
// Java thread at a time.
int reportedStallCount = 0;
int reportedPeakUsage = 0;

}  // namespace

using namespace bridge;

extern "C" JNIEXPORT jint JNICALL Java_fmod_quillonJNI_FMOD_1System_1Create(JNIEnv *env,
                                                                            jclass calling) {
  captureJavaTarget(env, calling);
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
  FMOD_System_SetSoftwareFormat(globalSystem, 32000, FMOD_SPEAKERMODE_5POINT1, 0);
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

MECHANICAL(FMOD_System_Close, FMOD_1System_1Close, H)
MECHANICAL(FMOD_System_Release, FMOD_1System_1Release, H)
