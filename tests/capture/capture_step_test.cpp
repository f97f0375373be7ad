#include "capture_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "capture_rig.h"
#include "capture_state.h"
#include "echo_canceller.h"
#include "record_chain.h"
#include "room.h"
#include "sim.h"
#include "wav.h"

namespace {

using capture::CapturedChunk;
using capture::captureState;

// A talker WAV of a steady tone at `level` (full scale 1.0).
std::string toneFile(const std::string &name, double level, int seconds = 2) {
  sim::Wav wav;
  wav.rate = 48000;
  wav.channels = 1;
  for (int i = 0; i < wav.rate * seconds; ++i) {
    wav.samples.push_back(static_cast<int16_t>(
        std::lround(32767 * level * std::sin(2 * std::numbers::pi * 700 * i / 48000.0))));
  }
  const std::string path = testing::TempDir() + name + ".wav";
  sim::writeWav(path, wav);
  return path;
}

void talk(const std::string &file, double gainDb = 0.0) {
  auto wav = std::make_unique<sim::Wav>();
  ASSERT_TRUE(sim::readWav(file, *wav));
  std::lock_guard lock(sim::stateMutex());
  sim::setNearTalker(std::move(wav), gainDb, sim::nowMs());
}

class CaptureStep : public ::testing::Test {
 protected:
  void SetUp() override {
    capture::echoCancellerEnabled = true;
    captureState().gain.micLevel = 0;
    captureState().levelMeter = 0.0;
  }
};

struct Expected {
  int deviceRate;
  size_t outputCount;  // at 48000 Hz
  unsigned int stepSamples;
  bool detectorFrames;  // steps the detector can judge (10, 20 or 30 ms at 32000 Hz)
};

// Each device rate through the real pipeline: how much a step consumes, what it delivers, and
// whether the detector can judge it.
TEST_F(CaptureStep, EachDeviceRateStepsByItsChunk) {
  const Expected rows[] = {{48000, 480, 480, true},  {44100, 480, 441, true},
                           {32000, 240, 160, false}, {24000, 240, 120, false},
                           {16000, 480, 160, true},  {8000, 960, 160, true}};
  for (const Expected &row : rows) {
    SCOPED_TRACE(row.deviceRate);
    rig::CaptureRig rig(rig::withRates(row.deviceRate));
    sim::advance(100);
    CapturedChunk chunk;
    ASSERT_EQ(rig.step(chunk), capture::kStepDone);
    EXPECT_EQ(chunk.count, row.outputCount);
    EXPECT_EQ(captureState().recordReadPos, row.stepSamples);
    if (row.detectorFrames) {
      EXPECT_NE(chunk.voiceActivity, -1);
    } else {
      EXPECT_EQ(chunk.voiceActivity, -1);
    }
    EXPECT_EQ(captureState().recordLength, static_cast<unsigned int>(row.deviceRate));
  }
}

// 44100 Hz: 441 samples are consumed per step, 440 of them resampled as 44000 Hz audio; the
// 441st is dropped, so a tone keeps its pitch to within that 0.2 %.
TEST_F(CaptureStep, The44100ModeTakes441AndResamples440) {
  rig::CaptureRig rig(rig::withRates(44100));
  EXPECT_EQ(captureState().input.size(), 440u);
  sim::advance(50);
  CapturedChunk chunk;
  for (unsigned int step = 1; step <= 4; ++step) {
    ASSERT_EQ(rig.step(chunk), capture::kStepDone);
    EXPECT_EQ(captureState().recordReadPos, 441 * step);
    EXPECT_EQ(chunk.count, 480u);
  }
}

TEST_F(CaptureStep, NoStepRunsBeforeRecordingStartsOrOnAReleasedChain) {
  rig::CaptureRig rig(rig::withRates(48000, 48000, false));
  sim::advance(50);
  CapturedChunk chunk;
  EXPECT_EQ(captureState().recordDriverId, -1);
  EXPECT_EQ(rig.step(chunk), capture::kStepNotRecording);
  captureState().recordDriverId = rig.driver;
  ASSERT_EQ(FMOD_System_RecordStart(rig.system, rig.driver, rig.sound, 1), FMOD_OK);
  sim::advance(20);
  EXPECT_EQ(rig.step(chunk), capture::kStepDone);
  capture::releaseChain();
  sim::clearTrace();
  EXPECT_EQ(rig.step(chunk), capture::kStepNotRecording);
  EXPECT_TRUE(sim::traceLines().empty());  // nothing reached FMOD
}

TEST_F(CaptureStep, ACreationThatFailsPartWayLeavesNoChainToStepOn) {
  rig::CaptureRig rig;
  sim::advance(50);
  capture::CreationFailure failure;
  sim::failNext("FMOD_Sound_GetLength", FMOD_ERR_FORMAT);
  EXPECT_EQ(capture::createRecordSound(0, FMOD_OPENUSER | FMOD_LOOP_NORMAL, 2, 48000, failure),
            nullptr);
  EXPECT_EQ(failure.message, "FMOD_Sound_GetLength return ERROR");
  CapturedChunk chunk;
  EXPECT_EQ(rig.step(chunk), capture::kStepNotRecording);
  EXPECT_EQ(captureState().gain.vadInstance, nullptr);
  EXPECT_EQ(captureState().gain.agcInstance, nullptr);
  EXPECT_FALSE(capture::aecReady());
}

// Both chains are complete after creation, the earlier one freed (the sanitizer build reports
// anything a replacement loses).
TEST_F(CaptureStep, ASecondCreationReplacesTheWholeChain) {
  rig::CaptureRig rig;
  capture::CreationFailure failure;
  FMOD_SOUND *second =
      capture::createRecordSound(0, FMOD_OPENUSER | FMOD_LOOP_NORMAL, 2, 16000, failure);
  ASSERT_NE(second, nullptr) << failure.message;
  EXPECT_TRUE(captureState().chainReady);
  EXPECT_EQ(captureState().recordDriverId, -1);
  EXPECT_EQ(captureState().gain.targetLevel, 3);
  captureState().recordDriverId = 0;
  ASSERT_EQ(FMOD_System_RecordStart(rig.system, 0, second, 1), FMOD_OK);
  sim::advance(30);
  CapturedChunk chunk;
  ASSERT_EQ(capture::captureStep(second, chunk), capture::kStepDone);
  EXPECT_EQ(chunk.count, 160u);
}

// Without the canceller one resampler goes straight to the output rate; no detector runs.
TEST_F(CaptureStep, WithoutTheCancellerTheDirectChainRuns) {
  rig::CaptureRig rig(rig::withoutCanceller(16000));
  EXPECT_EQ(captureState().nearToAecResampler, nullptr);
  ASSERT_NE(captureState().directResampler, nullptr);
  EXPECT_EQ(captureState().geometry.chunkCapacity, 320);
  talk(toneFile("direct", 0.25));
  sim::advance(100);
  CapturedChunk chunk;
  ASSERT_EQ(rig.step(chunk), capture::kStepDone);
  EXPECT_EQ(chunk.count, 160u);
  EXPECT_EQ(chunk.voiceActivity, -1);
  // The tone comes straight through: no gain control scales it.
  int16_t peak = 0;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(rig.step(chunk), capture::kStepDone);
  for (size_t i = 0; i < chunk.count; ++i)
    peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(chunk.samples[i])));
  EXPECT_NEAR(peak, 8192, 200);
}

// The virtual microphone gain scales by level / unity and truncates toward zero; a block that
// the level would push past the ceiling is scaled as a whole just to it, never clipped.
TEST(VirtualMicrophone, GainTruncatesAndHoldsLoudBlocksBelowTheCeiling) {
  const int unity = capture::kUnityMicLevel;
  const float quiet[] = {1234.0f, 1.9f, -1.9f, std::nanf(""), -1000.4f};
  int16_t out[5];
  capture::virtualMicrophone(unity, quiet, out, 5);
  EXPECT_EQ(out[0], 1234);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], -1);
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(out[4], -1000);
  capture::virtualMicrophone(2 * unity, quiet, out, 5);
  EXPECT_EQ(out[4], -2000);
  capture::virtualMicrophone(0, quiet, out, 5);
  EXPECT_EQ(out[0], 0);

  // Level 255 would take 20000 to 165000: the whole block is scaled by ceiling / peak.
  const float loud[] = {20000.0f, -10000.0f, 5000.0f};
  capture::virtualMicrophone(255, loud, out, 3);
  EXPECT_LE(out[0], capture::kPeakCeiling);
  EXPECT_GE(out[0], capture::kPeakCeiling - 1);
  EXPECT_NEAR(out[1], -capture::kPeakCeiling / 2, 1);
  EXPECT_NEAR(out[2], capture::kPeakCeiling / 4, 1);
}

// A far-end talker alone, whose quiet echo comes too late for the canceller to remove: the gain
// control may lower its level, never raise it above where it started.
TEST_F(CaptureStep, AFarOnlyStretchDoesNotRaiseTheGain) {
  sim::Wav far{48000, 1, {}};
  for (int i = 0; i < 48000 * 10; ++i) {
    const bool word = (i / 14400) % 3 != 2;  // 300 ms words, 150 ms pauses
    far.samples.push_back(static_cast<int16_t>(
        word ? std::lround(6000 * std::sin(2 * std::numbers::pi * (300 + i % 700) * i / 48000.0))
             : 0));
  }
  const std::string farFile = testing::TempDir() + "far-only.wav";
  ASSERT_TRUE(sim::writeWav(farFile, far));
  rig::CaptureRig rig;
  capture::CancellerSetup setup;
  setup.alignment.followMeasuredDelay = false;
  ASSERT_EQ(capture::AEC_init(32000, setup), 0);
  {
    std::lock_guard lock(sim::stateMutex());
    sim::setRoom(300.0, -20.0, {}, -65.0);
  }
  rig.play(farFile, false);
  CapturedChunk chunk;
  for (int ms = 0; ms < 10000; ms += 10) {
    sim::advance(10);
    while (rig.step(chunk) == capture::kStepDone) {
      ASSERT_LE(captureState().gain.micLevel, capture::kUnityMicLevel) << ms;
    }
  }
}

TEST_F(CaptureStep, TheMeterFollowsPeaksDecaysByATenthAndRestsAtZero) {
  rig::CaptureRig rig;
  sim::advance(500);
  CapturedChunk chunk;
  captureState().levelMeter = 3.94;
  ASSERT_EQ(rig.step(chunk), capture::kStepDone);  // a silent room
  EXPECT_NEAR(captureState().levelMeter, 3.84, 1e-9);
  EXPECT_EQ(chunk.level, 4);
  captureState().levelMeter = 0.55;
  ASSERT_EQ(rig.step(chunk), capture::kStepDone);
  EXPECT_EQ(chunk.level, 0);  // 0.45 rounds down
  captureState().levelMeter = 0.65;
  ASSERT_EQ(rig.step(chunk), capture::kStepDone);
  EXPECT_EQ(chunk.level, 1);  // 0.55 rounds up
  for (int i = 0; i < 20; ++i) ASSERT_EQ(rig.step(chunk), capture::kStepDone);
  EXPECT_GE(captureState().levelMeter, 0.0);  // never below: the holder never goes negative
  EXPECT_LT(captureState().levelMeter, 0.1);
  EXPECT_EQ(chunk.level, 0);
}

// Without the gain control in the way, a full-scale near end reaches the meter as is.
TEST_F(CaptureStep, AFullScaleSampleReadsTen) {
  rig::CaptureRig rig(rig::withoutCanceller());
  talk(toneFile("full", 1.0));
  CapturedChunk chunk;
  int loudest = 0;
  double meter = 0;
  for (int ms = 0; ms < 500; ms += 10) {
    sim::advance(10);
    while (rig.step(chunk) == capture::kStepDone) {
      loudest = std::max(loudest, chunk.level);
      meter = std::max(meter, captureState().levelMeter);
    }
  }
  EXPECT_EQ(loudest, 10);
  EXPECT_GT(meter, 9.8);
  EXPECT_LE(meter, 9.9);
}

TEST_F(CaptureStep, AFailedPositionQueryIsReturned) {
  rig::CaptureRig rig;
  sim::advance(20);
  sim::failNext("FMOD_System_GetRecordPosition", FMOD_ERR_RECORD_DISCONNECTED);
  CapturedChunk chunk;
  EXPECT_EQ(rig.step(chunk), FMOD_ERR_RECORD_DISCONNECTED);
  EXPECT_EQ(captureState().recordReadPos, 0u);
  sim::failNext("FMOD_Sound_Lock", FMOD_ERR_NOTREADY);
  EXPECT_EQ(rig.step(chunk), FMOD_ERR_NOTREADY);
  EXPECT_EQ(captureState().recordReadPos, 0u);
  // A failed unlock comes after the copy, before the read position moves on.
  sim::failNext("FMOD_Sound_Unlock", FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(rig.step(chunk), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(captureState().recordReadPos, 0u);
}

TEST(CaptureControls, TheTargetLevelIsAMagnitudeOfAtMost31) {
  capture::releaseChain();
  EXPECT_EQ(captureState().gain.setTargetLevel(-7), 0);
  EXPECT_EQ(captureState().gain.targetLevel, 7);
  EXPECT_EQ(captureState().gain.setTargetLevel(50), 0);
  EXPECT_EQ(captureState().gain.targetLevel, 31);
  EXPECT_EQ(captureState().gain.setTargetLevel(INT32_MIN), 0);
  EXPECT_EQ(captureState().gain.targetLevel, 31);
  EXPECT_EQ(captureState().gain.setTargetLevel(0), 0);
  EXPECT_EQ(captureState().gain.targetLevel, 0);
  rig::CaptureRig rig;
  EXPECT_EQ(captureState().gain.targetLevel, 3);  // every creation restores the default
  EXPECT_EQ(captureState().gain.setTargetLevel(-12), 0);
  EXPECT_EQ(captureState().gain.targetLevel, 12);
}

TEST(CaptureControls, TheDetectorModeNeedsALiveDetector) {
  capture::releaseChain();
  EXPECT_EQ(captureState().gain.setDetectorMode(2), -1);
  {
    rig::CaptureRig rig;
    EXPECT_EQ(captureState().gain.setDetectorMode(2), 0);
    EXPECT_EQ(captureState().gain.setDetectorMode(3), 0);
    EXPECT_EQ(captureState().gain.setDetectorMode(4), -1);
    EXPECT_EQ(captureState().gain.setDetectorMode(-1), -1);
  }
  EXPECT_EQ(captureState().gain.setDetectorMode(1), -1);  // the rig released the chain
}

}  // namespace
