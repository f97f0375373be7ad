// Voice quality of the capture path on the simulated sound card: echo return loss enhancement
// of the canceller on its own and of the whole chain, transparency to near-end speech, gain
// control settling, voice activity detection, the echo delays the design copes with, and the
// canceller set-ups measured side by side. Speech comes from espeak-ng (two voices) and sox,
// generated into the build folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "capture_rig.h"
#include "capture_state.h"
#include "echo_canceller.h"
#include "room.h"
#include "sim.h"
#include "wav.h"

namespace {

namespace fs = std::filesystem;
const fs::path kMaterial = "voice-material";
constexpr int kDeviceRate = 48000;
constexpr int kCancellerRate = 32000;

void figure(const std::string &name, double value, const char *unit) {
  std::printf("figure %s %.2f %s\n", name.c_str(), value, unit);
  std::fflush(stdout);
}

void run(const std::string &command) {
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
}

double db(double ratio) { return 10.0 * std::log10(std::max(ratio, 1e-30)); }

// Level of 10 ms frames, dBFS.
std::vector<double> frameLevels(const std::vector<float> &x, int rate) {
  const size_t frame = static_cast<size_t>(rate / 100);
  std::vector<double> levels;
  for (size_t at = 0; at + frame <= x.size(); at += frame) {
    double energy = 0;
    for (size_t i = at; i < at + frame; ++i) energy += double(x[i]) * x[i];
    levels.push_back(db(energy / frame));
  }
  return levels;
}

// RMS over the frames within 35 dB of the loudest: the active-speech level, dBFS.
double activeLevel(const std::vector<float> &x, int rate) {
  const auto levels = frameLevels(x, rate);
  if (levels.empty()) return -200.0;
  const double loudest = *std::max_element(levels.begin(), levels.end());
  double energy = 0;
  int frames = 0;
  for (double level : levels) {
    if (level > loudest - 35.0) {
      energy += std::pow(10.0, level / 10.0);
      ++frames;
    }
  }
  return db(energy / std::max(frames, 1));
}

std::vector<float> floats(const sim::Wav &wav) {
  std::vector<float> x;
  for (size_t i = 0; i < wav.samples.size(); i += static_cast<size_t>(wav.channels)) {
    x.push_back(wav.samples[i] / 32768.0f);
  }
  return x;
}

void writeMono(const fs::path &path, const std::vector<float> &x, int rate) {
  sim::Wav wav;
  wav.rate = rate;
  wav.channels = 1;
  for (float v : x)
    wav.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
  sim::writeWav(path.string(), wav);
}

// Speech from espeak-ng at 48000 Hz, scaled to an active level of `levelDbfs`.
std::vector<float> speech(const std::string &name, const std::string &voice,
                          const std::string &text) {
  const fs::path raw = kMaterial / (name + "-espeak.wav"),
                 resampled = kMaterial / (name + "-48k.wav");
  run("espeak-ng " + voice + " -w '" + raw.string() + "' \"" + text + "\"");
  // Repeatable: sox's dither is seeded, so runs measure the same material.
  run("sox -R '" + raw.string() + "' -r 48000 -c 1 -b 16 '" + resampled.string() + "' rate -v");
  sim::Wav wav;
  sim::readWav(resampled.string(), wav);
  return floats(wav);
}

std::vector<float> atLevel(std::vector<float> x, double levelDbfs) {
  const double gain = std::pow(10.0, (levelDbfs - activeLevel(x, kDeviceRate)) / 20.0);
  for (float &v : x) v = static_cast<float>(v * gain);
  return x;
}

const char *kFarVoice = "-v en-us+m3 -s 160";
const char *kNearVoice = "-v en-gb+f3 -s 170 -p 70";
const char *kFarText =
    "Good evening and welcome to the late news. Heavy rain is expected across the north "
    "tonight, with strong winds along the coast. Trains between the two cities will run a "
    "reduced service until Thursday. In sport, the home side won their third match in a row, "
    "and the captain said the team had never played better. Markets closed slightly higher "
    "after a quiet day of trading. Now for the weather in more detail, region by region, "
    "starting with the islands, where the sky will clear before dawn.";
const char *kNearText =
    "Hello, can you hear me? I think the line is quite clear now. Let me tell you about the "
    "garden: the roses came out early this year, and the apple tree is heavy with fruit. We "
    "should pick them before the storm arrives. By the way, did you find the keys I left on "
    "the kitchen table? I need the car tomorrow morning for the market.";

struct Material {
  fs::path far, near, nearGaps, roomResponse;
  std::vector<float> nearGapsClean;  // the speech-with-gaps talker as the room plays it
};

// A 40 ms room tail at 48000 Hz (RT60 120 ms) behind the direct path, unit energy.
std::vector<float> roomResponse() {
  std::mt19937 generator(7);
  std::normal_distribution<float> gaussian;
  std::vector<float> h(kDeviceRate * 40 / 1000);
  h[0] = 1.0f;
  for (size_t i = 1; i < h.size(); ++i) {
    h[i] =
        0.3f * gaussian(generator) * static_cast<float>(std::exp(-6.9 * i / (0.12 * kDeviceRate)));
  }
  double energy = 0;
  for (float v : h) energy += double(v) * v;
  for (float &v : h) v = static_cast<float>(v / std::sqrt(energy));
  return h;
}

Material material() {
  fs::create_directories(kMaterial);
  Material m;
  m.far = kMaterial / "far-24.wav";
  writeMono(m.far, atLevel(speech("far", kFarVoice, kFarText), -24.0), kDeviceRate);
  m.near = kMaterial / "near-0.wav";  // at 0 dBFS active level: talker gains set the level
  const auto nearSpeech = atLevel(speech("near", kNearVoice, kNearText), 0.0);
  writeMono(m.near, nearSpeech, kDeviceRate);

  // Sentences with gaps of 0.5 to 2 s for the detector.
  const char *sentences[] = {
      "Is anybody there?",       "I can hear you now.",     "Please say that again, slowly.",
      "Yes, that works for me.", "See you on Friday then.", "Goodbye for now."};
  const double gaps[] = {0.5, 1.2, 2.0, 0.8, 1.5, 1.0};
  std::vector<float> withGaps(kDeviceRate / 2, 0.0f);
  for (size_t i = 0; i < std::size(sentences); ++i) {
    const auto sentence = speech("sentence" + std::to_string(i), kNearVoice, sentences[i]);
    withGaps.insert(withGaps.end(), sentence.begin(), sentence.end());
    withGaps.insert(withGaps.end(), static_cast<size_t>(gaps[i] * kDeviceRate), 0.0f);
  }
  m.nearGapsClean = atLevel(withGaps, -24.0);
  m.nearGaps = kMaterial / "near-gaps-24.wav";
  writeMono(m.nearGaps, m.nearGapsClean, kDeviceRate);

  m.roomResponse = kMaterial / "room-tail.txt";
  std::ofstream file(m.roomResponse);
  for (float v : roomResponse()) file << v << "\n";
  return m;
}

struct Scenario {
  std::string far;  // empty: the far end is silent
  std::string near;
  double nearGainDb = 0.0;
  int nearStartMs = 0;
  int echoDelayMs = 50;
  double echoGainDb = -6.0;
  std::string roomResponse;
  double noiseDbfs = -65.0;
  int seconds = 20;
  capture::CancellerSetup setup;
  rig::Options engine;  // the engine's latencies
};

struct Recorded {
  std::vector<float> microphone, output;         // device and output rate (48000 Hz)
  std::vector<float> cancellerIn, cancellerOut;  // 32000 Hz
  std::vector<int> voiceActivity;                // one per step
};

Recorded record(const Scenario &s) {
  // Every scenario starts with the gain and meter a freshly loaded library has.
  capture::captureState().gain.micLevel = 0;
  capture::captureState().levelMeter = 0.0;
  rig::CaptureRig rig(s.engine);
  {
    std::lock_guard lock(sim::stateMutex());
    std::vector<float> response;
    if (!s.roomResponse.empty()) sim::readImpulseResponse(s.roomResponse, response);
    sim::setRoom(s.echoDelayMs, s.echoGainDb, std::move(response), s.noiseDbfs);
    if (!s.near.empty()) {
      auto talker = std::make_unique<sim::Wav>();
      sim::readWav(s.near, *talker);
      sim::setNearTalker(std::move(talker), s.nearGainDb, s.nearStartMs);
    }
  }
  capture::AEC_init(kCancellerRate, s.setup);
  Recorded r;
  const auto &state = capture::captureState();
  capture::CapturedChunk chunk;
  if (!s.far.empty()) rig.play(s.far, false);
  for (int ms = 0; ms < s.seconds * 1000; ms += 10) {
    sim::advance(10);
    while (rig.step(chunk) == capture::kStepDone) {
      for (int16_t v : state.input) r.microphone.push_back(v / 32768.0f);
      const size_t count = static_cast<size_t>(state.geometry.targetCount);
      for (size_t i = 0; i < count; ++i) {
        r.cancellerIn.push_back(state.nearEnd[i] / 32768.0f);
        r.cancellerOut.push_back(state.cancelled[i] / 32768.0f);
      }
      for (size_t i = 0; i < chunk.count; ++i) r.output.push_back(chunk.samples[i] / 32768.0f);
      r.voiceActivity.push_back(chunk.voiceActivity);
    }
  }
  return r;
}

// in / out energy over 0.5 s windows from t0 to t1 where the input is above -45 dBFS, with the
// output taken `lag` samples later.
double erle(const std::vector<float> &in, const std::vector<float> &out, int rate, size_t lag,
            double t0, double t1) {
  const size_t window = static_cast<size_t>(rate / 2);
  double inEnergy = 0, outEnergy = 0;
  for (size_t at = static_cast<size_t>(t0 * rate); at + window <= static_cast<size_t>(t1 * rate);
       at += window) {
    if (at + window + lag > out.size() || at + window > in.size()) break;
    double e = 0, o = 0;
    for (size_t i = at; i < at + window; ++i) {
      e += double(in[i]) * in[i];
      o += double(out[i + lag]) * out[i + lag];
    }
    if (db(e / window) < -45.0) continue;
    inEnergy += e;
    outEnergy += o;
  }
  return db(inEnergy / std::max(outEnergy, 1e-30));
}

// The canceller's output trails its input by one 10 ms frame; the whole chain adds the
// resamplers' short filter delays, under a millisecond.
constexpr size_t kCancellerLag = 320;
constexpr size_t kChainLag = 480;

// Median near-end loss over 100 ms windows where the near end alone is above -40 dBFS.
double medianNearLoss(const std::vector<float> &nearAlone, const std::vector<float> &out,
                      double from) {
  const size_t window = kCancellerRate / 10;
  std::vector<double> losses;
  for (size_t at = static_cast<size_t>(from * kCancellerRate);
       at + window + kCancellerLag <= std::min(nearAlone.size(), out.size()); at += window) {
    double n = 0, o = 0;
    for (size_t i = at; i < at + window; ++i) {
      n += double(nearAlone[i]) * nearAlone[i];
      o += double(out[i + kCancellerLag]) * out[i + kCancellerLag];
    }
    if (db(n / window) > -40.0) losses.push_back(db(n / std::max(o, 1e-30)));
  }
  if (losses.empty()) return 0.0;
  std::nth_element(losses.begin(), losses.begin() + losses.size() / 2, losses.end());
  return losses[losses.size() / 2];
}

// The gain control's level at the end of the last single talk.
int singleTalkMicLevel = capture::kUnityMicLevel;

struct CancellerFigures {
  double steady, firstSecond, secondSecond, nearGain, doubleTalkLoss;
};

// The near-end talker alone from 10 s on, at an active level of `levelDbfs`.
Scenario nearAlone(const Material &m, const capture::CancellerSetup &setup, double levelDbfs) {
  Scenario alone;
  alone.near = m.near.string();
  alone.nearGainDb = levelDbfs;
  alone.nearStartMs = 10000;
  alone.roomResponse = m.roomResponse.string();
  alone.setup = setup;
  return alone;
}

// The same talker over the far end's echo: the median loss of the near end from the
// canceller's input (as recorded alone) to its output.
double doubleTalkLoss(const Material &m, const capture::CancellerSetup &setup, double levelDbfs,
                      const Recorded &alone) {
  Scenario both = nearAlone(m, setup, levelDbfs);
  both.far = m.far.string();
  return medianNearLoss(alone.cancellerIn, record(both).cancellerOut, 10.0);
}

// Single talk, near end alone, and double talk from 10 s on, through one canceller set-up.
CancellerFigures measureCanceller(const Material &m, const capture::CancellerSetup &setup,
                                  Recorded *singleTalk = nullptr) {
  Scenario single;
  single.far = m.far.string();
  single.roomResponse = m.roomResponse.string();
  single.setup = setup;
  Recorded s = record(single);
  singleTalkMicLevel = std::max(capture::captureState().gain.micLevel, 1);
  CancellerFigures f{};
  f.steady = erle(s.cancellerIn, s.cancellerOut, kCancellerRate, kCancellerLag, 5, 20);
  f.firstSecond = erle(s.cancellerIn, s.cancellerOut, kCancellerRate, kCancellerLag, 0, 1);
  f.secondSecond = erle(s.cancellerIn, s.cancellerOut, kCancellerRate, kCancellerLag, 1, 2);
  if (singleTalk != nullptr) *singleTalk = std::move(s);

  const Recorded a = record(nearAlone(m, setup, -24.0));
  double in = 0, out = 0;
  const size_t start = 10 * kCancellerRate;
  for (size_t i = start; i + kCancellerLag < a.cancellerOut.size(); ++i) {
    in += double(a.cancellerIn[i]) * a.cancellerIn[i];
    out += double(a.cancellerOut[i + kCancellerLag]) * a.cancellerOut[i + kCancellerLag];
  }
  f.nearGain = db(out / in);

  f.doubleTalkLoss = doubleTalkLoss(m, setup, -24.0, a);
  return f;
}

double measureDoubleTalk(const Material &m, const capture::CancellerSetup &setup,
                         double nearLevelDbfs) {
  return doubleTalkLoss(m, setup, nearLevelDbfs, record(nearAlone(m, setup, nearLevelDbfs)));
}

void agcSettling(const Material &m, double levelDbfs, const std::string &name) {
  Scenario s;
  s.near = m.near.string();
  s.nearGainDb = levelDbfs;
  s.seconds = 15;
  const Recorded r = record(s);
  const std::vector<float> settled(r.output.begin() + 10 * kDeviceRate, r.output.end());
  figure(name, activeLevel(settled, kDeviceRate), "dBFS");
}

void voiceActivity(const Material &m) {
  Scenario s;
  s.near = m.nearGaps.string();
  s.seconds = static_cast<int>(m.nearGapsClean.size() / kDeviceRate) + 1;
  const Recorded r = record(s);
  const auto levels = frameLevels(m.nearGapsClean, kDeviceRate);
  // Ground truth per 10 ms step from the clean talker; the decision trails by one frame.
  std::vector<bool> speech(levels.size()), afterSpeech(levels.size());
  for (size_t i = 0; i < levels.size(); ++i) speech[i] = levels[i] > -55.0;
  for (size_t i = 1; i < levels.size(); ++i) {
    if (speech[i - 1] && !speech[i]) {
      for (size_t k = i; k < std::min(levels.size(), i + 30); ++k) afterSpeech[k] = true;
    }
  }
  int speechFrames = 0, hits = 0, quietFrames = 0, alarms = 0;
  for (size_t i = 0; i < levels.size() && i + 1 < r.voiceActivity.size(); ++i) {
    const bool voice = r.voiceActivity[i + 1] == 1;
    if (speech[i]) {
      ++speechFrames;
      hits += voice;
    } else if (!afterSpeech[i]) {
      ++quietFrames;
      alarms += voice;
    }
  }
  figure("vad_recall", double(hits) / std::max(speechFrames, 1), "ratio");
  figure("vad_false_alarm", double(alarms) / std::max(quietFrames, 1), "ratio");
}

capture::CancellerSetup withSuppression(int suppression, bool youngAggressive) {
  capture::CancellerSetup setup;
  setup.firstSuppression = setup.secondSuppression = suppression;
  setup.youngAggressive = youngAggressive;
  return setup;
}

// The far talker alone, through the room with an echo delay of `delayMs`.
Scenario farOnly(const Material &m, int delayMs) {
  Scenario s;
  s.far = m.far.string();
  s.echoDelayMs = delayMs;
  s.roomResponse = m.roomResponse.string();
  return s;
}

// What the microphone heard against what reached Java, from t0 to t1 seconds.
double chainErle(const Recorded &r, double t0, double t1) {
  return erle(r.microphone, r.output, kDeviceRate, kChainLag, t0, t1);
}

// A near talker whose peaks reach -3 dBFS at the microphone, far end silent: the samples at full
// scale that reach Java.
void loudTalker(const Material &m) {
  float peak = 1e-6f;
  for (float v : m.nearGapsClean) peak = std::max(peak, std::abs(v));
  Scenario s;
  s.near = m.nearGaps.string();
  s.nearGainDb = -3.0 - 20.0 * std::log10(peak);
  s.seconds = 20;
  const Recorded r = record(s);
  const auto atFullScale = std::count_if(
      r.output.begin(), r.output.end(), [](float v) { return std::abs(v) * 32768.0f >= 32700.0f; });
  figure("full_scale_samples_loud_talker", static_cast<double>(atFullScale), "samples");
}

struct NamedSetup {
  const char *name;
  capture::CancellerSetup setup;
};

}  // namespace

int main() {
  const Material m = material();
  // The kept set-up on the default echo path: canceller alone and the whole chain.
  Recorded single;
  const CancellerFigures kept = measureCanceller(m, capture::CancellerSetup{}, &single);
  figure("erle_canceller_steady_db", kept.steady, "dB");
  figure("erle_canceller_first_second_db", kept.firstSecond, "dB");
  figure("erle_canceller_1_to_2s_db", kept.secondSecond, "dB");
  figure("erle_canceller_2_to_5s_db",
         erle(single.cancellerIn, single.cancellerOut, kCancellerRate, kCancellerLag, 2, 5), "dB");
  const double chainSteady = erle(single.microphone, single.output, kDeviceRate, kChainLag, 5, 20);
  figure("erle_steady_db", chainSteady, "dB");
  figure("erle_first_second_db", chainErle(single, 0, 1), "dB");
  figure("erle_1_to_2s_db", chainErle(single, 1, 2), "dB");
  figure("agc_residual_echo_gain_db", kept.steady - chainSteady, "dB");
  // The virtual microphone level the gain control has reached by the end of single talk: what it
  // applies to the residual echo.
  figure("agc_single_talk_mic_gain_db",
         20.0 * std::log10(singleTalkMicLevel / double(capture::kUnityMicLevel)), "dB");
  figure("near_end_only_gain_db", kept.nearGain, "dB");
  figure("double_talk_near_loss_db", kept.doubleTalkLoss, "dB");
  figure("double_talk_near_loss_db_near_minus18",
         measureDoubleTalk(m, capture::CancellerSetup{}, -18.0), "dB");

  agcSettling(m, -30.0, "agc_settled_rms_dbfs_from_minus30");
  agcSettling(m, -10.0, "agc_settled_rms_dbfs_from_minus10");
  voiceActivity(m);

  loudTalker(m);

  // The echo delays: the canceller's steady state, and how soon the whole chain cancels.
  for (int delay : {20, 50, 80, 100, 120, 150, 200}) {
    const std::string suffix = "_delay_" + std::to_string(delay) + "ms";
    const Recorded r = record(farOnly(m, delay));
    figure("erle_canceller_steady_db" + suffix,
           erle(r.cancellerIn, r.cancellerOut, kCancellerRate, kCancellerLag, 5, 20), "dB");
    figure("erle_first_second_db" + suffix, chainErle(r, 0, 1), "dB");
    figure("erle_1_to_2s_db" + suffix, chainErle(r, 1, 2), "dB");
  }

  // Engines whose latencies differ from the simulation's defaults: the worst first second over
  // the echo delays up to 100 ms, and the worst second second over all of them.
  struct NamedEngine {
    const char *name;
    unsigned int mixBlock;
    int mixBlocks, recordDeliveryMs;
  };
  const NamedEngine engines[] = {
      {"mix512x2", 512, 2, 1},     {"mix1024x4", 1024, 4, 1},
      {"mix2048x4", 2048, 4, 1},   {"record20ms", 1024, 4, 20},
      {"record50ms", 1024, 4, 50}, {"mix2048x4_record50ms", 2048, 4, 50}};
  for (const NamedEngine &e : engines) {
    double firstSecond = 1e9, secondSecond = 1e9;
    for (int delay : {20, 50, 80, 100, 120, 150, 200}) {
      Scenario s = farOnly(m, delay);
      s.engine.mixBlock = e.mixBlock;
      s.engine.mixBlocks = e.mixBlocks;
      s.engine.recordDeliveryMs = e.recordDeliveryMs;
      s.seconds = 3;
      const Recorded r = record(s);
      if (delay <= 100) firstSecond = std::min(firstSecond, chainErle(r, 0, 1));
      secondSecond = std::min(secondSecond, chainErle(r, 1, 2));
    }
    figure(std::string("erle_first_second_db_worst_20to100ms_") + e.name, firstSecond, "dB");
    figure(std::string("erle_1_to_2s_db_worst_20to200ms_") + e.name, secondSecond, "dB");
  }

  // The set-ups tried, on the default echo path and with a 150 ms echo delay.
  const NamedSetup setups[] = {
      {"normal_filter",
       [] {
         capture::CancellerSetup s;
         s.extendedFilter = false;
         return s;
       }()},
      {"no_measured_delay",
       [] {
         capture::CancellerSetup s;
         s.alignment.followMeasuredDelay = false;
         return s;
       }()},
      {"not_primed",
       [] {
         capture::CancellerSetup s;
         s.primingCalls = 0;
         return s;
       }()},
      {"aggressive", withSuppression(kAecNlpAggressive, false)},
      {"moderate_throughout", withSuppression(kAecNlpModerate, false)},
      {"conservative", withSuppression(kAecNlpConservative, true)},
  };
  for (const NamedSetup &option : setups) {
    const std::string suffix = std::string("_") + option.name;
    const CancellerFigures f = measureCanceller(m, option.setup);
    figure("option_erle_steady_db" + suffix, f.steady, "dB");
    figure("option_erle_first_second_db" + suffix, f.firstSecond, "dB");
    figure("option_erle_1_to_2s_db" + suffix, f.secondSecond, "dB");
    figure("option_near_end_only_gain_db" + suffix, f.nearGain, "dB");
    figure("option_double_talk_near_loss_db" + suffix, f.doubleTalkLoss, "dB");
    Scenario late = farOnly(m, 150);
    late.setup = option.setup;
    const Recorded r = record(late);
    figure("option_erle_1_to_2s_db_delay_150ms" + suffix, chainErle(r, 1, 2), "dB");
    figure("option_erle_steady_db_delay_150ms" + suffix,
           erle(r.cancellerIn, r.cancellerOut, kCancellerRate, kCancellerLag, 5, 20), "dB");
  }
  return 0;
}
