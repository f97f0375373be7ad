// The jitter rule under network jitter, and the read callback's cost.
//
// Part one: a 16000 Hz voice, 20 ms packets of 16-bit samples whose arrival jitters, pushed
// into a raw-play voice that the simulated FMOD plays and reads in its own rhythm (decode
// buffers of 40 ms, in step with the mixer's blocks), in simulated time. Each sample carries
// its own number, so every sample a read hands out names the packet it came from. Figures per
// jitter pattern and buffering period: the latency the buffer adds (packet arrival to the read
// that plays it), underruns, bytes cut by the latency cap, audio lost and silence inserted.
//
// Part two: the read callback's cost with 1, 16 and 64 voices registered, reading the voice
// registered last (the registry is walked from the front).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "fmod.h"
#include "fmod_studio.h"
#include "raw_play_callbacks.h"
#include "sim.h"
#include "voice_registry.h"

namespace {

constexpr int kRate = 16000;
constexpr int kPacketSamples = kRate / 50;  // 20 ms
constexpr int kPackets = 3000;              // a minute of talk
constexpr int kNumbering = 32767;           // sample k carries k % kNumbering + 1, never 0

struct Figures {
  std::vector<long long> arrivalMs;  // per packet
  long long talkStartMs = 0, talkEndMs = 0;
  long long nextSample = 0;  // the number after the last one heard
  std::vector<double> latencyMs;
  long long heardSamples = 0, silentSamples = 0, pendingSilence = 0;
  int underruns = 0;
  long long droppedBytes = 0;

  void observe(long long nowMs, const playback::ReadOutcome &outcome, const int16_t *samples,
               size_t count) {
    const bool talking = nowMs >= talkStartMs && nowMs <= talkEndMs;
    if (talking && outcome.underrun) ++underruns;
    if (talking) droppedBytes += outcome.droppedBytes;
    for (size_t i = 0; i < count; ++i) {
      if (samples[i] == 0) {
        // Silence counts once audio has started and only if audio follows it.
        if (heardSamples > 0) ++pendingSilence;
        continue;
      }
      const long long step = ((samples[i] - 1) - nextSample % kNumbering + kNumbering) % kNumbering;
      const long long number = nextSample + step;
      nextSample = number + 1;
      ++heardSamples;
      silentSamples += pendingSilence;
      pendingSilence = 0;
      latencyMs.push_back(static_cast<double>(nowMs - arrivalMs[number / kPacketSamples]));
    }
  }
};

Figures *measuring = nullptr;

FMOD_RESULT F_CALL measuredRead(FMOD_SOUND *sound, void *data, unsigned int length) {
  playback::ReadOutcome outcome;
  if (!playback::readRawPlay(sound, static_cast<unsigned char *>(data), length, &outcome)) {
    return FMOD_ERR_INTERNAL;
  }
  measuring->observe(sim::nowMs(), outcome, static_cast<const int16_t *>(data), length / 2);
  return FMOD_OK;
}

// A system as FMOD_System_Init sets it up, its mixer past its start.
FMOD_SYSTEM *startSystem() {
  sim::reset();
  sim::tracing.store(false);
  FMOD_STUDIO_SYSTEM *studio = nullptr;
  FMOD_SYSTEM *system = nullptr;
  FMOD_Studio_System_Create(&studio, FMOD_VERSION);
  FMOD_Studio_System_GetCoreSystem(studio, &system);
  FMOD_System_SetSoftwareFormat(system, 32000, FMOD_SPEAKERMODE_5POINT1, 0);
  FMOD_Studio_System_Initialize(studio, 64, 0, 0, nullptr);
  sim::advance(100);
  return system;
}

// The raw-play sound as the bridge creates it, with the read measured.
FMOD_SOUND *playingVoice(FMOD_SYSTEM *system) {
  FMOD_CREATESOUNDEXINFO info;
  playback::rawPlaySoundInfo(FMOD_SOUND_FORMAT_PCM16, kRate, info);
  info.pcmreadcallback = measuredRead;
  FMOD_SOUND *sound = nullptr;
  FMOD_System_CreateSound(system, nullptr, FMOD_OPENUSER | FMOD_CREATESTREAM | FMOD_LOOP_NORMAL,
                          &info, &sound);
  playback::rawPlayRegistry().add(std::make_shared<playback::RawPlayVoice>(sound));
  FMOD_System_PlaySound(system, sound, nullptr, 0, nullptr);
  return sound;
}

Figures talk(const std::vector<long long> &arrivals, long long period) {
  Figures figures;
  measuring = &figures;
  playback::rawPlayRegistry().clear();
  playback::rawPlayBufferingPeriod.set(period);
  FMOD_SYSTEM *system = startSystem();
  FMOD_SOUND *sound = playingVoice(system);
  sim::advance(200);  // the voice idles, underrunning, before anyone talks

  const long long start = sim::nowMs();
  figures.arrivalMs = arrivals;
  for (auto &at : figures.arrivalMs) at += start;
  figures.talkStartMs = figures.arrivalMs.front();
  figures.talkEndMs = figures.arrivalMs.back();
  auto voice = playback::rawPlayRegistry().find(sound);
  std::vector<unsigned char> packet(2 * kPacketSamples);
  size_t next = 0;
  while (next < figures.arrivalMs.size()) {
    while (next < figures.arrivalMs.size() && figures.arrivalMs[next] <= sim::nowMs()) {
      for (int i = 0; i < kPacketSamples; ++i) {
        const auto value = static_cast<uint16_t>((next * kPacketSamples + i) % kNumbering + 1);
        packet[2 * i] = static_cast<unsigned char>(value & 0xFF);
        packet[2 * i + 1] = static_cast<unsigned char>(value >> 8);
      }
      voice->append(packet.data(), static_cast<uint32_t>(packet.size()));
      ++next;
    }
    sim::advance(1);
  }
  sim::advance(1000);
  measuring = nullptr;
  return figures;
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

void report(const char *pattern, long long period, const Figures &figures) {
  const double minutes = static_cast<double>(figures.talkEndMs - figures.talkStartMs) / 60000.0;
  const double sentSamples = static_cast<double>(kPackets) * kPacketSamples;
  double mean = 0;
  for (double value : figures.latencyMs) mean += value;
  if (!figures.latencyMs.empty()) mean /= static_cast<double>(figures.latencyMs.size());
  const long long periodMs = std::max(period, 2LL * kRate / 25) * 1000 / (2 * kRate);
  const auto print = [&](const char *name, double value, const char *unit) {
    std::printf("figure %s_%s_period%lldms %.1f %s\n", name, pattern, periodMs, value, unit);
  };
  print("jitter_added_latency_p95_ms", percentile(figures.latencyMs, 0.95), "ms");
  print("jitter_added_latency_mean_ms", mean, "ms");
  print("jitter_underruns_per_min", figures.underruns / minutes, "per_min");
  print("jitter_dropped_bytes_per_min", static_cast<double>(figures.droppedBytes) / minutes,
        "bytes_per_min");
  print("jitter_lost_audio_ms_per_min",
        (sentSamples - static_cast<double>(figures.heardSamples)) * 1000 / kRate / minutes,
        "ms_per_min");
  print("jitter_silence_inserted_ms_per_min",
        static_cast<double>(figures.silentSamples) * 1000 / kRate / minutes, "ms_per_min");
}

// Arrival times (ms after the first send) of packets sent every 20 ms, never overtaking.
std::vector<long long> inOrder(std::vector<long long> arrivals) {
  for (size_t n = 1; n < arrivals.size(); ++n) arrivals[n] = std::max(arrivals[n], arrivals[n - 1]);
  return arrivals;
}

std::vector<long long> uniformJitter(int maxMs) {
  std::mt19937 random(11);
  std::vector<long long> arrivals(kPackets);
  for (int n = 0; n < kPackets; ++n) arrivals[n] = 20LL * n + random() % (maxMs + 1);
  return inOrder(arrivals);
}

// Mostly on time (0 to 5 ms late); one packet in a hundred stalls the link for 100 to 300 ms,
// and everything sent meanwhile arrives at once when it clears.
std::vector<long long> bursty() {
  std::mt19937 random(12);
  std::vector<long long> arrivals(kPackets);
  long long clearsAt = 0;
  for (int n = 0; n < kPackets; ++n) {
    const long long sent = 20LL * n;
    if (sent >= clearsAt && random() % 100 == 0) clearsAt = sent + 100 + random() % 201;
    arrivals[n] = std::max(sent + static_cast<long long>(random() % 6), clearsAt);
  }
  return inOrder(arrivals);
}

void readCost(int voices) {
  auto &registry = playback::rawPlayRegistry();
  registry.clear();
  for (int i = 0; i < voices; ++i) {
    registry.add(std::make_shared<playback::RawPlayVoice>(
        reinterpret_cast<FMOD_SOUND *>(uintptr_t{0x10000} + 64u * static_cast<unsigned>(i))));
  }
  FMOD_SOUND *last = reinterpret_cast<FMOD_SOUND *>(uintptr_t{0x10000} + 64u * (voices - 1u));
  auto voice = registry.find(last);
  playback::rawPlayBufferingPeriod.set(32768);  // 60000 bytes queued stay below the cap

  constexpr unsigned int kLength = 1280;  // a 40 ms read at 16000 Hz
  constexpr int kReadsPerFill = 45;       // 57600 bytes
  constexpr int kRounds = 4000;
  std::vector<unsigned char> fill(kLength * kReadsPerFill, 0x42), data(kLength);
  // Each round times its reads as one; the figure is the median round's cost per read.
  std::vector<double> perRead(kRounds);
  for (double &cost : perRead) {
    voice->append(fill.data(), static_cast<uint32_t>(fill.size()));
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kReadsPerFill; ++i) playback::rawPlayRead(last, data.data(), kLength);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - begin;
    cost = spent.count() / kReadsPerFill;  // and the ring is empty again
  }
  std::nth_element(perRead.begin(), perRead.begin() + kRounds / 2, perRead.end());
  std::printf("figure rawplay_read_us_%dvoices %.3f us\n", voices, perRead[kRounds / 2]);
}

}  // namespace

int main() {
  const std::pair<const char *, std::vector<long long>> patterns[] = {
      {"uniform0to60ms", uniformJitter(60)}, {"bursty", bursty()}};
  // 100 lets the reads raise the period to their own length (40 ms): the period never set.
  const long long periods[] = {100, 3200, 6400};
  for (const auto &[name, arrivals] : patterns) {
    for (long long period : periods) report(name, period, talk(arrivals, period));
  }
  sim::reset();
  for (int voices : {1, 16, 64}) readCost(voices);
  playback::rawPlayRegistry().clear();
  return 0;
}
