// The simulated sound card's recording side: record drivers, the record device writing into a
// looping sound as simulated time advances, and the room the microphone hears.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "capture_rig.h"
#include "core_objects.h"
#include "fmod_studio.h"
#include "mixer.h"
#include "record.h"
#include "room.h"
#include "sim.h"
#include "wav.h"

namespace {

class SimRecord : public ::testing::Test {
 protected:
  void SetUp() override { system = rig::initialisedSystem(); }
  void TearDown() override { sim::reset(); }

  FMOD_SOUND *recordSound(int rate, FMOD_MODE loop = FMOD_LOOP_NORMAL) {
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.numchannels = 1;
    info.defaultfrequency = rate;
    info.format = FMOD_SOUND_FORMAT_PCM16;
    info.length = static_cast<unsigned int>(rate) * 2;
    FMOD_SOUND *sound = nullptr;
    EXPECT_EQ(FMOD_System_CreateSound(system, nullptr, FMOD_OPENUSER | loop, &info, &sound),
              FMOD_OK);
    return sound;
  }

  std::vector<int16_t> samples(FMOD_SOUND *sound) {
    std::lock_guard lock(sim::stateMutex());
    const auto &bytes = sim::find<sim::Sound>(sound)->samples;
    std::vector<int16_t> out(bytes.size() / 2);
    std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
  }

  unsigned int position(int id) {
    unsigned int at = 0;
    EXPECT_EQ(FMOD_System_GetRecordPosition(system, id, &at), FMOD_OK);
    return at;
  }

  void setRoom(double delayMs, double gainDb, std::vector<float> response, double noiseDbfs) {
    std::lock_guard lock(sim::stateMutex());
    sim::setRoom(delayMs, gainDb, std::move(response), noiseDbfs);
  }

  std::string writeFile(const std::string &name, int rate, const std::vector<int16_t> &x) {
    sim::Wav wav;
    wav.rate = rate;
    wav.channels = 1;
    wav.samples = x;
    const std::string path = testing::TempDir() + name;
    sim::writeWav(path, wav);
    return path;
  }

  FMOD_SYSTEM *system = nullptr;
};

TEST_F(SimRecord, DriversListAndDescribeThemselves) {
  int drivers = 0, connected = 0;
  ASSERT_EQ(FMOD_System_GetRecordNumDrivers(system, &drivers, &connected), FMOD_OK);
  EXPECT_EQ(drivers, 1);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(sim::addRecordDriver("Headset", 16000, 2), 1);
  ASSERT_EQ(FMOD_System_GetRecordNumDrivers(system, &drivers, nullptr), FMOD_OK);
  EXPECT_EQ(drivers, 2);

  char name[5];
  FMOD_GUID guid{};
  int rate = 0, channels = 0;
  FMOD_SPEAKERMODE mode{};
  FMOD_DRIVER_STATE state = 0;
  ASSERT_EQ(FMOD_System_GetRecordDriverInfo(system, 1, name, sizeof name, &guid, &rate, &mode,
                                            &channels, &state),
            FMOD_OK);
  EXPECT_STREQ(name, "Head");  // cut to the buffer, terminated
  EXPECT_EQ(rate, 16000);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(mode, FMOD_SPEAKERMODE_STEREO);
  EXPECT_EQ(state, FMOD_DRIVER_STATE_CONNECTED);
  EXPECT_NE(guid.Data1, 0u);
  ASSERT_EQ(FMOD_System_GetRecordDriverInfo(system, 0, nullptr, 0, nullptr, &rate, nullptr, nullptr,
                                            &state),
            FMOD_OK);
  EXPECT_EQ(rate, 48000);
  EXPECT_EQ(state, FMOD_DRIVER_STATE_CONNECTED | FMOD_DRIVER_STATE_DEFAULT);
  EXPECT_EQ(FMOD_System_GetRecordDriverInfo(system, 2, nullptr, 0, nullptr, &rate, nullptr, nullptr,
                                            nullptr),
            FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(FMOD_System_GetRecordNumDrivers(nullptr, &drivers, nullptr), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(SimRecord, TheRecordHeadFollowsSimulatedTimeAndLoops) {
  FMOD_SOUND *sound = recordSound(48000);
  sim::advance(10);
  ASSERT_EQ(FMOD_System_RecordStart(system, 0, sound, 1), FMOD_OK);
  FMOD_BOOL recording = 0;
  ASSERT_EQ(FMOD_System_IsRecording(system, 0, &recording), FMOD_OK);
  EXPECT_EQ(recording, 1);
  sim::advance(100);
  EXPECT_EQ(position(0), 4800u);
  sim::advance(1000);
  EXPECT_EQ(position(0), 4800u);  // one lap of the one-second sound later
  ASSERT_TRUE(sim::setRecordPosition(0, 47990));
  sim::advance(1);
  EXPECT_EQ(position(0), 38u);
  ASSERT_EQ(FMOD_System_RecordStop(system, 0), FMOD_OK);
  sim::advance(50);
  EXPECT_EQ(position(0), 38u);
  ASSERT_EQ(FMOD_System_IsRecording(system, 0, &recording), FMOD_OK);
  EXPECT_EQ(recording, 0);
}

TEST_F(SimRecord, ASoundThatDoesNotLoopFillsOnce) {
  FMOD_SOUND *sound = recordSound(16000, FMOD_LOOP_OFF);
  const int id = sim::addRecordDriver("Wideband", 16000, 1);
  ASSERT_EQ(FMOD_System_RecordStart(system, id, sound, 0), FMOD_OK);
  sim::advance(1500);
  EXPECT_EQ(position(id), 16000u);
  FMOD_BOOL recording = 1;
  ASSERT_EQ(FMOD_System_IsRecording(system, id, &recording), FMOD_OK);
  EXPECT_EQ(recording, 0);
}

TEST_F(SimRecord, RecordingNeedsAValidDriverAndASampleSound) {
  FMOD_SOUND *sound = recordSound(48000);
  EXPECT_EQ(FMOD_System_RecordStart(system, 3, sound, 1), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(FMOD_System_RecordStart(system, 0, nullptr, 1), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(FMOD_System_RecordStop(system, -1), FMOD_ERR_INVALID_PARAM);
  unsigned int at = 7;
  EXPECT_EQ(FMOD_System_GetRecordPosition(system, 0, &at), FMOD_OK);
  EXPECT_EQ(at, 0u);  // never started
  EXPECT_FALSE(sim::setRecordPosition(0, 100));
}

TEST_F(SimRecord, AFreshRoomIsSilentAndATalkerIsHeardAtItsGain) {
  FMOD_SOUND *sound = recordSound(48000);
  ASSERT_EQ(FMOD_System_RecordStart(system, 0, sound, 1), FMOD_OK);
  sim::advance(100);
  const auto quiet = samples(sound);
  for (size_t i = 0; i < 4800; ++i) ASSERT_EQ(quiet[i], 0) << i;

  std::vector<int16_t> ramp(48000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>((i % 2000) * 8);
  auto talker = std::make_unique<sim::Wav>();
  ASSERT_TRUE(sim::readWav(writeFile("ramp.wav", 48000, ramp), *talker));
  {
    std::lock_guard lock(sim::stateMutex());
    sim::setNearTalker(std::move(talker), -6.0206, sim::nowMs());  // half
  }
  sim::advance(200);
  const auto heard = samples(sound);
  for (size_t i = 0; i < 9600; ++i) {
    // At the driver's own rate the talker arrives sample for sample.
    ASSERT_NEAR(heard[4800 + i], ramp[i] / 2.0 * 32767 / 32768, 1.0) << i;
  }
}

// At the mixer's rate the microphone hears the speakers' centre sum, delayed and scaled,
// through the impulse response.
TEST_F(SimRecord, TheEchoPathDelaysScalesAndFiltersTheSpeakers) {
  const int id = sim::addRecordDriver("Mixer-rate microphone", 32000, 1);
  FMOD_SOUND *sound = recordSound(32000);
  setRoom(25, -6.0206, {0.5f, 0.0f, 0.25f}, -INFINITY);
  std::vector<int16_t> noise(32000);
  uint32_t seed = 1;
  for (auto &v : noise)
    v = static_cast<int16_t>(((seed = seed * 1664525u + 1013904223u) >> 16) % 16000 - 8000);
  FMOD_SOUND *played = nullptr;
  ASSERT_EQ(FMOD_System_CreateSound(system, writeFile("noise.wav", 32000, noise).c_str(),
                                    FMOD_LOOP_NORMAL, nullptr, &played),
            FMOD_OK);
  ASSERT_EQ(FMOD_System_PlaySound(system, played, nullptr, 0, nullptr), FMOD_OK);
  ASSERT_EQ(FMOD_System_RecordStart(system, id, sound, 1), FMOD_OK);
  sim::advance(500);

  const auto heard = samples(sound);
  std::lock_guard lock(sim::stateMutex());
  const auto &speakers = *sim::find<sim::System>(system);
  const int channels = sim::mixChannels(speakers);
  std::vector<float> frames(16000 * static_cast<size_t>(channels));
  ASSERT_TRUE(sim::speakerFrames(speakers, 0, 16000, frames.data()));
  auto centre = [&](long k) {
    if (k < 0) return 0.0;
    return (frames[static_cast<size_t>(k) * channels] +
            frames[static_cast<size_t>(k) * channels + 1]) *
           0.70710678;
  };
  int compared = 0;
  for (long m = 2000; m < 15000; ++m) {
    const long k = m - 800;  // 25 ms
    const double expected = 0.5 * (0.5 * centre(k) + 0.25 * centre(k - 2));
    ASSERT_NEAR(heard[static_cast<size_t>(m)], expected * 32767, 1.5) << m;
    compared += std::abs(expected) > 0.01;
  }
  EXPECT_GT(compared, 5000);
}

TEST_F(SimRecord, MicrophoneNoiseHasItsLevel) {
  FMOD_SOUND *sound = recordSound(48000);
  setRoom(50, 0.0, {}, -40.0);
  ASSERT_EQ(FMOD_System_RecordStart(system, 0, sound, 1), FMOD_OK);
  sim::advance(1000);
  double energy = 0;
  for (int16_t v : samples(sound)) energy += (v / 32767.0) * (v / 32767.0);
  EXPECT_NEAR(10 * std::log10(energy / 48000), -40.0, 0.2);
}

TEST_F(SimRecord, WhatTheMicrophoneHearsCanBeWrittenToAFile) {
  const std::string path = testing::TempDir() + "microphone.wav";
  sim::recordMicrophone(path);
  FMOD_SOUND *sound = recordSound(48000);
  setRoom(50, 0.0, {}, -30.0);
  ASSERT_EQ(FMOD_System_RecordStart(system, 0, sound, 1), FMOD_OK);
  sim::advance(250);
  sim::recordMicrophone("");
  sim::Wav wav;
  ASSERT_TRUE(sim::readWav(path, wav));
  EXPECT_EQ(wav.rate, 48000);
  EXPECT_EQ(wav.channels, 1);
  ASSERT_EQ(wav.samples.size(), 12000u);
  const auto heard = samples(sound);
  for (size_t i = 0; i < 12000; ++i) ASSERT_EQ(wav.samples[i], heard[i]) << i;
}

TEST(SimRoom, ImpulseResponsesAreOneFloatPerLine) {
  const std::string path = testing::TempDir() + "response.txt";
  {
    std::ofstream file(path);
    file << "1\n0.5\n\n-0.25e0\n";
  }
  std::vector<float> h;
  ASSERT_TRUE(sim::readImpulseResponse(path, h));
  EXPECT_EQ(h, (std::vector<float>{1.0f, 0.5f, -0.25f}));
  {
    std::ofstream file(path);
    file << "1\n0.5 0.25\n";
  }
  EXPECT_FALSE(sim::readImpulseResponse(path, h));
  EXPECT_FALSE(sim::readImpulseResponse(path + ".missing", h));
}

}  // namespace
