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

// The virtual microphone level of unity gain: the level the gain control starts from (a tenth of
// its range above its minimum), so that it starts by passing the talker as the canceller left
// him, and any rise is its own judgement.
constexpr int kUnityMicLevel = 31;

// The highest peak the gain stages let through, -1 dBFS: clipping would distort the talker, and
// the output resampler's overshoot needs the room.
constexpr float kPeakCeiling = 29204.0f;

// `n` cancelled samples through the virtual microphone gain: times micLevel / kUnityMicLevel,
// truncated toward zero, and less where that would take the block's peak past the ceiling.
void virtualMicrophone(int micLevel, const float *in, int16_t *out, size_t n);

// Scales a block whose peak passes the ceiling down to it as a whole.
void holdBelowCeiling(int16_t *block, size_t n);

}  // namespace capture
