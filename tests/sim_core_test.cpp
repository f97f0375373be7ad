#include <gtest/gtest.h>

#include "core/core_objects.h"
#include "fmod_studio.h"
#include "sim.h"

namespace {

class SimCore : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::reset();
    FMOD_STUDIO_SYSTEM *studio = nullptr;
    ASSERT_EQ(FMOD_Studio_System_Create(&studio, FMOD_VERSION), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_Initialize(studio, 32, 0, 0, nullptr), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_GetCoreSystem(studio, &system), FMOD_OK);
  }

  FMOD_SOUND *userSound(unsigned int bytes) {
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.numchannels = 1;
    info.defaultfrequency = 48000;
    info.format = FMOD_SOUND_FORMAT_PCM16;
    info.length = bytes;
    FMOD_SOUND *sound = nullptr;
    EXPECT_EQ(
        FMOD_System_CreateSound(system, nullptr, FMOD_OPENUSER | FMOD_LOOP_NORMAL, &info, &sound),
        FMOD_OK);
    return sound;
  }

  FMOD_SYSTEM *system = nullptr;
};

TEST_F(SimCore, LockHandsOutRealSampleMemoryAndWrapsPastTheEnd) {
  FMOD_SOUND *sound = userSound(100);
  void *first = nullptr, *second = nullptr;
  unsigned int firstLength = 0, secondLength = 0;
  ASSERT_EQ(FMOD_Sound_Lock(sound, 90, 20, &first, &second, &firstLength, &secondLength), FMOD_OK);
  EXPECT_EQ(firstLength, 10u);
  EXPECT_EQ(secondLength, 10u);
  EXPECT_EQ(static_cast<char *>(first) - static_cast<char *>(second), 90);
  static_cast<char *>(second)[9] = 42;  // the memory is the sound's own
  EXPECT_EQ(FMOD_Sound_Unlock(sound, first, second, firstLength, secondLength), FMOD_OK);

  ASSERT_EQ(FMOD_Sound_Lock(sound, 0, 50, &first, &second, &firstLength, &secondLength), FMOD_OK);
  EXPECT_EQ(static_cast<char *>(first)[9], 42);
  EXPECT_EQ(firstLength, 50u);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(secondLength, 0u);
  EXPECT_EQ(FMOD_Sound_Lock(sound, 100, 1, &first, &second, &firstLength, &secondLength),
            FMOD_ERR_INVALID_PARAM);
}

TEST_F(SimCore, LengthsFollowTheTimeUnit) {
  FMOD_SOUND *sound = userSound(96000);  // one second of 16-bit mono at 48000 Hz
  unsigned int length = 0;
  EXPECT_EQ(FMOD_Sound_GetLength(sound, &length, FMOD_TIMEUNIT_PCM), FMOD_OK);
  EXPECT_EQ(length, 48000u);
  EXPECT_EQ(FMOD_Sound_GetLength(sound, &length, FMOD_TIMEUNIT_PCMBYTES), FMOD_OK);
  EXPECT_EQ(length, 96000u);
  EXPECT_EQ(FMOD_Sound_GetLength(sound, &length, FMOD_TIMEUNIT_MS), FMOD_OK);
  EXPECT_EQ(length, 1000u);
}

TEST_F(SimCore, ReleasedObjectsAndStoppedChannelsAnswerInvalidHandle) {
  FMOD_SOUND *sound = userSound(100);
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 1, &channel), FMOD_OK);
  FMOD_BOOL playing = 0;
  EXPECT_EQ(FMOD_Channel_IsPlaying(channel, &playing), FMOD_OK);
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(FMOD_Sound_Release(sound), FMOD_OK);
  EXPECT_EQ(FMOD_Channel_IsPlaying(channel, &playing), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(FMOD_Sound_Release(sound), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(SimCore, DspsJoinTheMasterChainAtTheirIndex) {
  FMOD_CHANNELGROUP *master = nullptr;
  ASSERT_EQ(FMOD_System_GetMasterChannelGroup(system, &master), FMOD_OK);
  FMOD_DSP *first = nullptr, *second = nullptr;
  ASSERT_EQ(FMOD_System_CreateDSPByType(system, FMOD_DSP_TYPE_LOWPASS, &first), FMOD_OK);
  FMOD_DSP_DESCRIPTION description{};
  ASSERT_EQ(FMOD_System_CreateDSP(system, &description, &second), FMOD_OK);
  ASSERT_EQ(FMOD_ChannelGroup_AddDSP(master, 0, first), FMOD_OK);
  ASSERT_EQ(FMOD_ChannelGroup_AddDSP(master, 0, second), FMOD_OK);
  EXPECT_EQ(FMOD_ChannelGroup_AddDSP(master, 0, second), FMOD_ERR_DSP_INUSE);
  FMOD_DSP *head = nullptr;
  ASSERT_EQ(FMOD_ChannelGroup_GetDSP(master, 0, &head), FMOD_OK);
  EXPECT_EQ(head, second);
  int count = 0;
  ASSERT_EQ(FMOD_ChannelGroup_GetNumDSPs(master, &count), FMOD_OK);
  EXPECT_EQ(count, 2);
}

}  // namespace
