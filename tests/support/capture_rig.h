// A simulated sound card with the capture path on it, driven from C++ without a Java VM: an
// initialised system (32000 Hz 5.1 mixer with the far-end capture at the head of its master
// group), a record driver and a record sound whose chain is built and recording. Echo
// cancellation is enabled again when the rig goes.
#pragma once

#include <string>

#include "capture_step.h"
#include "fmod_studio.h"

namespace rig {

struct Options {
  int deviceRate = 48000;
  int outputRate = 48000;
  bool start = true;             // start recording into the record sound
  bool echoCancellation = true;  // the chain through the canceller, or the direct one
  // The engine's latencies: the mixer's blocks and how many it renders ahead of the speakers,
  // and the size of the pieces the record device hands over.
  unsigned int mixBlock = 1024;
  int mixBlocks = 4;
  int recordDeliveryMs = 1;
};

inline Options withRates(int deviceRate, int outputRate = 48000, bool start = true) {
  Options options;
  options.deviceRate = deviceRate;
  options.outputRate = outputRate;
  options.start = start;
  return options;
}

inline Options withoutCanceller(int outputRate = 48000) {
  Options options = withRates(48000, outputRate);
  options.echoCancellation = false;
  return options;
}

// A fresh simulation with an initialised system as FMOD_System_Init leaves it (32000 Hz 5.1
// mixer) but without the far-end capture; throws when the simulated FMOD refuses.
FMOD_SYSTEM *initialisedSystem(FMOD_STUDIO_SYSTEM **studio = nullptr, unsigned int mixBlock = 1024,
                               int mixBlocks = 4);

class CaptureRig {
 public:
  explicit CaptureRig(const Options &options = {});
  CaptureRig(const CaptureRig &) = delete;
  CaptureRig &operator=(const CaptureRig &) = delete;
  ~CaptureRig();

  // Plays a WAV file on the master group.
  void play(const std::string &wavFile, bool loop);
  // One pipeline step, as FMOD_Sound_GetData runs it.
  int step(capture::CapturedChunk &chunk) { return capture::captureStep(sound, chunk); }

  FMOD_STUDIO_SYSTEM *studio = nullptr;
  FMOD_SYSTEM *system = nullptr;
  FMOD_SOUND *sound = nullptr;
  int driver = 0;
};

}  // namespace rig
