#include "resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using capture::FixedRatioResampler;

std::vector<int16_t> tone(double frequency, int rate, size_t count, double amplitude = 16384) {
  std::vector<int16_t> x(count);
  for (size_t i = 0; i < count; ++i) {
    x[i] = static_cast<int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * i / rate)));
  }
  return x;
}

// Amplitude of a least-squares sine fit at `frequency`, and the fit's signal to residual ratio
// in dB, over the samples from `skip` on.
struct Fit {
  double amplitude, snrDb;
};
Fit fitSine(const std::vector<int16_t> &y, double frequency, int rate, size_t skip) {
  double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
  for (size_t i = skip; i < y.size(); ++i) {
    const double s = std::sin(2 * std::numbers::pi * frequency * i / rate),
                 c = std::cos(2 * std::numbers::pi * frequency * i / rate);
    ss += s * s;
    cc += c * c;
    sc += s * c;
    ys += y[i] * s;
    yc += y[i] * c;
  }
  const double det = ss * cc - sc * sc, a = (ys * cc - yc * sc) / det,
               b = (yc * ss - ys * sc) / det;
  double residual = 0, signal = 0;
  for (size_t i = skip; i < y.size(); ++i) {
    const double model = a * std::sin(2 * std::numbers::pi * frequency * i / rate) +
                         b * std::cos(2 * std::numbers::pi * frequency * i / rate);
    residual += (y[i] - model) * (y[i] - model);
    signal += model * model;
  }
  return {std::hypot(a, b), 10 * std::log10(signal / residual)};
}

std::vector<int16_t> resample(FixedRatioResampler &r, const std::vector<int16_t> &in) {
  std::vector<int16_t> out(r.outputLength(in.size()));
  size_t written = 0;
  EXPECT_EQ(r.push(in.data(), in.size(), out.data(), out.size(), written), 0);
  EXPECT_EQ(written, out.size());
  return out;
}

TEST(Resampler, BlockLengthsFollowTheReducedRatio) {
  EXPECT_EQ(capture::resamplerBlock(48000, 32000), 480);  // 3:2
  EXPECT_EQ(capture::resamplerBlock(44000, 32000), 220);  // 11:8
  EXPECT_EQ(capture::resamplerBlock(16000, 32000), 0);    // 1:2, any length
  EXPECT_EQ(capture::resamplerBlock(8000, 32000), 0);     // 1:4
  EXPECT_EQ(capture::resamplerBlock(32000, 48000), 160);  // 2:3
  EXPECT_EQ(capture::resamplerBlock(24000, 32000), 120);  // 3:4
  EXPECT_EQ(capture::resamplerBlock(32000, 24000), 160);  // 4:3
  EXPECT_EQ(capture::resamplerBlock(32000, 88000), 80);   // 4:11
  EXPECT_EQ(capture::resamplerBlock(8000, 96000), 40);    // 1:12
  EXPECT_EQ(capture::resamplerBlock(22050, 32000), -1);
  EXPECT_EQ(capture::resamplerBlock(44100, 32000), -1);
  EXPECT_EQ(capture::resamplerBlock(32000, 44100), -1);
  EXPECT_EQ(capture::resamplerBlock(0, 32000), -1);
}

TEST(Resampler, AnUnsupportedRatioFailsAtCreation) {
  EXPECT_EQ(FixedRatioResampler::create(22050, 32000), nullptr);
  EXPECT_EQ(FixedRatioResampler::create(44100, 48000), nullptr);
  EXPECT_EQ(FixedRatioResampler::create(-48000, 32000), nullptr);
  EXPECT_NE(FixedRatioResampler::create(44000, 32000), nullptr);
}

TEST(Resampler, ALengthOutsideTheBlockIsRejectedWithOneLineAndNothingWritten) {
  auto r = FixedRatioResampler::create(48000, 32000);
  std::vector<int16_t> in(500, 100), out(400, -7);
  size_t written = 12345;
  testing::internal::CaptureStdout();
  EXPECT_EQ(r->push(in.data(), in.size(), out.data(), out.size(), written), -1);
  const std::string line = testing::internal::GetCapturedStdout();
  EXPECT_EQ(written, 12345u);
  EXPECT_EQ(out, std::vector<int16_t>(400, -7));
  EXPECT_NE(line.find("webrtc::Resampler::Push:"), std::string::npos) << line;
  EXPECT_NE(line.find(" ERROR: We can only handle blocks of 480 samples (lengthIn=500)\n"),
            std::string::npos)
      << line;

  auto threeToFour = FixedRatioResampler::create(24000, 32000);
  testing::internal::CaptureStdout();
  EXPECT_EQ(threeToFour->push(in.data(), 100, out.data(), out.size(), written), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("blocks of 120 samples (lengthIn=100)"),
            std::string::npos);
}

TEST(Resampler, EveryModeIsHeldToItsOutputRoomThePlainCopyIncluded) {
  std::vector<int16_t> in(320, 5), out(400, -7);
  size_t written = 0;
  auto copy = FixedRatioResampler::create(32000, 32000);
  EXPECT_EQ(copy->push(in.data(), in.size(), out.data(), 319, written), -1);
  EXPECT_EQ(out[0], -7);
  EXPECT_EQ(copy->push(in.data(), in.size(), out.data(), 320, written), 0);
  EXPECT_EQ(written, 320u);
  EXPECT_EQ(out[319], 5);
  EXPECT_EQ(out[320], -7);

  auto up = FixedRatioResampler::create(24000, 32000);
  EXPECT_EQ(up->push(in.data(), 240, out.data(), 319, written), -1);
  EXPECT_EQ(out[0], 5);
  // An even ratio needs whole input pairs.
  auto half = FixedRatioResampler::create(32000, 16000);
  EXPECT_EQ(half->push(in.data(), 161, out.data(), out.size(), written), -1);
}

// The two added modes pass the band and keep what lies above the new Nyquist frequency out.
TEST(Resampler, ThreeToFourPassesTheBandFaithfully) {
  for (double frequency : {1000.0, 4000.0, 10000.0}) {
    auto r = FixedRatioResampler::create(24000, 32000);
    const auto out = resample(*r, tone(frequency, 24000, 24000));
    const Fit fit = fitSine(out, frequency, 32000, 1600);
    EXPECT_NEAR(20 * std::log10(fit.amplitude / 16384), 0.0, 0.2) << frequency;
    EXPECT_GT(fit.snrDb, 65.0) << frequency;
  }
}

TEST(Resampler, FourToThreePassesTheBandAndRejectsAliases) {
  for (double frequency : {1000.0, 4000.0, 10000.0}) {
    auto r = FixedRatioResampler::create(32000, 24000);
    const auto out = resample(*r, tone(frequency, 32000, 32000));
    const Fit fit = fitSine(out, frequency, 24000, 1200);
    EXPECT_NEAR(20 * std::log10(fit.amplitude / 16384), 0.0, 0.2) << frequency;
    EXPECT_GT(fit.snrDb, 65.0) << frequency;
  }
  // 14 kHz would fold back to 10 kHz at 24000 Hz.
  auto r = FixedRatioResampler::create(32000, 24000);
  const auto out = resample(*r, tone(14000, 32000, 32000));
  EXPECT_LT(20 * std::log10(fitSine(out, 10000, 24000, 1200).amplitude / 16384), -60.0);
}

TEST(Resampler, AWebRtcModeConvertsTheRateItWasMadeFor) {
  auto r = FixedRatioResampler::create(44000, 32000);
  const auto out = resample(*r, tone(3000, 44000, 44000));
  EXPECT_EQ(out.size(), 32000u);
  const Fit fit = fitSine(out, 3000, 32000, 3200);
  EXPECT_NEAR(20 * std::log10(fit.amplitude / 16384), 0.0, 0.2);
  EXPECT_GT(fit.snrDb, 60.0);
}

// Filter state carries from push to push: blocks give what one long push gives.
TEST(Resampler, StateCarriesAcrossPushes) {
  for (auto [in, out, block] : {std::tuple{24000, 32000, 120}, std::tuple{32000, 24000, 160},
                                std::tuple{48000, 32000, 480}}) {
    const auto signal = tone(1234, in, static_cast<size_t>(block) * 20);
    auto whole = FixedRatioResampler::create(in, out);
    const auto once = resample(*whole, signal);
    auto pieces = FixedRatioResampler::create(in, out);
    std::vector<int16_t> joined;
    for (size_t at = 0; at < signal.size(); at += static_cast<size_t>(block)) {
      const std::vector<int16_t> part(signal.begin() + static_cast<long>(at),
                                      signal.begin() + static_cast<long>(at) + block);
      const auto converted = resample(*pieces, part);
      joined.insert(joined.end(), converted.begin(), converted.end());
    }
    EXPECT_EQ(joined, once) << in << " to " << out;
  }
}

}  // namespace
