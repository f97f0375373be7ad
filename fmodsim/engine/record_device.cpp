// Record drivers and the record device (engine/record.h).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "core/core_objects.h"
#include "engine/record.h"
#include "engine/room.h"
#include "engine/wav.h"
#include "sim.h"

namespace sim {
namespace {

struct Recording {
  bool active = false;
  System *system = nullptr;
  Sound *sound = nullptr;
  bool loop = false;
  unsigned int position = 0;  // the record head, in samples of the sound
  uint64_t nextFrame = 0;     // absolute microphone frame written next
  std::unique_ptr<Microphone> microphone;
};

// All under the state lock.
std::vector<RecordDriver> drivers;
std::vector<Recording> recordings;  // one per driver
std::string microphonePath;
Wav microphoneWav;
int microphoneDriver = -1;  // the driver the recording of the microphone follows
int deliveryMs = 1;         // the record devices' piece

void defaultDrivers() {
  drivers.assign(1, RecordDriver{"Simulated microphone", 48000, 1});
  recordings.clear();
  recordings.resize(drivers.size());
}

void finishMicrophoneRecording() {
  if (!microphonePath.empty()) writeWav(microphonePath, microphoneWav);
  microphonePath.clear();
  microphoneWav = Wav{};
  microphoneDriver = -1;
}

bool validDriver(int id) { return id >= 0 && static_cast<size_t>(id) < drivers.size(); }

// One microphone sample into the sound's format, on every channel of its frame.
void store(Sound &sound, unsigned int frame, float value) {
  const float clipped = std::clamp(value, -1.0f, 1.0f);
  const int width = bytesPerSample(sound.format);
  unsigned char *at = sound.samples.data() + static_cast<size_t>(frame) * sound.bytesPerFrame();
  for (int c = 0; c < sound.channels; ++c, at += width) {
    switch (sound.format) {
      case FMOD_SOUND_FORMAT_PCM8:
        at[0] = static_cast<unsigned char>(static_cast<signed char>(std::lround(clipped * 127.0f)));
        break;
      case FMOD_SOUND_FORMAT_PCM16: {
        const auto v = static_cast<int16_t>(std::lround(clipped * 32767.0f));
        at[0] = static_cast<unsigned char>(v);
        at[1] = static_cast<unsigned char>(v >> 8);
        break;
      }
      case FMOD_SOUND_FORMAT_PCM24: {
        const auto v = static_cast<int32_t>(std::lround(clipped * 8388607.0f));
        for (int b = 0; b < 3; ++b) at[b] = static_cast<unsigned char>(v >> (8 * b));
        break;
      }
      case FMOD_SOUND_FORMAT_PCM32: {
        const auto v =
            static_cast<int32_t>(std::lround(static_cast<double>(clipped) * 2147483647.0));
        std::memcpy(at, &v, 4);
        break;
      }
      case FMOD_SOUND_FORMAT_PCMFLOAT:
        std::memcpy(at, &clipped, 4);
        break;
      default:
        break;
    }
  }
}

// Writes every microphone frame that is due by `nowMs` into the recording drivers' sounds.
void recordDue(long long nowMs) {
  std::lock_guard lock(stateMutex());
  for (size_t id = 0; id < recordings.size(); ++id) {
    Recording &r = recordings[id];
    if (!r.active) continue;
    if (!r.sound->alive.load() || r.sound->lengthFrames == 0) {
      r.active = false;
      continue;
    }
    const int rate = drivers[id].rate;
    // Only whole pieces are handed over.
    const long long delivered = std::max(0LL, nowMs) / deliveryMs * deliveryMs;
    const uint64_t due = static_cast<uint64_t>(delivered) * static_cast<uint64_t>(rate) / 1000;
    const System *speakers = r.system->alive.load() && r.system->initialized ? r.system : nullptr;
    float heard[512];
    while (r.active && r.nextFrame < due) {
      const size_t count =
          static_cast<size_t>(std::min<uint64_t>(due - r.nextFrame, std::size(heard)));
      r.microphone->hear(speakers, r.nextFrame, count, heard);
      r.nextFrame += count;
      if (!microphonePath.empty() &&
          (microphoneDriver < 0 || microphoneDriver == static_cast<int>(id))) {
        microphoneDriver = static_cast<int>(id);
        microphoneWav.rate = rate;
        microphoneWav.channels = 1;
        for (size_t i = 0; i < count; ++i) {
          microphoneWav.samples.push_back(
              static_cast<int16_t>(std::lround(std::clamp(heard[i], -1.0f, 1.0f) * 32767.0f)));
        }
      }
      for (size_t i = 0; i < count && r.active; ++i) {
        store(*r.sound, r.position, heard[i]);
        if (++r.position == r.sound->lengthFrames) {
          if (r.loop) {
            r.position = 0;
          } else {
            r.active = false;  // a sound that does not loop fills once
          }
        }
      }
    }
  }
}

std::thread recordThread;
std::atomic<bool> recordRunning{false};

[[maybe_unused]] const bool installed = [] {
  defaultDrivers();
  onAdvance(kRecordOrder, recordDue);
  onRealtime([](bool on) {
    if (on) {
      recordRunning.store(true);
      recordThread = std::thread([] {
        while (recordRunning.load()) {
          recordDue(nowMs());
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      });
    } else if (recordThread.joinable()) {
      recordRunning.store(false);
      recordThread.join();
    }
  });
  onReset([] {
    std::lock_guard lock(stateMutex());
    finishMicrophoneRecording();
    defaultDrivers();
    deliveryMs = 1;
    resetRoom();
  });
  return true;
}();

}  // namespace

int addRecordDriver(const std::string &name, int rate, int channels) {
  std::lock_guard lock(stateMutex());
  drivers.push_back(RecordDriver{name, rate, channels});
  recordings.resize(drivers.size());
  return static_cast<int>(drivers.size() - 1);
}

bool setRecordPosition(int id, unsigned int position) {
  std::lock_guard lock(stateMutex());
  if (!validDriver(id) || recordings[static_cast<size_t>(id)].sound == nullptr) return false;
  Recording &r = recordings[static_cast<size_t>(id)];
  r.position = r.sound->lengthFrames > 0 ? position % r.sound->lengthFrames : 0;
  return true;
}

void setRecordDelivery(int milliseconds) {
  std::lock_guard lock(stateMutex());
  deliveryMs = std::max(milliseconds, 1);
}

void recordMicrophone(const std::string &path) {
  std::lock_guard lock(stateMutex());
  finishMicrophoneRecording();
  microphonePath = path;
}

int recordDriverCount() { return static_cast<int>(drivers.size()); }

const RecordDriver *recordDriver(int id) {
  return validDriver(id) ? &drivers[static_cast<size_t>(id)] : nullptr;
}

void startRecording(int id, System &system, Sound &sound, bool loop) {
  Recording &r = recordings[static_cast<size_t>(id)];
  const int rate = drivers[static_cast<size_t>(id)].rate;
  r.active = true;
  r.system = &system;
  r.sound = &sound;
  r.loop = loop;
  r.position = 0;
  r.nextFrame = static_cast<uint64_t>(nowMs()) * static_cast<uint64_t>(rate) / 1000;
  if (!r.microphone)
    r.microphone = std::make_unique<Microphone>(rate, 0x5EED + static_cast<uint32_t>(id));
}

void stopRecording(int id) { recordings[static_cast<size_t>(id)].active = false; }

bool isRecording(int id) { return recordings[static_cast<size_t>(id)].active; }

unsigned int recordPosition(int id) { return recordings[static_cast<size_t>(id)].position; }

}  // namespace sim
