// The simulated Core API beyond what the natives' Java suites see: objects made without a
// system, kinds checked on every handle, names written as FMOD writes them, plug-in callbacks
// called without the state lock, and the fields the mixer reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "access.h"
#include "core/dsp_parameters.h"
#include "engine/mixer.h"
#include "fmod_studio.h"
#include "sim.h"
#include "sim_sounds.h"

namespace {

class SimCoreApi : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::reset();
    FMOD_STUDIO_SYSTEM *studio = nullptr;
    ASSERT_EQ(FMOD_Studio_System_Create(&studio, FMOD_VERSION), FMOD_OK);
    ASSERT_EQ(FMOD_System_SetSoftwareFormat(core(studio), 32000, FMOD_SPEAKERMODE_STEREO, 0),
              FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_Initialize(studio, 32, 0, 0, nullptr), FMOD_OK);
    system = core(studio);
  }

  static FMOD_SYSTEM *core(FMOD_STUDIO_SYSTEM *studio) {
    FMOD_SYSTEM *made = nullptr;
    EXPECT_EQ(FMOD_Studio_System_GetCoreSystem(studio, &made), FMOD_OK);
    return made;
  }

  // A mono sound at the mixer's rate holding `value` in every frame.
  FMOD_SOUND *constantSound(int16_t value, unsigned int frames, FMOD_MODE mode) {
    return ::constantSound(system, value, frames, mode, 32000);
  }

  // The front left speaker sample of the latest mixed frame.
  float latestFrontLeft() {
    const auto &mixer = *sim::find<sim::System>(system);
    float frame[2] = {};
    EXPECT_TRUE(sim::speakerFrames(mixer, mixer.mixedFrames - 1, 1, frame));
    return frame[0];
  }

  FMOD_SYSTEM *system = nullptr;
};

TEST_F(SimCoreApi, ObjectsMadeWithoutASystemAnswerAndStopWithoutCrashing) {
  auto *channel = static_cast<FMOD_CHANNEL *>(sim::adopt(sim::makeObject(sim::Kind::Channel)));
  auto *group =
      static_cast<FMOD_CHANNELGROUP *>(sim::adopt(sim::makeObject(sim::Kind::ChannelGroup)));
  auto *sound = static_cast<FMOD_SOUND *>(sim::adopt(sim::makeObject(sim::Kind::Sound)));
  unsigned long long clock = 7;
  EXPECT_EQ(FMOD_ChannelGroup_GetDSPClock(group, &clock, nullptr), FMOD_OK);
  EXPECT_EQ(clock, 0u);
  FMOD_BOOL playing = 1;
  EXPECT_EQ(FMOD_ChannelGroup_IsPlaying(group, &playing), FMOD_OK);
  EXPECT_EQ(playing, 0);
  unsigned int position = 9;
  EXPECT_EQ(FMOD_Channel_GetPosition(channel, &position, FMOD_TIMEUNIT_MS), FMOD_OK);
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(FMOD_ChannelGroup_Stop(group), FMOD_OK);
  EXPECT_EQ(FMOD_Channel_Stop(channel), FMOD_OK);
  EXPECT_EQ(FMOD_Sound_Release(sound), FMOD_OK);
  EXPECT_EQ(FMOD_ChannelGroup_Release(group), FMOD_OK);
  for (sim::Kind kind : {sim::Kind::SoundGroup, sim::Kind::Dsp, sim::Kind::DspConnection,
                         sim::Kind::Geometry, sim::Kind::Reverb3D, sim::Kind::SyncPoint}) {
    EXPECT_NE(sim::makeObject(kind), nullptr) << sim::kindName(kind);
  }
}

TEST_F(SimCoreApi, AHandleOfAnotherKindIsAnInvalidHandle) {
  FMOD_CHANNELGROUP *master = nullptr;
  ASSERT_EQ(FMOD_System_GetMasterChannelGroup(system, &master), FMOD_OK);
  float volume = 0;
  EXPECT_EQ(FMOD_ChannelGroup_GetVolume(master, &volume), FMOD_OK);
  EXPECT_EQ(FMOD_Channel_GetVolume(reinterpret_cast<FMOD_CHANNEL *>(master), &volume),
            FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(FMOD_Sound_GetMode(reinterpret_cast<FMOD_SOUND *>(system), nullptr),
            FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(FMOD_Geometry_Release(reinterpret_cast<FMOD_GEOMETRY *>(8)), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(SimCoreApi, NamesFillTheLengthToldAndNoMore) {
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(sim::answerName(buffer, 8, "Master"), FMOD_OK);
  EXPECT_STREQ(buffer, "Master");
  EXPECT_EQ(buffer[7], '\0');  // padded to the length told
  EXPECT_EQ(buffer[8], '#');
  EXPECT_EQ(sim::answerName(buffer, 4, "Master"), FMOD_OK);
  EXPECT_STREQ(buffer, "Mas");
  EXPECT_EQ(sim::answerName(buffer, 0, "Master"), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(sim::answerName(nullptr, 8, "Master"), FMOD_ERR_INVALID_PARAM);
}

TEST_F(SimCoreApi, NamesPadAtMost64KiBHoweverLongTheBufferIsSaidToBe) {
  std::vector<char> buffer(128 * 1024, '#');
  EXPECT_EQ(sim::answerName(buffer.data(), static_cast<int>(buffer.size()), "Master"), FMOD_OK);
  EXPECT_STREQ(buffer.data(), "Master");
  EXPECT_EQ(buffer[64 * 1024 - 1], '\0');
  EXPECT_EQ(buffer[64 * 1024], '#');
}

// A plug-in whose parameter callbacks call FMOD back, as plug-ins may.
struct PluginCalls {
  int setCalls = 0;
  float value = 0;
  FMOD_RESULT userDataResult = FMOD_ERR_INTERNAL;
} pluginCalls;

FMOD_RESULT F_CALL setFloat(FMOD_DSP_STATE *state, int, float value) {
  ++pluginCalls.setCalls;
  pluginCalls.value = value;
  void *userData = nullptr;
  // Would deadlock if the state lock were still held.
  pluginCalls.userDataResult =
      FMOD_DSP_GetUserData(static_cast<FMOD_DSP *>(state->instance), &userData);
  return FMOD_OK;
}

FMOD_RESULT F_CALL getFloat(FMOD_DSP_STATE *, int, float *value, char *text) {
  *value = pluginCalls.value;
  if (pluginCalls.value < 0) {
    std::memset(text, 'x', 32);  // the whole value text, left unterminated
  } else {
    std::strcpy(text, "a very long value text indeed.");
  }
  return FMOD_OK;
}

TEST_F(SimCoreApi, PluginParametersAreTheDescriptionsAndReachItsCallbacksUnlocked) {
  pluginCalls = {};
  FMOD_DSP_PARAMETER_DESC gain{};
  gain.type = FMOD_DSP_PARAMETER_TYPE_FLOAT;
  FMOD_DSP_PARAMETER_DESC *parameters[] = {&gain};
  FMOD_DSP_DESCRIPTION description{};
  description.numparameters = 1;
  description.paramdesc = parameters;
  description.setparameterfloat = setFloat;
  description.getparameterfloat = getFloat;
  FMOD_DSP *dsp = nullptr;
  ASSERT_EQ(FMOD_System_CreateDSP(system, &description, &dsp), FMOD_OK);
  EXPECT_EQ(FMOD_DSP_SetParameterFloat(dsp, 0, 0.5f), FMOD_OK);
  EXPECT_EQ(pluginCalls.setCalls, 1);
  EXPECT_EQ(pluginCalls.userDataResult, FMOD_OK);
  EXPECT_EQ(FMOD_DSP_SetParameterInt(dsp, 0, 1), FMOD_ERR_INVALID_PARAM);  // a float parameter
  float value = 0;
  char text[8];
  EXPECT_EQ(FMOD_DSP_GetParameterFloat(dsp, 0, &value, text, sizeof text), FMOD_OK);
  EXPECT_EQ(value, 0.5f);
  EXPECT_STREQ(text, "a very ");  // cut to the caller's length
  EXPECT_EQ(FMOD_DSP_SetParameterFloat(dsp, 0, -1), FMOD_OK);
  char wide[64];
  EXPECT_EQ(FMOD_DSP_GetParameterFloat(dsp, 0, &value, wide, sizeof wide), FMOD_OK);
  EXPECT_EQ(std::string(wide), std::string(32, 'x'));  // never read past the unit's 32 bytes
  FMOD_DSP_PARAMETER_DESC *info = nullptr;
  EXPECT_EQ(FMOD_DSP_GetParameterInfo(dsp, 0, &info), FMOD_OK);
  EXPECT_EQ(info, &gain);
}

TEST_F(SimCoreApi, LoopPointsBoundWhatALoopingChannelReplays) {
  FMOD_SOUND *sound = constantSound(1000, 32000, FMOD_LOOP_NORMAL);
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 1, &channel), FMOD_OK);
  ASSERT_EQ(FMOD_Channel_SetLoopPoints(channel, 100, FMOD_TIMEUNIT_PCM, 199, FMOD_TIMEUNIT_PCM),
            FMOD_OK);
  ASSERT_EQ(FMOD_Channel_SetPosition(channel, 150, FMOD_TIMEUNIT_PCM), FMOD_OK);
  ASSERT_EQ(FMOD_Channel_SetPaused(channel, 0), FMOD_OK);
  sim::advance(200);
  unsigned int position = 0;
  ASSERT_EQ(FMOD_Channel_GetPosition(channel, &position, FMOD_TIMEUNIT_PCM), FMOD_OK);
  EXPECT_GE(position, 100u);
  EXPECT_LE(position, 200u);
}

TEST_F(SimCoreApi, AChannelThatStopsLoopingEndsAtTheEndOfItsSound) {
  FMOD_SOUND *sound = constantSound(1000, 320, FMOD_LOOP_NORMAL);
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 0, &channel), FMOD_OK);
  sim::advance(50);
  FMOD_BOOL playing = 0;
  ASSERT_EQ(FMOD_Channel_IsPlaying(channel, &playing), FMOD_OK);
  ASSERT_EQ(FMOD_Channel_SetMode(channel, FMOD_LOOP_OFF), FMOD_OK);
  sim::advance(50);
  EXPECT_EQ(FMOD_Channel_IsPlaying(channel, &playing), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(SimCoreApi, MuteAndSoundGroupVolumeReachTheMix) {
  FMOD_SOUND *sound = constantSound(16384, 32000, FMOD_LOOP_NORMAL);
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 0, &channel), FMOD_OK);
  sim::advance(100);
  const float full = latestFrontLeft();
  EXPECT_NEAR(full, 0.5f * 0.70710678f, 1e-4);

  FMOD_SOUNDGROUP *group = nullptr;
  ASSERT_EQ(FMOD_System_CreateSoundGroup(system, "quiet", &group), FMOD_OK);
  ASSERT_EQ(FMOD_SoundGroup_SetVolume(group, 0.25f), FMOD_OK);
  ASSERT_EQ(FMOD_Sound_SetSoundGroup(sound, group), FMOD_OK);
  sim::advance(200);
  EXPECT_NEAR(latestFrontLeft(), full * 0.25f, 1e-4);

  ASSERT_EQ(FMOD_Channel_SetMute(channel, 1), FMOD_OK);
  sim::advance(200);
  EXPECT_EQ(latestFrontLeft(), 0.0f);
}

TEST_F(SimCoreApi, MemoryCannotBeSetUpOnceSampleDataIsHeld) {
  constantSound(0, 100, FMOD_DEFAULT);
  int current = 0, peak = 0;
  ASSERT_EQ(FMOD_Memory_GetStats(&current, &peak, 0), FMOD_OK);
  EXPECT_EQ(current, 200);
  static char pool[1024];
  EXPECT_EQ(FMOD_Memory_Initialize(pool, sizeof pool, nullptr, nullptr, nullptr, 0),
            FMOD_ERR_INITIALIZED);
  EXPECT_EQ(FMOD_Memory_Initialize(pool, 0, nullptr, nullptr, nullptr, 0), FMOD_ERR_INVALID_PARAM);
}

}  // namespace
