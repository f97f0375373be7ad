// What a raw-play voice's ring holds between an append and a read: its indices and the bytes
// queued. The library never asks; the tests and the fuzzer check the ring's rules with it.
#pragma once

#include <cstdint>
#include <mutex>

#include "raw_play_voice.h"

namespace playback {

struct RawPlayVoiceProbe {
  struct Indices {
    uint32_t read;
    uint32_t write;
  };

  static Indices indices(const RawPlayVoice &voice) {
    std::lock_guard lock(voice.mutex_);
    return {voice.readIndex_, voice.writeIndex_};
  }

  static uint32_t queuedBytes(const RawPlayVoice &voice) {
    const Indices at = indices(voice);
    return (at.write - at.read) & RawPlayVoice::kIndexMask;
  }
};

}  // namespace playback
