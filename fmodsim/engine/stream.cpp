// Reading streamed sounds through their PCM read callbacks (see stream.h).
#include "engine/stream.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/pcm.h"
#include "sim.h"

namespace sim {
namespace {

// Streams refill just before the mixer pulls from them in the same millisecond.
constexpr int kStreamOrder = kMixerOrder - 10;

struct DecodeBuffer {
  FMOD_SOUND *handle = nullptr;
  FMOD_SOUND_PCMREAD_CALLBACK read = nullptr;
  FMOD_SOUND_FORMAT format = FMOD_SOUND_FORMAT_PCM16;
  size_t frameBytes = 0;
  size_t readBytes = 0;  // one callback's worth: the decode buffer size in bytes
  // Decoded bytes the mixer has not pulled yet, two reads' worth at most (under the lock).
  std::vector<unsigned char> ring;
  size_t head = 0;
  size_t filled = 0;
  // Where the callback writes, outside the lock; `reading` keeps a second reader out of it.
  std::vector<unsigned char> target;
  bool reading = false;

  size_t space() const { return ring.size() - filled; }
};

// One per streamed sound with a read callback, until its sound is released and no read is in
// progress (a reader that dropped the lock comes back to the same buffer), or reset.
std::map<const Sound *, std::unique_ptr<DecodeBuffer>> decodeBuffers;  // under the state lock

// What a test asked to see of a stream's reads (tapStream).
struct Tap {
  std::vector<unsigned char> bytes;  // capacity reserved when the tap is set
  size_t overflowed = 0;
};
std::map<const FMOD_SOUND *, Tap> taps;  // under the state lock

void keepInTap(const DecodeBuffer &buffer) {
  auto entry = taps.find(buffer.handle);
  if (entry == taps.end()) return;
  Tap &tap = entry->second;
  const size_t room = tap.bytes.capacity() - tap.bytes.size();
  const size_t kept = std::min(room, buffer.target.size());
  tap.bytes.insert(tap.bytes.end(), buffer.target.begin(), buffer.target.begin() + kept);
  tap.overflowed += buffer.target.size() - kept;
}

DecodeBuffer *bufferOf(const Sound &sound) {
  auto entry = decodeBuffers.find(&sound);
  return entry != decodeBuffers.end() ? entry->second.get() : nullptr;
}

DecodeBuffer &makeBuffer(const Sound &sound) {
  auto &slot = decodeBuffers[&sound];
  if (slot == nullptr) {
    slot = std::make_unique<DecodeBuffer>();
    slot->handle = handleOf<FMOD_SOUND>(&sound);
    slot->read = sound.pcmRead;
    slot->format = sound.format;
    slot->frameBytes = static_cast<size_t>(sound.bytesPerFrame());
    slot->readBytes = size_t{sound.decodeBufferFrames} * slot->frameBytes;
    slot->ring.assign(2 * slot->readBytes, 0);
    slot->target.assign(slot->readBytes, 0);
  }
  return *slot;
}

// Calls the sound's read callback for one decode buffer, without the state lock, and queues
// what it delivered. Needs the lock held, no read in progress and room for a whole read.
void readOnce(DecodeBuffer &buffer, std::unique_lock<std::mutex> &lock) {
  buffer.reading = true;
  lock.unlock();
  const FMOD_RESULT result =
      buffer.read(buffer.handle, buffer.target.data(), static_cast<unsigned int>(buffer.readBytes));
  if (result != FMOD_OK) std::memset(buffer.target.data(), 0, buffer.readBytes);
  lock.lock();
  keepInTap(buffer);
  size_t at = (buffer.head + buffer.filled) % buffer.ring.size();
  for (unsigned char byte : buffer.target) {
    buffer.ring[at] = byte;
    at = at + 1 == buffer.ring.size() ? 0 : at + 1;
  }
  buffer.filled += buffer.readBytes;
  buffer.reading = false;
}

bool readable(const DecodeBuffer &buffer) {
  return !buffer.reading && buffer.readBytes > 0 && buffer.space() >= buffer.readBytes;
}

// Tops up the decode buffer of every stream that a channel plays.
void refillPlayingStreams() {
  std::unique_lock lock(stateMutex());
  std::vector<const Sound *> playing;
  for (const System *system : systems()) {
    for (const Channel *channel : system->channels) {
      const Sound *sound = channel->sound;
      if (!channel->alive.load() || sound->pcmRead == nullptr) continue;
      if (std::find(playing.begin(), playing.end(), sound) == playing.end()) {
        playing.push_back(sound);
      }
    }
  }
  for (const Sound *sound : playing) {
    DecodeBuffer &buffer = makeBuffer(*sound);
    while (sound->alive.load() && readable(buffer)) readOnce(buffer, lock);
  }
  std::erase_if(decodeBuffers, [](const auto &entry) {
    return !entry.first->alive.load() && !entry.second->reading;
  });
}

std::thread streamThread;
std::atomic<bool> streamThreadRunning{false};

[[maybe_unused]] const bool installed = [] {
  onAdvance(kStreamOrder, [](long long) { refillPlayingStreams(); });
  onRealtime([](bool on) {
    if (on) {
      streamThreadRunning.store(true);
      streamThread = std::thread([] {
        while (streamThreadRunning.load()) {
          refillPlayingStreams();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      });
    } else if (streamThread.joinable()) {
      streamThreadRunning.store(false);
      streamThread.join();
    }
  });
  onReset([] {
    std::lock_guard lock(stateMutex());
    decodeBuffers.clear();
    taps.clear();
  });
  return true;
}();

}  // namespace

bool tapStream(FMOD_SOUND *handle, size_t capacity) {
  std::lock_guard lock(stateMutex());
  if (capacity == 0) {
    taps.erase(handle);
    return true;
  }
  if (find<Sound>(handle) == nullptr) return false;
  Tap &tap = taps[handle];
  tap.bytes.clear();
  tap.bytes.reserve(capacity);
  tap.overflowed = 0;
  return true;
}

std::vector<unsigned char> drainStreamTap(FMOD_SOUND *handle, size_t &overflowed) {
  std::lock_guard lock(stateMutex());
  overflowed = 0;
  auto entry = taps.find(handle);
  if (entry == taps.end()) return {};
  Tap &tap = entry->second;
  std::vector<unsigned char> taken(tap.bytes.begin(), tap.bytes.end());
  tap.bytes.clear();  // keeps the reserved capacity
  overflowed = tap.overflowed;
  tap.overflowed = 0;
  return taken;
}

size_t pullStreamFrames(Channel &channel, float *out, size_t frames) {
  DecodeBuffer *buffer = bufferOf(*channel.sound);
  if (buffer == nullptr || buffer->frameBytes == 0) return 0;
  const size_t ready = std::min(frames, buffer->filled / buffer->frameBytes);
  const size_t width = static_cast<size_t>(bytesPerSample(buffer->format));
  const size_t samples = ready * static_cast<size_t>(channel.sound->channels);
  for (size_t i = 0; i < samples; ++i) {
    out[i] = pcmSample(buffer->format, &buffer->ring[buffer->head]);
    buffer->head = (buffer->head + width) % buffer->ring.size();
  }
  buffer->filled -= ready * buffer->frameBytes;
  return ready;
}

void primeStream(FMOD_SOUND *handle) {
  std::unique_lock lock(stateMutex());
  const Sound *sound = find<Sound>(handle);
  if (sound == nullptr || sound->pcmRead == nullptr) return;
  DecodeBuffer &buffer = makeBuffer(*sound);
  if (readable(buffer)) readOnce(buffer, lock);
}

}  // namespace sim
