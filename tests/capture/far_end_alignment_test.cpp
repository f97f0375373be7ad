#include "far_end_alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "capture_rig.h"
#include "capture_state.h"
#include "echo_canceller.h"
#include "far_end.h"
#include "room.h"
#include "sim.h"
#include "wav.h"

namespace {

using capture::EchoDelayEstimator;

// Far-end envelopes of bursts and pauses, and a near end that hears them `lagBins` later at a
// third of their level over a noise floor: the estimator settles on that lag.
TEST(EchoDelay, TheEstimatorSettlesOnTheLagAtWhichTheEnvelopesAgree) {
  for (int lagBins : {0, 25, 90, 160}) {
    SCOPED_TRACE(lagBins);
    EchoDelayEstimator estimator;
    std::mt19937 generator(5);
    std::uniform_real_distribution<float> level(0.0f, 1.0f);
    std::vector<float> far(3000);
    for (size_t i = 0; i < far.size(); ++i) {
      const bool speaking = (i / 60) % 3 != 2;  // 120 ms words, 60 ms pauses
      far[i] = speaking ? 1e6f * level(generator) * level(generator) : 10.0f;
    }
    int samples = -1;
    for (int64_t bin = 0; bin < static_cast<int64_t>(far.size()); ++bin) {
      estimator.addFarBin(bin, far[static_cast<size_t>(bin)]);
      const int64_t nearBin = bin + EchoDelayEstimator::kMinLag;  // far-end bins reach ahead
      const float echo =
          nearBin - lagBins >= 0 ? far[static_cast<size_t>(nearBin - lagBins)] / 9 : 0;
      estimator.addNearBin(nearBin, echo + 100.0f * level(generator));
      if (bin % 5 == 4) estimator.decide();  // once a chunk
    }
    ASSERT_TRUE(estimator.delay(samples));
    EXPECT_NEAR(samples, lagBins * EchoDelayEstimator::kBinSamples,
                EchoDelayEstimator::kBinSamples);
  }
}

TEST(EchoDelay, AFarEndThatNeverPlaysTeachesNothing) {
  EchoDelayEstimator estimator;
  for (int64_t bin = 0; bin < 2000; ++bin) {
    estimator.addFarBin(bin, 1.0f);  // -90 dBFS: silence
    estimator.addNearBin(bin + EchoDelayEstimator::kMinLag, 1e6f * static_cast<float>(bin % 7));
    estimator.decide();
  }
  int samples = 0;
  EXPECT_FALSE(estimator.delay(samples));
}

// A click train through the simulated engine, heard by the microphone with no acoustic delay:
// whatever the engine's buffering and the record device's delivery, the far end that reaches
// the canceller with a chunk holds each click where the chunk's near end holds its echo.
TEST(FarEndAlignment, TheFarEndFollowsTheEnginesLatencies) {
  sim::Wav clicks{32000, 1, std::vector<int16_t>(32000 * 4, 0)};
  for (size_t at = 3200; at < clicks.samples.size(); at += 9600) {
    for (size_t i = at; i < at + 32; ++i) clicks.samples[i] = 20000;
  }
  const std::string file = testing::TempDir() + "alignment-clicks.wav";
  ASSERT_TRUE(sim::writeWav(file, clicks));

  struct Engine {
    unsigned int mixBlock;
    int mixBlocks, recordDeliveryMs;
  };
  for (const Engine &engine : {Engine{512, 2, 1}, Engine{1024, 4, 1}, Engine{2048, 4, 1},
                               Engine{1024, 4, 20}, Engine{2048, 4, 50}}) {
    SCOPED_TRACE(std::to_string(engine.mixBlock) + "x" + std::to_string(engine.mixBlocks) +
                 ", record " + std::to_string(engine.recordDeliveryMs) + " ms");
    rig::Options options;
    options.mixBlock = engine.mixBlock;
    options.mixBlocks = engine.mixBlocks;
    options.recordDeliveryMs = engine.recordDeliveryMs;
    rig::CaptureRig rig(options);
    capture::CancellerSetup setup;
    setup.alignment.followMeasuredDelay = false;  // the engine's latencies alone
    ASSERT_EQ(capture::AEC_init(32000, setup), 0);
    {
      std::lock_guard lock(sim::stateMutex());
      sim::setRoom(0.0, 0.0, {}, -200.0);
    }
    rig.play(file, false);

    const auto &state = capture::captureState();
    const size_t count = static_cast<size_t>(state.geometry.targetCount);
    std::vector<int16_t> farLeft(count), farRight(count);
    int clicksCompared = 0;
    capture::CapturedChunk chunk;
    for (int ms = 0; ms < 4000; ms += 10) {
      sim::advance(10);
      while (rig.step(chunk) == capture::kStepDone) {
        const uint64_t farStart = capture::farEndAlignment().farPosition() - count;
        capture::farEndRing().read(farStart, farLeft.data(), farRight.data(),
                                   static_cast<int>(count));
        size_t nearClick = count, farClick = count;
        for (size_t i = 0; i < count; ++i) {
          if (nearClick == count && std::abs(state.nearEnd[i]) > 5000) nearClick = i;
          if (farClick == count && std::abs(farLeft[i]) > 5000) farClick = i;
        }
        // Clicks that start inside the chunk, once the offset has seen the engine's buffering
        // and the record device's pieces at every phase.
        if (ms < 2600 || nearClick == 0 || nearClick == count) continue;
        ++clicksCompared;
        EXPECT_NEAR(static_cast<double>(farClick), static_cast<double>(nearClick), 64.0) << ms;
      }
    }
    EXPECT_GT(clicksCompared, 0);
  }
}

}  // namespace
