// Pushes, reads, releases, re-creations, registry emptying and period changes racing for a
// bounded time, built under the thread sanitizer (no report may appear) and the address
// sanitizer (no access outside a voice, none after one is freed, no voice leaked).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "raw_play_callbacks.h"
#include "voice_registry.h"

namespace {

using playback::RawPlayVoice;

constexpr int kSounds = 6;
constexpr auto kRunTime = std::chrono::milliseconds(1500);
constexpr unsigned char kPusherMarks[] = {0x11, 0x22};

FMOD_SOUND *soundAt(int i) { return reinterpret_cast<FMOD_SOUND *>(0x5000 + 64 * i); }

std::atomic<bool> running{true};
std::atomic<int> failures{0};
std::atomic<int> voicesMade{0};
std::atomic<int> readsServed{0};

void fail(const char *what) {
  if (failures.fetch_add(1) == 0) std::fprintf(stderr, "stress: %s\n", what);
}

// As FMOD_System_RAWPlayData does after copying out of Java: look up, then append.
void pusher(int id) {
  std::mt19937 random(static_cast<unsigned>(id + 1));
  std::vector<unsigned char> bytes(1024, kPusherMarks[id]);
  while (running.load()) {
    const auto voice = playback::rawPlayRegistry().find(soundAt(random() % kSounds));
    if (voice != nullptr) voice->append(bytes.data(), 2 * (1 + random() % 512));
  }
}

// FMOD's stream reader: the read callback for every sound in turn, at varied lengths, now and
// then one larger than the ring.
void reader() {
  std::mt19937 random(99);
  const unsigned int lengths[] = {640, 1280, 2048, 3840, 70000};
  std::vector<unsigned char> data(70000);
  while (running.load()) {
    const unsigned int length = lengths[random() % 5];
    const FMOD_RESULT result =
        playback::rawPlayRead(soundAt(random() % kSounds), data.data(), length);
    if (result == FMOD_OK) {
      readsServed.fetch_add(1);
      for (unsigned int i = 0; i < length; ++i) {
        const unsigned char byte = data[i];
        if (byte != 0 && byte != kPusherMarks[0] && byte != kPusherMarks[1]) {
          fail("a read returned bytes nobody pushed");
          break;
        }
      }
    } else if (result != FMOD_ERR_INTERNAL) {
      fail("the read callback returned something other than 0 or 28");
    }
  }
}

// The Java side creating and releasing voices, a new system emptying the registry, and the
// period setter. Keeps watch on every voice it made: none may outlive its last holder.
void lifecycle(std::vector<std::weak_ptr<RawPlayVoice>> &made) {
  std::mt19937 random(7);
  auto &registry = playback::rawPlayRegistry();
  while (running.load()) {
    const int sound = static_cast<int>(random() % kSounds);
    switch (random() % 8) {
      case 0:
        registry.clear();
        break;
      case 1:
        playback::rawPlayBufferingPeriod.set(static_cast<long long>(random() % 40000));
        break;
      default:
        if (!registry.remove(soundAt(sound))) {
          auto voice = std::make_shared<RawPlayVoice>(soundAt(sound));
          made.push_back(voice);
          voicesMade.fetch_add(1);
          registry.add(std::move(voice));
        }
    }
    std::erase_if(made, [](const auto &voice) { return voice.expired(); });
    // At most one voice per sound in the registry plus one held by each pusher and the reader.
    if (made.size() > kSounds + 3) fail("more voices alive than anything can hold");
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

}  // namespace

int main() {
  std::vector<std::weak_ptr<RawPlayVoice>> made;
  std::vector<std::thread> threads;
  threads.emplace_back(pusher, 0);
  threads.emplace_back(pusher, 1);
  threads.emplace_back(reader);
  threads.emplace_back(lifecycle, std::ref(made));
  std::this_thread::sleep_for(kRunTime);
  running.store(false);
  for (auto &thread : threads) thread.join();

  playback::rawPlayRegistry().clear();
  for (const auto &voice : made) {
    if (!voice.expired()) fail("a voice outlived the registry and every reader");
  }
  if (voicesMade.load() == 0 || readsServed.load() == 0) fail("the race never happened");
  std::printf("stress: %d voices made, %d reads served, %d failures\n", voicesMade.load(),
              readsServed.load(), failures.load());
  return failures.load() == 0 ? 0 : 1;
}
