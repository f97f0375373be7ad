#include "engine/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/pcm.h"
#include "engine/stream.h"
#include "engine/wav.h"
#include "sim.h"

namespace sim {

int mixChannels(const System &system) {
  if (system.speakerMode == FMOD_SPEAKERMODE_RAW) return std::max(1, system.numRawSpeakers);
  if (system.speakerMode == FMOD_SPEAKERMODE_DEFAULT) return 2;
  return speakerModeChannels(system.speakerMode);
}

uint64_t latencyFrames(const System &system) {
  return uint64_t{system.dspBufferLength} * static_cast<uint64_t>(system.dspNumBuffers);
}

uint64_t playedFrames(const System &system, long long nowMs) {
  const long long elapsed = std::max(0LL, nowMs - system.startedMs);
  return static_cast<uint64_t>(elapsed) * static_cast<uint64_t>(system.softwareRate) / 1000;
}

bool speakerFrames(const System &system, uint64_t first, size_t count, float *interleaved) {
  const size_t channels = static_cast<size_t>(mixChannels(system));
  if (system.speakerRing.empty() || first + count > system.mixedFrames ||
      system.mixedFrames - first > kSpeakerRingFrames) {
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t slot = static_cast<size_t>((first + i) % kSpeakerRingFrames);
    std::memcpy(interleaved + i * channels, &system.speakerRing[slot * channels],
                channels * sizeof(float));
  }
  return true;
}

namespace {

// The speaker recording (under the state lock).
std::string speakerPath;
Wav speakerWav;

void finishSpeakerRecording() {
  if (!speakerPath.empty()) writeWav(speakerPath, speakerWav);
  speakerPath.clear();
  speakerWav.samples.clear();
}

float sampleAt(const Sound &sound, size_t frame, int channel) {
  const size_t width = static_cast<size_t>(bytesPerSample(sound.format));
  return pcmSample(
      sound.format,
      sound.samples.data() + (frame * static_cast<size_t>(sound.channels) + channel) * width);
}

bool loops(const Channel &channel) {
  return (channel.mode & (FMOD_LOOP_NORMAL | FMOD_LOOP_BIDI)) != 0 && channel.loopCount != 0;
}

// Reads `frames` output frames of a sample sound into `out` (sound channels, interleaved) at
// the channel's playback rate; false when a sound that does not loop has ended.
bool readSample(Channel &channel, double step, size_t frames, float *out) {
  const Sound &sound = *channel.sound;
  const size_t length = sound.lengthFrames;
  const int channels = sound.channels;
  // A looping channel wraps from past its loop end back to its loop start.
  const double loopStart = channel.loopStart;
  const double loopEnd = std::min<double>(channel.loopEnd + 1.0, static_cast<double>(length));
  for (size_t i = 0; i < frames; ++i) {
    double position = channel.positionFrames;
    if (loops(channel) && position >= loopEnd && loopEnd > loopStart) {
      if (channel.loopCount > 0) --channel.loopCount;
      position = loopStart + std::fmod(position - loopStart, loopEnd - loopStart);
    }
    if (position >= static_cast<double>(length)) {
      std::fill(out + i * channels, out + frames * channels, 0.0f);
      return false;
    }
    const size_t at = static_cast<size_t>(position);
    const size_t next = at + 1 < static_cast<size_t>(loopEnd) || !loops(channel)
                            ? std::min(at + 1, length - 1)
                            : static_cast<size_t>(loopStart);
    const float fraction = static_cast<float>(position - static_cast<double>(at));
    for (int c = 0; c < channels; ++c) {
      const float a = sampleAt(sound, at, c);
      out[i * channels + c] = a + (sampleAt(sound, next, c) - a) * fraction;
    }
    channel.positionFrames = position + step;
  }
  return true;
}

// The same for a stream: frames are pulled as the read position needs them.
void readStream(Channel &channel, double step, size_t frames, float *out) {
  const int channels = channel.sound->channels;
  auto &pulled = channel.streamFrames;
  const size_t needed = static_cast<size_t>(channel.positionFrames + step * frames) + 2;
  const size_t have = pulled.size() / channels;
  if (needed > have) {
    pulled.resize(needed * channels);
    const size_t got = pullStreamFrames(channel, pulled.data() + have * channels, needed - have);
    // What the stream did not deliver in time plays as silence.
    std::fill(pulled.begin() + static_cast<std::ptrdiff_t>((have + got) * channels), pulled.end(),
              0.0f);
  }
  for (size_t i = 0; i < frames; ++i) {
    const size_t at = static_cast<size_t>(channel.positionFrames);
    const float fraction = static_cast<float>(channel.positionFrames - static_cast<double>(at));
    for (int c = 0; c < channels; ++c) {
      const float a = pulled[at * channels + c];
      out[i * channels + c] = a + (pulled[(at + 1) * channels + c] - a) * fraction;
    }
    channel.positionFrames += step;
  }
  const size_t consumed = static_cast<size_t>(channel.positionFrames);
  pulled.erase(pulled.begin(), pulled.begin() + static_cast<std::ptrdiff_t>(consumed * channels));
  channel.positionFrames -= static_cast<double>(consumed);
}

bool groupPaused(const Channel &channel) {
  for (const ChannelGroup *group = channel.group; group != nullptr; group = group->parent) {
    if (group->paused) return true;
  }
  return false;
}

// The channel's pitch through every group above it.
float pitchOf(const Channel &channel) {
  float pitch = channel.pitch;
  for (const ChannelGroup *group = channel.group; group != nullptr; group = group->parent) {
    pitch *= group->pitch;
  }
  return pitch;
}

// Adds a block of source frames to the mix. Mono goes to front left and right at -3 dB each,
// as FMOD pans it to the centre; other layouts map channel to channel.
void addToMix(const float *source, int sourceChannels, size_t frames, float gain, float *mix,
              int mixChannelsCount) {
  if (sourceChannels == 1) {
    const float side = gain * 0.70710678f;
    for (size_t i = 0; i < frames; ++i) {
      mix[i * mixChannelsCount] += source[i] * side;
      if (mixChannelsCount > 1) mix[i * mixChannelsCount + 1] += source[i] * side;
    }
    return;
  }
  const int shared = std::min(sourceChannels, mixChannelsCount);
  for (size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < shared; ++c) {
      mix[i * mixChannelsCount + c] += source[i * sourceChannels + c] * gain;
    }
  }
}

void renderBlock(System &system, std::unique_lock<std::mutex> &lock) {
  const size_t frames = system.dspBufferLength;
  const int channels = mixChannels(system);
  std::vector<float> mix(frames * channels, 0.0f), source, processed(frames * channels);

  const auto playing = system.channels;  // stopping a channel edits the list
  for (Channel *channel : playing) {
    if (!channel->alive.load() || channel->paused || groupPaused(*channel)) continue;
    const Sound &sound = *channel->sound;
    const double step =
        channel->frequency * pitchOf(*channel) / static_cast<double>(system.softwareRate);
    source.assign(frames * sound.channels, 0.0f);
    if (sound.stream) {
      readStream(*channel, step, frames, source.data());
    } else if (!readSample(*channel, step, frames, source.data())) {
      stopChannel(channel);
    }
    addToMix(source.data(), sound.channels, frames, audibility(*channel), mix.data(), channels);
  }

  // The master group's chain runs from its tail to its head, the head hearing the final mix.
  std::vector<Dsp *> chain;
  if (system.master != nullptr) chain = system.master->dsps;
  lock.unlock();
  for (auto unit = chain.rbegin(); unit != chain.rend(); ++unit) {
    Dsp &dsp = **unit;
    if (dsp.bypass || !dsp.active || dsp.description.read == nullptr) continue;
    int outChannels = channels;
    if (dsp.description.read(&dsp.state, mix.data(), processed.data(),
                             static_cast<unsigned int>(frames), channels,
                             &outChannels) == FMOD_OK) {
      mix.swap(processed);
    }
  }
  lock.lock();

  if (system.speakerRing.empty()) system.speakerRing.assign(kSpeakerRingFrames * channels, 0.0f);
  for (size_t i = 0; i < frames; ++i) {
    const size_t slot = static_cast<size_t>((system.mixedFrames + i) % kSpeakerRingFrames);
    std::memcpy(&system.speakerRing[slot * channels], &mix[i * channels], channels * sizeof(float));
  }
  system.mixedFrames += frames;

  if (!speakerPath.empty() && !systems().empty() && systems().front() == &system) {
    speakerWav.rate = system.softwareRate;
    speakerWav.channels = 2;
    for (size_t i = 0; i < frames; ++i) {
      for (int c = 0; c < 2; ++c) {
        const float value = c < channels ? mix[i * channels + c] : 0.0f;
        speakerWav.samples.push_back(
            static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)));
      }
    }
  }
}

// Renders every block that is due, so the mix stays one output latency ahead of the speakers.
void mixDue(long long nowMs) {
  std::unique_lock lock(stateMutex());
  const auto running = systems();
  for (System *system : running) {
    while (system->alive.load() && system->initialized && !system->mixerSuspended &&
           system->mixedFrames < playedFrames(*system, nowMs) + latencyFrames(*system)) {
      renderBlock(*system, lock);
    }
  }
}

std::thread mixerThread;
std::atomic<bool> mixerRunning{false};

[[maybe_unused]] const bool installed = [] {
  onAdvance(kMixerOrder, mixDue);
  onRealtime([](bool on) {
    if (on) {
      mixerRunning.store(true);
      mixerThread = std::thread([] {
        while (mixerRunning.load()) {
          mixDue(nowMs());
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      });
    } else if (mixerThread.joinable()) {
      mixerRunning.store(false);
      mixerThread.join();
    }
  });
  onReset([] {
    std::lock_guard lock(stateMutex());
    finishSpeakerRecording();
  });
  return true;
}();

}  // namespace

float audibility(const ChannelControl &control) {
  float gain = control.volume.load(std::memory_order_relaxed);
  if (control.paused || control.mute) return 0.0f;
  const ChannelGroup *group = nullptr;
  if (control.kind == Kind::Channel) {
    const auto &channel = static_cast<const Channel &>(control);
    if (channel.sound != nullptr) {
      if (const SoundGroup *sounds = soundGroupOf(*channel.sound)) gain *= sounds->volume;
    }
    group = channel.group;
  } else {
    group = static_cast<const ChannelGroup &>(control).parent;
  }
  for (; group != nullptr; group = group->parent) {
    if (group->paused || group->mute) return 0.0f;
    gain *= group->volume.load(std::memory_order_relaxed);
  }
  return gain;
}

void recordSpeakers(const std::string &path) {
  std::lock_guard lock(stateMutex());
  finishSpeakerRecording();
  speakerPath = path;
}

}  // namespace sim
