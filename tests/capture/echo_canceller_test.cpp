#include "echo_canceller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "chunk_geometry.h"
#include "far_end.h"
#include "globals.h"

namespace {

using capture::AEC_init;
using capture::AEC_process;
using capture::AEC_release;

double energy(const float *x, size_t n) {
  double e = 0;
  for (size_t i = 0; i < n; ++i) e += double(x[i]) * x[i];
  return e;
}

class EchoCanceller : public ::testing::Test {
 protected:
  void SetUp() override { bridge::echoCancellerEnabled = true; }
  void TearDown() override { AEC_release(); }
};

TEST_F(EchoCanceller, ProcessBeforeSetUpAndAfterReleaseReturnsMinusOneAndLeavesTheRing) {
  float near[80] = {}, out[80];
  EXPECT_EQ(AEC_process(near, out, 80), -1);
  ASSERT_EQ(AEC_init(32000), 0);
  EXPECT_TRUE(capture::aecReady());
  AEC_release();
  EXPECT_FALSE(capture::aecReady());
  const int readIndex = capture::farEndRing().readIndex();
  EXPECT_EQ(AEC_process(near, out, 80), -1);
  EXPECT_EQ(capture::farEndRing().readIndex(), readIndex);
}

// A rate the canceller refuses: the failure is logged, leaves no ready canceller, and turns
// echo cancellation off for the rest of the process, so the next chain goes without it.
TEST_F(EchoCanceller, AFailedSetUpDisablesEchoCancellation) {
  EXPECT_EQ(AEC_init(44100), -1);
  EXPECT_FALSE(capture::aecReady());
  EXPECT_FALSE(bridge::echoCancellerEnabled);
  const auto g = capture::chunkGeometry(48000, 16000, bridge::echoCancellerEnabled);
  EXPECT_EQ(g.chunkCapacity, 320);  // scaled by the output rate, not by 32000 Hz
  float near[80] = {}, out[80];
  EXPECT_EQ(AEC_process(near, out, 80), -1);
}

TEST_F(EchoCanceller, EachCallTakesItsOwnCountOfFarEndSamples) {
  ASSERT_EQ(AEC_init(32000), 0);
  float near[80] = {}, out[80];
  const int before = capture::farEndRing().readIndex();
  ASSERT_EQ(AEC_process(near, out, 80), 0);
  const int after = capture::farEndRing().readIndex();
  // Either 80 slots on, or a catch-up to 25 steps behind the writer and then 80 on.
  const int expected = (before + 80) % capture::kFarRingSlots;
  const int caughtUp = (capture::farEndRing().writeIndex() - 2000 + 80 + capture::kFarRingSlots) %
                       capture::kFarRingSlots;
  EXPECT_TRUE(after == expected || after == caughtUp) << after;
}

TEST_F(EchoCanceller, WithSplitBandsTheOutputTrailsByOneFrameAndPassesTheNearEnd) {
  ASSERT_EQ(AEC_init(32000), 0);
  // A near-end tone with a silent far end passes through the canceller.
  std::vector<float> near(32000), out(32000, 1.0f);
  for (size_t i = 0; i < near.size(); ++i)
    near[i] = 8000.0f * std::sin(2 * std::numbers::pi * 440 * i / 32000.0);
  for (size_t at = 0; at < near.size(); at += 80)
    ASSERT_EQ(AEC_process(&near[at], &out[at], 80), 0);
  EXPECT_EQ(energy(out.data(), 320), 0.0);  // the first frame is still being gathered
  const double gain =
      10 * std::log10(energy(&out[16000], 16000) / energy(&near[16000 - 320], 16000));
  EXPECT_NEAR(gain, 0.0, 0.5);
}

TEST_F(EchoCanceller, OneBandFeedingHasNoFrameDelay) {
  capture::CancellerSetup setup;
  setup.splitBands = false;
  setup.primingCalls = 0;
  ASSERT_EQ(AEC_init(32000, setup), 0);
  std::vector<float> near(800, 1000.0f), out(800, 0.0f);
  for (size_t at = 0; at < near.size(); at += 80)
    ASSERT_EQ(AEC_process(&near[at], &out[at], 80), 0);
  EXPECT_GT(energy(out.data(), 80), 0.0);
}

TEST_F(EchoCanceller, StepsOutsideTheSupportedSizesAreRefused) {
  ASSERT_EQ(AEC_init(32000), 0);
  float near[400] = {}, out[400];
  EXPECT_EQ(AEC_process(near, out, 0), -1);
  EXPECT_EQ(AEC_process(near, out, 321), -1);
  EXPECT_EQ(AEC_process(near, out, 160), 0);
}

// Feeds the canceller `seconds` of noise bursts through the ring as the mixer would, with a
// near end of `echoGain` times the far end 120 ms later, and returns the near end and the
// output.
struct Fed {
  std::vector<float> near, out;
};
Fed feedEcho(float echoGain, int seconds) {
  std::mt19937 generator(3);
  std::normal_distribution<float> noise(0.0f, 0.1f);
  // The reader starts with a jump to 2000 samples behind the writer, which has written silence
  // only: the far end reaches the canceller 2000 samples late, so the echo is 5840 - 2000.
  const size_t samples = static_cast<size_t>(seconds) * 32000, delay = 5840;
  std::vector<float> far(samples + 4096, 0.0f);
  for (size_t i = 0; i < far.size(); ++i) {
    if ((i / 3200) % 3 != 2) far[i] = noise(generator);  // 200 ms bursts, 100 ms gaps
  }
  Fed fed{std::vector<float>(samples), std::vector<float>(samples)};
  auto &ring = capture::farEndRing();
  auto behind = [&ring] {
    return (ring.writeIndex() - ring.readIndex() + capture::kFarRingSlots) % capture::kFarRingSlots;
  };
  const std::vector<float> silence(1024, 0.0f);
  while (behind() <= 2400) ring.write(silence.data(), 1024, 1);
  size_t written = 0;
  for (size_t at = 0; at < samples; at += 80) {
    // Like the mixer, the writer stays ahead in blocks of 1024, never so far that the reader
    // would jump.
    while (at > 0 && behind() < 1200) {
      ring.write(&far[written], 1024, 1);
      written += 1024;
    }
    for (size_t i = at; i < at + 80; ++i) {
      fed.near[i] = i >= delay ? echoGain * 32700.0f * far[i - delay] : 0.0f;
    }
    EXPECT_EQ(AEC_process(&fed.near[at], &fed.out[at], 80), 0);
  }
  return fed;
}

bool allFinite(const std::vector<float> &x) {
  return std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); });
}

// A digital loopback: an exact copy of the far end with no noise floor at all, which drives
// the bare canceller's output to infinity once it has found the delay.
TEST_F(EchoCanceller, ItCancelsAnEchoWithNoNoiseFloorAndStaysFinite) {
  for (bool splitBands : {true, false}) {
    SCOPED_TRACE(splitBands);
    capture::CancellerSetup setup;
    setup.splitBands = splitBands;
    ASSERT_EQ(AEC_init(32000, setup), 0);
    const Fed fed = feedEcho(0.5f, 8);
    EXPECT_TRUE(allFinite(fed.out));
    const size_t from = 6 * 32000, count = 2 * 32000, lag = splitBands ? 320 : 0;
    const double erle =
        10 * std::log10(energy(&fed.near[from - lag], count) / energy(&fed.out[from], count));
    EXPECT_GT(erle, 30.0);
  }
}

// A muted microphone hears digital silence while the far end plays.
TEST_F(EchoCanceller, AMutedMicrophoneStaysQuiet) {
  ASSERT_EQ(AEC_init(32000), 0);
  const Fed fed = feedEcho(0.0f, 3);
  EXPECT_TRUE(allFinite(fed.out));
  const double level = 10 * std::log10(energy(fed.out.data(), fed.out.size()) / fed.out.size() /
                                       (32768.0 * 32768.0));
  EXPECT_LT(level, -75.0);
}

}  // namespace
