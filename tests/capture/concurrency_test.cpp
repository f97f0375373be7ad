// The capture path with the simulated sound card on its own threads: the mixer thread runs the
// far-end capture DSP while a Java-like thread pulls pipeline steps. Built with the thread
// sanitizer, which fails the run on any data race.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "capture_rig.h"
#include "capture_state.h"
#include "far_end.h"
#include "room.h"
#include "sim.h"
#include "wav.h"

namespace {

using namespace std::chrono_literals;

TEST(Concurrency, TheFarEndRingHasOneWriterAndOneReaderAndNoLock) {
  auto ring = std::make_unique<capture::FarEndRing>();
  constexpr int kBlocks = 400, kFrames = 1024, kChannels = 6;
  std::set<int16_t> written = {0};
  for (int b = 0; b < kBlocks; ++b) written.insert(capture::farSampleFrom((b % 50 + 1) / 64.0f));
  std::atomic<bool> done{false};

  std::thread mixer([&] {
    std::vector<float> block(kFrames * kChannels);
    for (int b = 0; b < kBlocks; ++b) {
      std::fill(block.begin(), block.end(), (b % 50 + 1) / 64.0f);
      ring->write(block.data(), kFrames, kChannels);
      std::this_thread::sleep_for(100us);
    }
    done.store(true);
  });
  int16_t left[80], right[80];
  long reads = 0;
  while (!done.load()) {
    // The newest frames, and the oldest still held: the slots the writer may be refilling.
    const uint64_t end = ring->written();
    const uint64_t held = capture::kFarRingSlots - capture::kFarRingMargin;
    ring->read(reads % 2 == 0 || end < held ? end - std::min<uint64_t>(end, 80) : end - held, left,
               right, 80);
    for (int i = 0; i < 80; ++i) {
      ASSERT_TRUE(written.count(left[i]) == 1) << left[i];
      ASSERT_TRUE(written.count(right[i]) == 1) << right[i];
    }
    ++reads;
  }
  mixer.join();
  EXPECT_GT(reads, 0);
}

TEST(Concurrency, CaptureRunsAgainstTheRealTimeMixerAndRecordThreads) {
  rig::CaptureRig rig;
  std::vector<int16_t> noise(32000);
  uint32_t seed = 9;
  for (auto &v : noise)
    v = static_cast<int16_t>(((seed = seed * 1664525u + 1013904223u) >> 16) % 12000 - 6000);
  sim::Wav wav{32000, 1, noise};
  const std::string far = testing::TempDir() + "concurrency-far.wav";
  sim::writeWav(far, wav);
  rig.play(far, true);
  {
    std::lock_guard lock(sim::stateMutex());
    sim::setRoom(50, -6.0, {}, -65.0);
  }

  sim::setRealtime(true, 4.0);
  int steps = 0, underruns = 0;
  const auto until = std::chrono::steady_clock::now() + 1500ms;
  capture::CapturedChunk chunk;
  while (std::chrono::steady_clock::now() < until) {
    const int result = rig.step(chunk);
    ASSERT_TRUE(result == capture::kStepDone || result == capture::kStepUnderrun) << result;
    if (result == capture::kStepDone) {
      ++steps;
      ASSERT_EQ(chunk.count, 480u);
    } else {
      ++underruns;
      std::this_thread::sleep_for(1ms);
    }
  }
  sim::setRealtime(false);
  EXPECT_GT(steps, 50);
  EXPECT_GT(underruns, 0);  // the puller kept up and waited for the recording
}

}  // namespace
