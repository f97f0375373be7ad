#include "raw_play_voice.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "raw_play_callbacks.h"
#include "raw_play_probe.h"
#include "voice_registry.h"

namespace {

using playback::BufferingPeriod;
using playback::RawPlayVoice;
using Probe = playback::RawPlayVoiceProbe;
using playback::ReadOutcome;

// Distinct sound handles for voices that FMOD never sees.
FMOD_SOUND *fakeSound(uintptr_t n) { return reinterpret_cast<FMOD_SOUND *>(0x1000 + 16 * n); }

// Bytes 1, 2, 3 ... (wrapping past 255, never 0) so that every byte's origin shows.
std::vector<unsigned char> numbered(size_t count, unsigned first = 1) {
  std::vector<unsigned char> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>((first + i) % 255 + 1);
  return bytes;
}

void appendAll(RawPlayVoice &voice, const std::vector<unsigned char> &bytes) {
  voice.append(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::vector<unsigned char> readBytes(RawPlayVoice &voice, uint32_t length, uint32_t period,
                                     ReadOutcome *outcome = nullptr) {
  std::vector<unsigned char> data(length, 0xEE);
  const ReadOutcome done = voice.read(data.data(), length, period);
  if (outcome != nullptr) *outcome = done;
  return data;
}

bool allZero(const std::vector<unsigned char> &bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; });
}

TEST(RawPlayRing, AFirstReadWithNothingQueuedRaisesThePeriodAndQueuesItsSilence) {
  BufferingPeriod period;  // never set: 0
  RawPlayVoice voice(fakeSound(1));
  ReadOutcome outcome;
  const auto data = readBytes(voice, 2048, period.raiseTo(2048), &outcome);
  EXPECT_EQ(period.get(), 2048u);
  EXPECT_TRUE(outcome.underrun);
  EXPECT_TRUE(allZero(data));
  EXPECT_EQ(Probe::queuedBytes(voice), 2048u);
  EXPECT_EQ(Probe::indices(voice).read, 0u);
  // The queued silence is played before what Java appends next.
  appendAll(voice, numbered(2048));
  EXPECT_TRUE(allZero(readBytes(voice, 2048, period.get())));
  EXPECT_EQ(readBytes(voice, 2048, period.get()), numbered(2048));
}

TEST(RawPlayRing, MoreThanTwiceThePeriodQueuedIsCutBackToThePeriodBeforePlaying) {
  RawPlayVoice voice(fakeSound(1));
  const auto sent = numbered(7000);
  appendAll(voice, sent);
  ReadOutcome outcome;
  const auto data = readBytes(voice, 2048, 3200, &outcome);
  EXPECT_FALSE(outcome.underrun);
  EXPECT_EQ(outcome.droppedBytes, 3800u);
  EXPECT_EQ(data, std::vector<unsigned char>(sent.begin() + 3800, sent.begin() + 5848));
  EXPECT_EQ(Probe::queuedBytes(voice), 1152u);
}

TEST(RawPlayRing, ExactlyTwiceThePeriodIsNotCut) {
  RawPlayVoice voice(fakeSound(1));
  const auto sent = numbered(6400);
  appendAll(voice, sent);
  ReadOutcome outcome;
  EXPECT_EQ(readBytes(voice, 2048, 3200, &outcome),
            std::vector<unsigned char>(sent.begin(), sent.begin() + 2048));
  EXPECT_EQ(outcome.droppedBytes, 0u);
}

TEST(RawPlayRing, AnUnderrunReplacesWhatWasQueuedWithAPeriodOfSilence) {
  RawPlayVoice voice(fakeSound(1));
  appendAll(voice, numbered(2000));
  ReadOutcome outcome;
  EXPECT_TRUE(allZero(readBytes(voice, 2048, 3200, &outcome)));
  EXPECT_TRUE(outcome.underrun);
  EXPECT_EQ(Probe::indices(voice).read, 0u);
  EXPECT_EQ(Probe::indices(voice).write, 3200u);

  // The 2000 bytes are gone: 3200 bytes of silence come first, then what follows them.
  const auto next = numbered(2048, 77);
  appendAll(voice, next);
  EXPECT_TRUE(allZero(readBytes(voice, 2048, 3200)));
  const auto mixed = readBytes(voice, 2048, 3200);
  EXPECT_TRUE(allZero(std::vector<unsigned char>(mixed.begin(), mixed.begin() + 1152)));
  EXPECT_EQ(std::vector<unsigned char>(mixed.begin() + 1152, mixed.end()),
            std::vector<unsigned char>(next.begin(), next.begin() + 896));
}

TEST(RawPlayRing, TheWriteIndexWrapsAt65536AndReadsFollowAcrossTheWrap) {
  RawPlayVoice voice(fakeSound(1));
  const auto first = numbered(65500);
  appendAll(voice, first);
  EXPECT_EQ(Probe::indices(voice).write, 65500u);
  readBytes(voice, 65400, 32768);  // leaves the last 100 bytes queued

  const auto wrapped = numbered(80, 9);  // 40 samples
  appendAll(voice, wrapped);
  EXPECT_EQ(Probe::indices(voice).write, 44u);
  std::vector<unsigned char> expected(first.end() - 100, first.end());
  expected.insert(expected.end(), wrapped.begin(), wrapped.end());
  EXPECT_EQ(readBytes(voice, 180, 180), expected);
  EXPECT_EQ(Probe::indices(voice).read, 44u);
}

TEST(RawPlayRing, AppendingMoreThanTheFreeSpaceOverwritesAndTheCapSortsItOut) {
  RawPlayVoice voice(fakeSound(1));
  const auto sent = numbered(70000);
  for (size_t at = 0; at < sent.size(); at += 1000) {
    voice.append(sent.data() + at, 1000);
  }
  // 70000 bytes through a 65536-byte ring: the indices say 4464 are queued, and they are the
  // latest ones.
  EXPECT_EQ(Probe::queuedBytes(voice), 70000u - 65536u);
  EXPECT_EQ(readBytes(voice, 1000, 2000),
            std::vector<unsigned char>(sent.end() - 2000, sent.end() - 1000));

  // The same in one append: only its last ring's worth can survive, and it lands where the
  // chunked appends put it.
  RawPlayVoice once(fakeSound(2));
  appendAll(once, sent);
  EXPECT_EQ(Probe::indices(once).write, 70000u % 65536u);
  EXPECT_EQ(readBytes(once, 1000, 2000),
            std::vector<unsigned char>(sent.end() - 2000, sent.end() - 1000));
}

TEST(RawPlayRing, ReadsAndPeriodsLargerThanTheRingStayInsideIt) {
  RawPlayVoice voice(fakeSound(1));
  appendAll(voice, numbered(5000));
  ReadOutcome outcome;
  // A read longer than the ring underruns; the silence it queues fills the ring, no more.
  const auto data = readBytes(voice, 100000, 100000, &outcome);
  EXPECT_TRUE(outcome.underrun);
  EXPECT_TRUE(allZero(data));
  EXPECT_EQ(Probe::queuedBytes(voice), RawPlayVoice::kMaxQueuedBytes);

  // A period above what the ring holds never cuts: at most 65535 bytes can be queued.
  RawPlayVoice full(fakeSound(2));
  appendAll(full, numbered(65535));
  EXPECT_EQ(readBytes(full, 4096, 70000, &outcome), std::vector<unsigned char>(numbered(4096)));
  EXPECT_EQ(outcome.droppedBytes, 0u);
}

TEST(RawPlayRing, APeriodShorterThanTheReadIsTakenAsTheReadLength) {
  RawPlayVoice voice(fakeSound(1));
  const auto sent = numbered(5000);
  appendAll(voice, sent);
  ReadOutcome outcome;
  // Cut back to 2048 bytes (not to 100), all of which the read then plays.
  EXPECT_EQ(readBytes(voice, 2048, 100, &outcome),
            std::vector<unsigned char>(sent.end() - 2048, sent.end()));
  EXPECT_EQ(outcome.droppedBytes, 5000u - 2048u);
}

TEST(BufferingPeriod, TheSetterKeepsItsBoundsAndReadsOnlyRaiseIt) {
  BufferingPeriod period;
  EXPECT_EQ(period.get(), 0u);
  EXPECT_FALSE(period.set(99));
  EXPECT_EQ(period.get(), 0u);
  EXPECT_TRUE(period.set(100));
  EXPECT_EQ(period.get(), 100u);
  EXPECT_FALSE(period.set(40000));
  EXPECT_FALSE(period.set(32769));
  EXPECT_FALSE(period.set(-5));
  EXPECT_EQ(period.get(), 100u);
  EXPECT_TRUE(period.set(32768));

  EXPECT_EQ(period.raiseTo(2048), 32768u);
  EXPECT_EQ(period.raiseTo(40000), 40000u);  // reads may raise it past what the setter allows
  EXPECT_EQ(period.raiseTo(3000), 40000u);
  EXPECT_TRUE(period.set(3200));  // only the setter lowers it
  EXPECT_EQ(period.get(), 3200u);
}

TEST(RawPlaySoundInfo, DescribesAMonoStreamWithA40msDecodeBufferAnd200msLength) {
  FMOD_CREATESOUNDEXINFO info;
  ASSERT_TRUE(playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_PCM16, 16000, info));
  EXPECT_EQ(info.cbsize, static_cast<int>(sizeof(FMOD_CREATESOUNDEXINFO)));
  EXPECT_EQ(info.numchannels, 1);
  EXPECT_EQ(info.defaultfrequency, 16000);
  EXPECT_EQ(info.format, FMOD_SOUND_FORMAT_PCM16);
  EXPECT_EQ(info.decodebuffersize, 640u);
  EXPECT_EQ(info.length, 6400u);
  EXPECT_EQ(info.pcmreadcallback, &playback::rawPlayRead);
  EXPECT_EQ(info.pcmsetposcallback, &playback::rawPlaySetPosition);
  EXPECT_EQ(info.userdata, nullptr);

  ASSERT_TRUE(playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_PCM24, 44100, info));
  EXPECT_EQ(info.decodebuffersize, 1764u);
  EXPECT_EQ(info.length, 26460u);
  ASSERT_TRUE(playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_PCM8, 8001, info));
  EXPECT_EQ(info.decodebuffersize, 320u);  // both divisions truncate
  EXPECT_EQ(info.length, 1600u);
  ASSERT_TRUE(playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_PCM32, 48000, info));
  EXPECT_EQ(info.length, 38400u);

  EXPECT_FALSE(playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_NONE, 16000, info));
  EXPECT_FALSE(playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_PCMFLOAT, 16000, info));
}

class RawPlayRegistry : public ::testing::Test {
 protected:
  void TearDown() override { playback::rawPlayRegistry().clear(); }
};

TEST_F(RawPlayRegistry, ReadsFindOnlyRegisteredVoicesAndRaiseTheSharedPeriod) {
  std::vector<unsigned char> data(60000, 0xEE);
  // Before (or without) registration a read fails and leaves FMOD's buffer alone.
  EXPECT_EQ(playback::rawPlayRead(fakeSound(7), data.data(), 60000), FMOD_ERR_INTERNAL);
  EXPECT_EQ(data[0], 0xEE);

  auto voice = std::make_shared<RawPlayVoice>(fakeSound(7));
  playback::rawPlayRegistry().add(voice);
  EXPECT_EQ(playback::rawPlayRead(fakeSound(7), data.data(), 60000), FMOD_OK);
  EXPECT_TRUE(allZero(data));
  EXPECT_EQ(playback::rawPlayBufferingPeriod.get(), 60000u);  // beyond anything the setter allows
  EXPECT_EQ(Probe::queuedBytes(*voice), 60000u);

  // Seeking leaves the ring as it was.
  EXPECT_EQ(playback::rawPlaySetPosition(fakeSound(7), 0, 1234, 2), FMOD_OK);
  EXPECT_EQ(Probe::queuedBytes(*voice), 60000u);
}

TEST_F(RawPlayRegistry, RemovalAndEmptyingForgetVoicesButAReadInProgressKeepsItsOwn) {
  auto &registry = playback::rawPlayRegistry();
  auto first = std::make_shared<RawPlayVoice>(fakeSound(1));
  auto twin = std::make_shared<RawPlayVoice>(fakeSound(1));
  registry.add(first);
  registry.add(twin);
  registry.add(std::make_shared<RawPlayVoice>(fakeSound(2)));
  EXPECT_EQ(registry.find(fakeSound(1)), first);  // the earliest voice of a sound

  EXPECT_TRUE(registry.remove(fakeSound(1)));
  EXPECT_EQ(registry.find(fakeSound(1)), twin);
  EXPECT_FALSE(registry.remove(fakeSound(3)));
  EXPECT_EQ(registry.size(), 2u);

  // A reader that found the voice before the registry was emptied still holds it.
  std::shared_ptr<RawPlayVoice> reading = registry.find(fakeSound(2));
  std::weak_ptr<RawPlayVoice> watch = reading;
  first.reset();
  twin.reset();
  registry.clear();
  EXPECT_EQ(registry.size(), 0u);
  EXPECT_EQ(registry.find(fakeSound(2)), nullptr);
  ASSERT_FALSE(watch.expired());
  std::vector<unsigned char> data(64);
  reading->read(data.data(), 64, 64);
  reading.reset();
  EXPECT_TRUE(watch.expired());  // gone with the last holder, not leaked
}

}  // namespace
