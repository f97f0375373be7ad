#include "far_end.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capture_rig.h"
#include "core_objects.h"
#include "fmod_studio.h"
#include "log.h"
#include "sim.h"

namespace {

using capture::FarEndRing;
using capture::farSampleFrom;
using capture::kFarRingSlots;

TEST(FarEnd, MixSamplesScaleBy32700AndClipInsteadOfWrapping) {
  EXPECT_EQ(farSampleFrom(1.0f), 32700);
  EXPECT_EQ(farSampleFrom(-1.0f), -32700);
  EXPECT_EQ(farSampleFrom(0.5f), 16350);
  EXPECT_EQ(farSampleFrom(1.5f), 32767);  // 49050 would wrap to -16486
  EXPECT_EQ(farSampleFrom(-1.5f), -32768);
  EXPECT_EQ(farSampleFrom(1e30f), 32767);
  EXPECT_EQ(farSampleFrom(-0.00002f), 0);  // -0.654 truncates toward zero
  EXPECT_EQ(farSampleFrom(0.1f), 3270);
  EXPECT_EQ(farSampleFrom(std::nanf("")), 0);
}

// A sample that names its slot: (slot + 0.5) / 32700 converts back to `slot`.
float slotSample(int slot) { return (static_cast<float>(slot) + 0.5f) / 32700.0f; }

TEST(FarEnd, ABlockAdvancesTheWriterOneSlotPerFrameAndKeepsTheFrontPair) {
  auto ring = std::make_unique<FarEndRing>();
  constexpr unsigned kFrames = 1024;
  constexpr int kChannels = 6;
  std::vector<float> block(kFrames * kChannels);
  for (unsigned i = 0; i < kFrames; ++i) {
    for (int c = 0; c < kChannels; ++c)
      block[i * kChannels + c] = slotSample(static_cast<int>(i)) * (c + 1);
  }
  ring->write(block.data(), kFrames, kChannels);
  EXPECT_EQ(ring->writeIndex(), 1024);
  std::vector<int16_t> left(80), right(80);
  ring->read(left.data(), right.data(), 80);  // 1024 behind: no catch-up
  EXPECT_EQ(ring->readIndex(), 80);
  for (int i = 0; i < 80; ++i) {
    EXPECT_EQ(left[i], farSampleFrom(block[i * kChannels])) << i;
    EXPECT_EQ(right[i], farSampleFrom(block[i * kChannels + 1])) << i;
  }
}

TEST(FarEnd, AMonoMixFeedsBothSidesAndIsNeverReadPastItsEnd) {
  auto ring = std::make_unique<FarEndRing>();
  std::vector<float> mono = {0.25f, -0.5f};  // exactly two frames of one channel
  ring->write(mono.data(), 2, 1);
  int16_t left[2], right[2];
  ring->read(left, right, 2);
  EXPECT_EQ(left[0], 8175);
  EXPECT_EQ(right[0], 8175);
  EXPECT_EQ(left[1], -16350);
  EXPECT_EQ(right[1], -16350);
}

TEST(FarEnd, AReaderFarBehindJumpsTo25StepsBehindTheWriter) {
  auto ring = std::make_unique<FarEndRing>();
  std::vector<float> frames(5000);
  for (int i = 0; i < 5000; ++i) frames[static_cast<size_t>(i)] = slotSample(i + 1);
  ring->write(frames.data(), 5000, 1);  // slots 1 to 5000
  int16_t left[80], right[80];
  ring->read(left, right, 80);  // 5000 > 2400 behind: the reader goes to 3000
  EXPECT_EQ(left[0], 3001);
  EXPECT_EQ(left[79], 3080);
  EXPECT_EQ(ring->readIndex(), 3080);
}

TEST(FarEnd, AReaderWithin30StepsReadsOnAcrossTheRingsEnd) {
  // Writer at 100, reader at 19000: 1580 behind once the writer's lap is counted.
  auto ring = std::make_unique<FarEndRing>(100, 19000);
  int16_t left[80], right[80];
  ring->read(left, right, 80);
  EXPECT_EQ(ring->readIndex(), 19080);

  auto wrapping = std::make_unique<FarEndRing>(kFarRingSlots - 10, kFarRingSlots - 40);
  std::vector<float> frames(50, 0.25f);
  wrapping->write(frames.data(), 50, 1);  // writes slots 20471 to 20479, then 0 to 40
  EXPECT_EQ(wrapping->writeIndex(), 40);
  wrapping->read(left, right, 80);  // 90 behind: slots 20441 to 20479, then 0 to 40
  EXPECT_EQ(wrapping->readIndex(), 40);
  EXPECT_EQ(left[79], 8175);
  EXPECT_EQ(left[0], 0);  // slot 20441 was never written
}

TEST(FarEnd, AReaderThatCatchesTheWriterTakesThePreviousPassAndNeverWaits) {
  auto ring = std::make_unique<FarEndRing>();
  std::vector<float> frames(100, 0.5f);
  ring->write(frames.data(), 100, 1);
  int16_t left[80], right[80];
  ring->read(left, right, 80);
  ring->read(left, right, 80);  // slots 81 to 160: 20 written, 60 from the pass before
  EXPECT_EQ(ring->readIndex(), 160);
  EXPECT_EQ(left[19], 16350);
  EXPECT_EQ(left[20], 0);
}

// The DSP as FMOD_System_Init inserts it: at the head of the master group, passing the mix
// through and filling the process's ring.
class FarEndDsp : public ::testing::Test {
 protected:
  void SetUp() override {
    system = rig::initialisedSystem();
    sim::clearTrace();
  }
  void TearDown() override { sim::reset(); }

  FMOD_SYSTEM *system = nullptr;
};

TEST_F(FarEndDsp, InsertionPutsTheCaptureAtTheHeadOfTheMasterGroup) {
  ASSERT_EQ(capture::insertFarEndCapture(system), FMOD_OK);
  const auto lines = sim::traceLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("FMOD_System_CreateDSP(", 0), 0u);
  EXPECT_EQ(lines[1].rfind("FMOD_DSP_SetBypass(", 0), 0u);
  EXPECT_NE(lines[1].find(", 0)"), std::string::npos);
  EXPECT_EQ(lines[2].rfind("FMOD_System_GetMasterChannelGroup(", 0), 0u);
  EXPECT_EQ(lines[3].rfind("FMOD_ChannelGroup_AddDSP(", 0), 0u);
  EXPECT_NE(lines[3].find(", 0, "), std::string::npos);

  std::lock_guard lock(sim::stateMutex());
  const auto *core = sim::find<sim::System>(system);
  ASSERT_EQ(core->master->dsps.size(), 1u);
  const FMOD_DSP_DESCRIPTION &d = core->master->dsps[0]->description;
  EXPECT_EQ(std::string(d.name, sizeof d.name), "Acoustic echo canceller far capt");
  EXPECT_EQ(d.version, 0x00010000u);
  EXPECT_EQ(d.numinputbuffers, 1);
  EXPECT_EQ(d.numoutputbuffers, 1);
  EXPECT_EQ(d.read, &capture::farEndCaptureRead);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(d.userdata), 0x12345678u);
  EXPECT_EQ(d.process, nullptr);
  EXPECT_EQ(d.numparameters, 0);
}

TEST_F(FarEndDsp, AFailedStepEndsTheInsertionWithItsResult) {
  sim::failNext("FMOD_System_CreateDSP", FMOD_ERR_MEMORY);
  EXPECT_EQ(capture::insertFarEndCapture(system), FMOD_ERR_MEMORY);
  sim::failNext("FMOD_ChannelGroup_AddDSP", FMOD_ERR_DSP_INUSE);
  EXPECT_EQ(capture::insertFarEndCapture(system), FMOD_ERR_DSP_INUSE);
}

TEST_F(FarEndDsp, TheMixPassesThroughUnchangedAndItsFrontPairReachesTheRing) {
  std::vector<float> in(1024 * 6), out(1024 * 6, 9.0f);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(i % 97) / 100.0f - 0.4f;
  const int before = capture::farEndRing().writeIndex();
  int outChannels = 0;
  EXPECT_EQ(capture::farEndCaptureRead(nullptr, in.data(), out.data(), 1024, 6, &outChannels),
            FMOD_OK);
  EXPECT_EQ(out, in);
  EXPECT_EQ(capture::farEndRing().writeIndex(), (before + 1024) % kFarRingSlots);
}

}  // namespace
