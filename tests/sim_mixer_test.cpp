#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/mixer.h"
#include "fmod_studio.h"
#include "sim.h"
#include "sim_sounds.h"

namespace {

struct ReadCalls {
  int calls = 0;
  unsigned int length = 0;
  int inChannels = 0;
  bool copied = true;
} readCalls;

FMOD_RESULT F_CALL countingRead(FMOD_DSP_STATE *, float *in, float *out, unsigned int length,
                                int inchannels, int *) {
  ++readCalls.calls;
  readCalls.length = length;
  readCalls.inChannels = inchannels;
  for (unsigned int i = 0; i < length * static_cast<unsigned int>(inchannels); ++i) {
    out[i] = in[i] * 0.5f;
  }
  return FMOD_OK;
}

class SimMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::reset();
    readCalls = {};
    ASSERT_EQ(FMOD_Studio_System_Create(&studio, FMOD_VERSION), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_GetCoreSystem(studio, &system), FMOD_OK);
    ASSERT_EQ(FMOD_System_SetSoftwareFormat(system, 32000, FMOD_SPEAKERMODE_5POINT1, 0), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_Initialize(studio, 32, 0, 0, nullptr), FMOD_OK);
  }

  // A looping mono sound holding one constant value, at the mixer's rate.
  FMOD_SOUND *constantSound(int16_t value) {
    return ::constantSound(system, value, 3200, FMOD_LOOP_NORMAL, 32000);
  }

  const sim::System &core() { return *sim::find<sim::System>(system); }

  FMOD_STUDIO_SYSTEM *studio = nullptr;
  FMOD_SYSTEM *system = nullptr;
};

TEST_F(SimMixer, StaysOneOutputLatencyAheadOfTheSpeakers) {
  sim::advance(100);
  const auto &mixer = core();
  EXPECT_EQ(sim::playedFrames(mixer, sim::nowMs()), 3200u);
  // 4 blocks of 1024 frames ahead, rendered in whole blocks.
  EXPECT_GE(mixer.mixedFrames, 3200u + 4096u);
  EXPECT_LT(mixer.mixedFrames, 3200u + 4096u + 1024u);
}

TEST_F(SimMixer, MixesAMonoChannelIntoTheFrontPairAndRunsTheMasterChain) {
  FMOD_DSP_DESCRIPTION description{};
  description.read = countingRead;
  FMOD_DSP *dsp = nullptr;
  ASSERT_EQ(FMOD_System_CreateDSP(system, &description, &dsp), FMOD_OK);
  FMOD_CHANNELGROUP *master = nullptr;
  ASSERT_EQ(FMOD_System_GetMasterChannelGroup(system, &master), FMOD_OK);
  ASSERT_EQ(FMOD_ChannelGroup_AddDSP(master, 0, dsp), FMOD_OK);
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, constantSound(16384), nullptr, 0, &channel), FMOD_OK);

  sim::advance(200);
  EXPECT_GT(readCalls.calls, 4);
  EXPECT_EQ(readCalls.length, 1024u);
  EXPECT_EQ(readCalls.inChannels, 6);
  std::vector<float> frame(6);
  ASSERT_TRUE(sim::speakerFrames(core(), 100, 1, frame.data()));
  const float expected = 0.5f * 0.5f * 0.70710678f;  // sample, DSP's halving, centre pan
  EXPECT_NEAR(frame[0], expected, 1e-4);
  EXPECT_NEAR(frame[1], expected, 1e-4);
  EXPECT_EQ(frame[2], 0.0f);
}

TEST_F(SimMixer, PausedAndStoppedChannelsAreSilent) {
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, constantSound(16384), nullptr, 1, &channel), FMOD_OK);
  sim::advance(50);
  std::vector<float> frame(6);
  ASSERT_TRUE(sim::speakerFrames(core(), 10, 1, frame.data()));
  EXPECT_EQ(frame[0], 0.0f);
  ASSERT_EQ(FMOD_Channel_SetPaused(channel, 0), FMOD_OK);
  sim::advance(200);
  const uint64_t audible = core().mixedFrames - 10;
  ASSERT_TRUE(sim::speakerFrames(core(), audible, 1, frame.data()));
  EXPECT_GT(frame[0], 0.3f);
}

}  // namespace
