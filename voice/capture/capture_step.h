// One step of the capture read pipeline: the next chunk of the record sound, resampled,
// echo-cancelled, gain-controlled and tagged by the voice activity detector, at the caller's
// output rate. The work of FMOD_Sound_GetData without the Java side.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fmod.h"

namespace capture {

// Results besides FMOD's own codes (and -1 from a failed resampler or gain control call).
enum StepResult {
  kStepDone = 0,
  kStepUnderrun = 1,
  kStepNotRecording = -2,
  kStepCancellerFailed = -4
};

struct CapturedChunk {
  const int16_t *samples = nullptr;  // the capture state's output buffer
  size_t count = 0;
  int voiceActivity = -1;  // 1 voice, 0 none, -1 no decision
  int level = 0;           // the level meter, 0 to 10
};

// Samples and holder values of a step, before they cross to Java.
int captureStep(FMOD_SOUND *sound, CapturedChunk &chunk);

}  // namespace capture
