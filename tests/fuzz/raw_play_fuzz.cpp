// The raw-play ring and its registry under sequences of pushes, reads (some larger than the
// ring), buffering-period changes, releases, registry emptying and reads that hold a voice
// across its release, decoded from the input. Each voice is checked against a model of what it
// queues: a read hands out exactly the bytes the model says (pushed bytes, or the silence an
// underrun queues), the indices stay inside the ring, and the bytes handed out from the ring
// never exceed those pushed plus the silence queued.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "raw_play_callbacks.h"
#include "raw_play_probe.h"
#include "voice_registry.h"

namespace {

using playback::RawPlayVoice;

constexpr int kSounds = 4;
FMOD_SOUND *soundOf(int index) {
  static char sounds[kSounds];  // FMOD's sounds stand for themselves only by address here
  return reinterpret_cast<FMOD_SOUND *>(&sounds[index]);
}

void fail(const char *what, unsigned long long a, unsigned long long b) {
  std::fprintf(stderr, "%s (%llu, %llu)\n", what, a, b);
  std::abort();
}

// A heap block of exactly `size` bytes, never null (nor are the buffers Java and FMOD hand
// over), so that any access past it is caught.
struct Block {
  Block(uint32_t count, unsigned char fill) : size(count), bytes(new unsigned char[count]) {
    std::memset(bytes.get(), fill, size);
  }
  unsigned char &operator[](uint32_t i) const { return bytes[i]; }
  uint32_t size;
  std::unique_ptr<unsigned char[]> bytes;
};

// What a voice has queued, oldest first, and what it has taken in and handed out.
struct Model {
  std::deque<unsigned char> queued;
  unsigned long long pushed = 0, silence = 0, handedOut = 0;
};

class Run {
 public:
  Run(const uint8_t *data, size_t size) : data_(data), size_(size) {}

  void go() {
    playback::rawPlayRegistry().clear();
    if (!playback::rawPlayBufferingPeriod.set(playback::BufferingPeriod::kMinimum)) {
      fail("the smallest period was refused", playback::BufferingPeriod::kMinimum, 0);
    }
    period_ = playback::BufferingPeriod::kMinimum;
    for (int steps = 0; at_ < size_ && steps < 256; ++steps) step();
    playback::rawPlayRegistry().clear();
    held_.reset();
  }

 private:
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint32_t word16() { return static_cast<uint32_t>(byte()) << 8 | byte(); }
  // A byte count: mostly well inside the ring (a 16-bit value shifted right), now and then
  // up to `rings` rings' worth.
  uint32_t count(uint32_t rings) {
    const uint32_t raw = word16();
    const uint8_t scale = byte();
    return (scale & 0x80) != 0 ? raw * (1 + scale % rings) : raw >> (scale & 15);
  }

  void step() {
    const uint8_t op = byte();
    const int sound = op >> 4 & (kSounds - 1);
    switch (op % 8) {
      case 0:
        create(sound);
        break;
      case 1:
        push(sound);
        break;
      case 2:
        readThroughCallback(sound);
        break;
      case 3:
        setPeriod();
        break;
      case 4:
        release(sound);
        break;
      case 5:
        playback::rawPlayRegistry().clear();
        registered_.clear();
        break;
      case 6:
        hold(sound);
        break;
      default:
        readHeld();
        break;
    }
    checkRegistry();
  }

  void create(int sound) {
    auto voice = std::make_shared<RawPlayVoice>(soundOf(sound));
    models_[voice.get()] = Model{};
    registered_.push_back({sound, voice.get()});
    playback::rawPlayRegistry().add(std::move(voice));
  }

  // Pushes bytes counted on from the voice's earlier pushes, so each is told apart; now and
  // then up to four rings' worth in one call.
  void push(int sound) {
    const auto voice = playback::rawPlayRegistry().find(soundOf(sound));
    const uint32_t count = this->count(4);
    if (voice == nullptr) return;
    Model &model = models_.at(voice.get());
    Block bytes(count, 0);
    for (uint32_t i = 0; i < count; ++i) {
      bytes[i] = static_cast<unsigned char>((model.pushed + i) * 131 >> 3);
    }
    voice->append(bytes.bytes.get(), count);
    // The ring keeps the last (queued + count) mod 65536 bytes of what it was given.
    model.queued.insert(model.queued.end(), bytes.bytes.get(), bytes.bytes.get() + count);
    const size_t keep = model.queued.size() % RawPlayVoice::kRingBytes;
    model.queued.erase(model.queued.begin(), model.queued.end() - static_cast<long>(keep));
    model.pushed += count;
    checkVoice(*voice);
  }

  uint32_t readLength() { return count(3); }

  void readThroughCallback(int sound) {
    const uint32_t length = readLength();
    Block data(length, 0xEE);
    playback::ReadOutcome outcome;
    const bool found = playback::readRawPlay(soundOf(sound), data.bytes.get(), length, &outcome);
    RawPlayVoice *voice = registeredVoice(sound);
    if (found != (voice != nullptr)) fail("a read found another voice", found, sound);
    if (voice == nullptr) {
      for (uint32_t i = 0; i < length; ++i) {
        if (data[i] != 0xEE) fail("a read without a voice wrote", length, 0);
      }
      return;
    }
    period_ = std::max(period_, length);  // every read raises the shared period
    expectRead(*voice, data, outcome);
  }

  void readHeld() {
    if (held_ == nullptr) return;
    const uint32_t length = readLength();
    Block data(length, 0xEE);
    const uint32_t period = playback::rawPlayBufferingPeriod.raiseTo(length);
    period_ = std::max(period_, length);
    if (period != period_) fail("raiseTo answered another period", period, period_);
    const playback::ReadOutcome outcome = held_->read(data.bytes.get(), length, period);
    expectRead(*held_, data, outcome);
  }

  // The jitter rule on the model: more than twice what is kept is cut back to it, less than
  // the read plays silence and queues `keep` bytes of it.
  void expectRead(const RawPlayVoice &voice, const Block &data,
                  const playback::ReadOutcome &outcome) {
    Model &model = models_.at(&voice);
    const uint32_t length = data.size;
    const uint32_t keep = std::min(std::max(period_, length), RawPlayVoice::kMaxQueuedBytes);
    const size_t queued = model.queued.size();
    uint32_t dropped = 0;
    if (queued > 2ull * keep) {
      dropped = static_cast<uint32_t>(queued - keep);
      model.queued.erase(model.queued.begin(), model.queued.begin() + dropped);
    }
    const bool underrun = dropped == 0 && queued < length;
    if (outcome.underrun != underrun) fail("underrun reported wrongly", outcome.underrun, queued);
    if (outcome.droppedBytes != dropped)
      fail("dropped bytes differ", outcome.droppedBytes, dropped);
    if (underrun) {
      for (uint32_t i = 0; i < length; ++i) {
        if (data[i] != 0) fail("an underrun played something", length, queued);
      }
      model.queued.assign(keep, 0);
      model.silence += keep;
    } else {
      for (uint32_t i = 0; i < length; ++i) {
        if (data[i] != model.queued[i]) fail("a read played other bytes", i, length);
      }
      model.queued.erase(model.queued.begin(), model.queued.begin() + length);
      model.handedOut += length;
    }
    if (model.handedOut > model.pushed + model.silence) {
      fail("handed out more than was pushed and queued as silence", model.handedOut,
           model.pushed + model.silence);
    }
    checkVoice(voice);
  }

  void setPeriod() {
    int64_t bytes = static_cast<int64_t>(word16()) - 1000;
    if ((byte() & 1) != 0) bytes *= 3;  // some beyond the largest period allowed
    const bool allowed = bytes >= playback::BufferingPeriod::kMinimum &&
                         bytes <= playback::BufferingPeriod::kMaximum;
    if (playback::rawPlayBufferingPeriod.set(bytes) != allowed) fail("period bounds", bytes, 0);
    if (allowed) period_ = static_cast<uint32_t>(bytes);
    if (playback::rawPlayBufferingPeriod.get() != period_) {
      fail("the period differs", playback::rawPlayBufferingPeriod.get(), period_);
    }
  }

  void release(int sound) {
    const bool removed = playback::rawPlayRegistry().remove(soundOf(sound));
    if (removed != (registeredVoice(sound) != nullptr)) fail("release", removed, sound);
    for (auto entry = registered_.begin(); entry != registered_.end(); ++entry) {
      if (entry->sound == sound) {
        registered_.erase(entry);
        break;
      }
    }
  }

  // A read in progress: the voice stays the holder's whatever the registry does meanwhile.
  void hold(int sound) { held_ = playback::rawPlayRegistry().find(soundOf(sound)); }

  RawPlayVoice *registeredVoice(int sound) const {
    for (const Entry &entry : registered_) {
      if (entry.sound == sound) return entry.voice;
    }
    return nullptr;
  }

  void checkVoice(const RawPlayVoice &voice) const {
    const auto at = playback::RawPlayVoiceProbe::indices(voice);
    if (at.read >= RawPlayVoice::kRingBytes || at.write >= RawPlayVoice::kRingBytes) {
      fail("an index left the ring", at.read, at.write);
    }
    const size_t expected = models_.at(&voice).queued.size();
    const uint32_t queued = playback::RawPlayVoiceProbe::queuedBytes(voice);
    if (queued != expected) fail("queued bytes differ", queued, expected);
  }

  void checkRegistry() const {
    if (playback::rawPlayRegistry().size() != registered_.size()) {
      fail("registry size", playback::rawPlayRegistry().size(), registered_.size());
    }
    for (int sound = 0; sound < kSounds; ++sound) {
      if (playback::rawPlayRegistry().find(soundOf(sound)).get() != registeredVoice(sound)) {
        fail("the registry finds another voice", static_cast<unsigned long long>(sound), 0);
      }
    }
  }

  struct Entry {
    int sound;
    RawPlayVoice *voice;
  };

  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
  uint32_t period_ = 0;
  std::vector<Entry> registered_;  // in creation order, as the registry holds them
  std::map<const RawPlayVoice *, Model> models_;
  std::shared_ptr<RawPlayVoice> held_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Run(data, size).go();
  return 0;
}
