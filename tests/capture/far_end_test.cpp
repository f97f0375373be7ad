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

TEST(FarEnd, ABlockAdvancesTheWriterOneFramePerFrameAndKeepsTheFrontPair) {
  auto ring = std::make_unique<FarEndRing>();
  constexpr unsigned kFrames = 1024;
  constexpr int kChannels = 6;
  std::vector<float> block(kFrames * kChannels);
  for (unsigned i = 0; i < kFrames; ++i) {
    for (int c = 0; c < kChannels; ++c)
      block[i * kChannels + c] = slotSample(static_cast<int>(i)) * (c + 1);
  }
  ring->write(block.data(), kFrames, kChannels);
  EXPECT_EQ(ring->written(), 1024u);
  std::vector<int16_t> left(80), right(80);
  ring->read(0, left.data(), right.data(), 80);
  for (int i = 0; i < 80; ++i) {
    EXPECT_EQ(left[i], farSampleFrom(block[i * kChannels])) << i;
    EXPECT_EQ(right[i], farSampleFrom(block[i * kChannels + 1])) << i;
  }
}

TEST(FarEnd, AMonoMixFeedsBothSidesAndIsNeverReadPastItsEnd) {
  auto ring = std::make_unique<FarEndRing>();
  std::vector<float> mono = {0.25f, -0.5f};  // exactly two frames of one channel
  ring->write(mono.data(), 2, 1);
  int16_t left[3], right[3];
  ring->read(0, left, right, 3);
  EXPECT_EQ(left[0], 8175);
  EXPECT_EQ(right[0], 8175);
  EXPECT_EQ(left[1], -16350);
  EXPECT_EQ(right[1], -16350);
  EXPECT_EQ(left[2], 0);  // not written yet: silence, and no waiting
}

// Positions count frames over the whole far end, across the ring's laps; what the ring no
// longer holds reads as silence rather than as a later lap's samples.
TEST(FarEnd, PositionsOutliveTheRingsLapsAndLostFramesReadAsSilence) {
  auto ring = std::make_unique<FarEndRing>();
  constexpr size_t kTotal = capture::kFarRingSlots + 5000;
  std::vector<float> frames(kTotal);
  for (size_t i = 0; i < kTotal; ++i) frames[i] = slotSample(static_cast<int>(i % 30000));
  for (size_t at = 0; at < kTotal; at += 1000) {
    ring->write(&frames[at], static_cast<unsigned>(std::min<size_t>(1000, kTotal - at)), 1);
  }
  EXPECT_EQ(ring->written(), kTotal);
  int16_t left[4], right[4];
  const uint64_t newest = kTotal - 2;  // across the lap boundary, still held
  ring->read(newest, left, right, 4);
  EXPECT_EQ(left[0], static_cast<int16_t>(newest % 30000));
  EXPECT_EQ(left[1], static_cast<int16_t>((newest + 1) % 30000));
  EXPECT_EQ(left[2], 0);
  const uint64_t oldestHeld = kTotal - (capture::kFarRingSlots - capture::kFarRingMargin);
  ring->read(oldestHeld - 2, left, right, 4);
  EXPECT_EQ(left[0], 0);  // overwritten, or about to be
  EXPECT_EQ(left[1], 0);
  EXPECT_EQ(left[2], static_cast<int16_t>(oldestHeld % 30000));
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
  const uint64_t before = capture::farEndRing().written();
  int outChannels = 0;
  EXPECT_EQ(capture::farEndCaptureRead(nullptr, in.data(), out.data(), 1024, 6, &outChannels),
            FMOD_OK);
  EXPECT_EQ(out, in);
  EXPECT_EQ(capture::farEndRing().written(), before + 1024);
}

}  // namespace
