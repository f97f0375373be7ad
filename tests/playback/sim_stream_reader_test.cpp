#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "core/core_objects.h"
#include "engine/mixer.h"
#include "fmod_studio.h"
#include "sim.h"

namespace {

// A user stream whose samples count up 1, 2, 3 ... so that every frame's origin shows.
struct Feed {
  std::mutex mutex;
  std::vector<unsigned int> lengths;
  std::vector<std::thread::id> threads;
  std::vector<FMOD_SOUND *> sounds;
  bool stateLockHeld = false;
  int failRead = -1;  // the read (0 = the first) that answers an error
  int16_t next = 1;
} feed;

FMOD_RESULT F_CALL countingRead(FMOD_SOUND *sound, void *data, unsigned int length) {
  // Only the reader runs in simulated time, so a busy state lock means the reader holds it.
  if (!sim::realtime()) {
    if (sim::stateMutex().try_lock()) {
      sim::stateMutex().unlock();
    } else {
      feed.stateLockHeld = true;
    }
  }
  std::lock_guard lock(feed.mutex);
  const int index = static_cast<int>(feed.lengths.size());
  feed.lengths.push_back(length);
  feed.threads.push_back(std::this_thread::get_id());
  feed.sounds.push_back(sound);
  if (index == feed.failRead) return FMOD_ERR_FILE_EOF;
  auto *samples = static_cast<int16_t *>(data);
  for (unsigned int i = 0; i < length / 2; ++i) {
    samples[i] = feed.next;
    feed.next = static_cast<int16_t>(feed.next == 32767 ? 1 : feed.next + 1);
  }
  return FMOD_OK;
}

class SimStreamReader : public ::testing::Test {
 protected:
  static constexpr unsigned int kDecodeFrames = 1280;  // 40 ms at the mixer's rate

  void SetUp() override {
    sim::reset();
    {
      std::lock_guard lock(feed.mutex);
      feed.lengths.clear();
      feed.threads.clear();
      feed.sounds.clear();
      feed.stateLockHeld = false;
      feed.failRead = -1;
      feed.next = 1;
    }
    FMOD_STUDIO_SYSTEM *studio = nullptr;
    ASSERT_EQ(FMOD_Studio_System_Create(&studio, FMOD_VERSION), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_GetCoreSystem(studio, &system), FMOD_OK);
    ASSERT_EQ(FMOD_System_SetSoftwareFormat(system, 32000, FMOD_SPEAKERMODE_5POINT1, 0), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_Initialize(studio, 32, 0, 0, nullptr), FMOD_OK);
    // Past the start, where the mixer renders its whole output latency at once: from here on
    // it renders one block at a time, as streams expect.
    sim::advance(100);
  }

  void TearDown() override { sim::reset(); }

  FMOD_SOUND *createStream() {
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.numchannels = 1;
    info.defaultfrequency = 32000;
    info.format = FMOD_SOUND_FORMAT_PCM16;
    info.decodebuffersize = kDecodeFrames;
    info.length = 32000 * 2 / 5;
    info.pcmreadcallback = countingRead;
    FMOD_SOUND *sound = nullptr;
    EXPECT_EQ(
        FMOD_System_CreateSound(
            system, nullptr, FMOD_OPENUSER | FMOD_CREATESTREAM | FMOD_LOOP_NORMAL, &info, &sound),
        FMOD_OK);
    return sound;
  }

  size_t reads() {
    std::lock_guard lock(feed.mutex);
    return feed.lengths.size();
  }

  // The front left of the final mix, as 16-bit values of the stream that was mixed into it
  // (mono is panned to the centre at -3 dB).
  std::vector<int> speakerSamples() {
    const auto &core = *sim::find<sim::System>(system);
    const size_t count = static_cast<size_t>(core.mixedFrames);
    std::vector<float> frames(count * 6);
    EXPECT_TRUE(sim::speakerFrames(core, 0, count, frames.data()));
    std::vector<int> samples(count);
    for (size_t i = 0; i < count; ++i) {
      samples[i] = static_cast<int>(std::lround(frames[i * 6] / 0.70710678f * 32768.0f));
    }
    return samples;
  }

  FMOD_SYSTEM *system = nullptr;
};

TEST_F(SimStreamReader, TheFirstReadHappensDuringCreationWithoutTheStateLock) {
  FMOD_SOUND *sound = createStream();
  ASSERT_EQ(reads(), 1u);
  EXPECT_EQ(feed.lengths[0], kDecodeFrames * 2);  // the decode buffer size, in bytes
  EXPECT_EQ(feed.sounds[0], sound);
  EXPECT_EQ(feed.threads[0], std::this_thread::get_id());
  EXPECT_FALSE(feed.stateLockHeld);

  // Nothing plays it, so nothing more is read.
  sim::advance(300);
  EXPECT_EQ(reads(), 1u);
}

TEST_F(SimStreamReader, APlayingStreamIsReadInStepWithTheMixerAndReachesTheSpeakersWhole) {
  FMOD_SOUND *sound = createStream();
  FMOD_CHANNEL *channel = nullptr;
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 0, &channel), FMOD_OK);
  sim::advance(1000);

  // One second of playback and the stream a decode buffer or two ahead of it.
  EXPECT_GE(reads(), 1000u / 40);
  EXPECT_LE(reads(), 1000u / 40 + 8);
  for (unsigned int length : feed.lengths) EXPECT_EQ(length, kDecodeFrames * 2);
  EXPECT_FALSE(feed.stateLockHeld);

  const auto played = speakerSamples();
  size_t start = 0;
  while (start < played.size() && played[start] == 0) ++start;
  ASSERT_LT(start + 24000, played.size());
  for (size_t i = 0; i < 24000; ++i) {
    ASSERT_NEAR(played[start + i], static_cast<int>(1 + i), 1) << "frame " << i;
  }
}

TEST_F(SimStreamReader, AFailedReadPlaysAsSilenceAndTheStreamGoesOn) {
  feed.failRead = 2;
  FMOD_SOUND *sound = createStream();
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 0, nullptr), FMOD_OK);
  sim::advance(600);

  const auto played = speakerSamples();
  size_t start = 0;
  while (start < played.size() && played[start] == 0) ++start;
  ASSERT_LT(start + 4 * kDecodeFrames, played.size());
  for (size_t i = 0; i < 4 * kDecodeFrames; ++i) {
    const int expected = i < 2 * kDecodeFrames   ? static_cast<int>(1 + i)
                         : i < 3 * kDecodeFrames ? 0
                                                 : static_cast<int>(1 + i - kDecodeFrames);
    ASSERT_NEAR(played[start + i], expected, 1) << "frame " << i;
  }
}

TEST_F(SimStreamReader, AReleasedStreamIsReadNoMore) {
  FMOD_SOUND *sound = createStream();
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 0, nullptr), FMOD_OK);
  sim::advance(200);
  ASSERT_EQ(FMOD_Sound_Release(sound), FMOD_OK);
  const size_t before = reads();
  sim::advance(200);
  EXPECT_EQ(reads(), before);
}

TEST_F(SimStreamReader, InRealTimeTheStreamIsReadOnAThreadOfTheSimulationsOwn) {
  FMOD_SOUND *sound = createStream();
  ASSERT_EQ(FMOD_System_PlaySound(system, sound, nullptr, 0, nullptr), FMOD_OK);
  sim::setRealtime(true, 4.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  sim::setRealtime(false);

  std::lock_guard lock(feed.mutex);
  ASSERT_GE(feed.threads.size(), 3u);
  for (size_t i = 1; i < feed.threads.size(); ++i) {
    EXPECT_NE(feed.threads[i], std::this_thread::get_id());
  }
}

}  // namespace
