#include "chunk_geometry.h"

#include <gtest/gtest.h>

namespace {

using capture::chunkGeometry;

struct Row {
  int deviceRate;
  int resampleRate, chunkBytes, chunkCapacity, inputCount, targetCount;
  int outputCount;  // at 48000 Hz
};

TEST(ChunkGeometry, EachDeviceRateThroughTheCanceller) {
  const Row rows[] = {
      {48000, 48000, 960, 640, 480, 320, 480}, {44100, 44000, 882, 882, 440, 320, 480},
      {32000, 32000, 320, 320, 160, 160, 240}, {24000, 24000, 240, 320, 120, 160, 240},
      {16000, 16000, 320, 640, 160, 320, 480}, {8000, 8000, 320, 1280, 160, 640, 960},
      {96000, 96000, 960, 320, 480, 160, 240},
  };
  for (const Row &row : rows) {
    const auto g = chunkGeometry(row.deviceRate, 48000, true);
    SCOPED_TRACE(row.deviceRate);
    EXPECT_EQ(g.resampleRate, row.resampleRate);
    EXPECT_EQ(g.chunkBytes, row.chunkBytes);
    EXPECT_EQ(g.chunkCapacity, row.chunkCapacity);
    EXPECT_EQ(g.inputCount, row.inputCount);
    EXPECT_EQ(g.targetCount, row.targetCount);
    EXPECT_EQ(g.outputCount, row.outputCount);
    // A chunk never wraps around the one-second record sound.
    EXPECT_EQ(row.deviceRate % (g.chunkBytes / 2), 0);
  }
}

TEST(ChunkGeometry, OutputRatesScaleTheStep) {
  EXPECT_EQ(chunkGeometry(48000, 16000, true).outputCount, 160);
  EXPECT_EQ(chunkGeometry(48000, 8000, true).outputCount, 80);
  EXPECT_EQ(chunkGeometry(48000, 24000, true).outputCount, 240);  // the 4:3 mode
  EXPECT_EQ(chunkGeometry(48000, 96000, true).outputCount, 960);  // beyond chunkCapacity
  EXPECT_EQ(chunkGeometry(8000, 44000, true).outputCount, 880);
}

TEST(ChunkGeometry, WithoutTheCancellerCapacityScalesByTheOutputRate) {
  const auto g = chunkGeometry(48000, 16000, false);
  EXPECT_EQ(g.chunkBytes, 960);
  EXPECT_EQ(g.chunkCapacity, 320);
  EXPECT_EQ(g.targetCount, 160);
  EXPECT_EQ(g.outputCount, 160);
  const auto h = chunkGeometry(44100, 32000, false);
  EXPECT_EQ(h.chunkBytes, 882);
  EXPECT_EQ(h.outputCount, 320);
}

TEST(ChunkGeometry, RatesWithoutAGeometryNameTheRateAtFault) {
  auto g = chunkGeometry(22050, 48000, true);
  EXPECT_EQ(g.outputCount, 0);
  EXPECT_EQ(g.unsupportedRate, 22050);
  EXPECT_FALSE(g.outputRateUnsupported);
  g = chunkGeometry(48000, 44100, true);
  EXPECT_EQ(g.unsupportedRate, 44100);
  EXPECT_TRUE(g.outputRateUnsupported);
  // 64000 Hz converts, but a step of 80 samples at 32000 Hz is no whole gain-control block.
  g = chunkGeometry(64000, 48000, true);
  EXPECT_EQ(g.unsupportedRate, 64000);
  // Without the canceller a common driver rate puts the blame on the output rate.
  g = chunkGeometry(44100, 48000, false);
  EXPECT_EQ(g.unsupportedRate, 48000);
  EXPECT_TRUE(g.outputRateUnsupported);
  g = chunkGeometry(22050, 16000, false);
  EXPECT_EQ(g.unsupportedRate, 22050);
  g = chunkGeometry(48000, 0, true);  // no rate at all
  EXPECT_EQ(g.outputCount, 0);
  EXPECT_TRUE(g.outputRateUnsupported);
}

}  // namespace
