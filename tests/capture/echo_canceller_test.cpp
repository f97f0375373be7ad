#include "echo_canceller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "chunk_geometry.h"
#include "far_end.h"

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
  void SetUp() override { capture::echoCancellerEnabled = true; }
  void TearDown() override { AEC_release(); }
};

TEST_F(EchoCanceller, ProcessBeforeSetUpAndAfterReleaseReturnsMinusOneAndLeavesTheRing) {
  float near[80] = {}, out[80];
  EXPECT_EQ(AEC_process(near, out, 80), -1);
  ASSERT_EQ(AEC_init(32000), 0);
  EXPECT_TRUE(capture::aecReady());
  AEC_release();
  EXPECT_FALSE(capture::aecReady());
  const uint64_t position = capture::farEndAlignment().farPosition();
  EXPECT_EQ(AEC_process(near, out, 80), -1);
  EXPECT_EQ(capture::farEndAlignment().farPosition(), position);
}

// A rate the canceller refuses: the failure is logged, leaves no ready canceller, and turns
// echo cancellation off for the rest of the process, so the next chain goes without it.
TEST_F(EchoCanceller, AFailedSetUpDisablesEchoCancellation) {
  EXPECT_EQ(AEC_init(44100), -1);
  EXPECT_FALSE(capture::aecReady());
  EXPECT_FALSE(capture::echoCancellerEnabled);
  const auto g = capture::chunkGeometry(48000, 16000, capture::echoCancellerEnabled);
  EXPECT_EQ(g.chunkCapacity, 320);  // scaled by the output rate, not by 32000 Hz
  float near[80] = {}, out[80];
  EXPECT_EQ(AEC_process(near, out, 80), -1);
}

TEST_F(EchoCanceller, EachCallTakesItsOwnCountOfFarEndSamples) {
  ASSERT_EQ(AEC_init(32000), 0);
  float near[160] = {}, out[160];
  const uint64_t before = capture::farEndAlignment().farPosition();
  ASSERT_EQ(AEC_process(near, out, 80), 0);
  ASSERT_EQ(AEC_process(near, out, 160), 0);
  EXPECT_EQ(capture::farEndAlignment().farPosition(), before + 240);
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

TEST_F(EchoCanceller, StepsOutsideTheSupportedSizesAreRefused) {
  ASSERT_EQ(AEC_init(32000), 0);
  float near[400] = {}, out[400];
  EXPECT_EQ(AEC_process(near, out, 0), -1);
  EXPECT_EQ(AEC_process(near, out, 321), -1);
  EXPECT_EQ(AEC_process(near, out, 160), 0);
}

// Feeds the canceller `seconds` of noise bursts through the ring as the mixer would, in step
// with the near end, which is `echoGain` times the far end 50 ms later; returns the near end
// and the output.
struct Fed {
  std::vector<float> near, out;
};
Fed feedEcho(float echoGain, int seconds) {
  std::mt19937 generator(3);
  std::normal_distribution<float> noise(0.0f, 0.1f);
  constexpr size_t kChunk = 320, kDelay = 1600;
  const size_t samples = static_cast<size_t>(seconds) * 32000;
  std::vector<float> far(samples);
  for (size_t i = 0; i < far.size(); ++i) {
    if ((i / 3200) % 3 != 2) far[i] = noise(generator);  // 200 ms bursts, 100 ms gaps
  }
  Fed fed{std::vector<float>(samples), std::vector<float>(samples)};
  // No output latency and a record position that is always the chunk's end: each chunk's far
  // end is the one written with it.
  auto &alignment = capture::farEndAlignment();
  alignment.start(0, 1u << 30, static_cast<int>(kChunk), static_cast<int>(kChunk));
  for (size_t at = 0; at < samples; at += kChunk) {
    capture::farEndRing().write(&far[at], kChunk, 1);
    alignment.beginChunk(static_cast<unsigned>(at + kChunk), static_cast<unsigned>(at),
                         capture::farEndRing().written());
    for (size_t i = at; i < at + kChunk; ++i) {
      fed.near[i] = i >= kDelay ? echoGain * 32700.0f * far[i - kDelay] : 0.0f;
    }
    alignment.observeNear(&fed.near[at], static_cast<int>(kChunk));
    for (size_t step = at; step < at + kChunk; step += 80) {
      EXPECT_EQ(AEC_process(&fed.near[step], &fed.out[step], 80), 0);
    }
  }
  return fed;
}

bool allFinite(const std::vector<float> &x) {
  return std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); });
}

// A digital loopback: an exact copy of the far end with no noise floor at all, which drives
// the bare canceller's output to infinity once it has found the delay.
TEST_F(EchoCanceller, ItCancelsAnEchoWithNoNoiseFloorAndStaysFinite) {
  ASSERT_EQ(AEC_init(32000), 0);
  const Fed fed = feedEcho(0.5f, 8);
  EXPECT_TRUE(allFinite(fed.out));
  const size_t from = 6 * 32000, count = 2 * 32000, lag = 320;
  const double erle =
      10 * std::log10(energy(&fed.near[from - lag], count) / energy(&fed.out[from], count));
  EXPECT_GT(erle, 30.0);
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
