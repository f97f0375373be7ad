#include "voice_registry.h"

#include <algorithm>

namespace playback {

void VoiceRegistry::add(std::shared_ptr<RawPlayVoice> voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(std::move(voice));
}

std::shared_ptr<RawPlayVoice> VoiceRegistry::find(const FMOD_SOUND *sound) const {
  std::lock_guard lock(mutex_);
  for (const auto &voice : voices_) {
    if (voice->sound() == sound) return voice;
  }
  return nullptr;
}

bool VoiceRegistry::remove(const FMOD_SOUND *sound) {
  std::shared_ptr<RawPlayVoice> removed;  // let go of after unlocking
  {
    std::lock_guard lock(mutex_);
    auto entry = std::find_if(voices_.begin(), voices_.end(),
                              [sound](const auto &voice) { return voice->sound() == sound; });
    if (entry == voices_.end()) return false;
    removed = std::move(*entry);
    voices_.erase(entry);
  }
  return true;
}

void VoiceRegistry::clear() {
  std::vector<std::shared_ptr<RawPlayVoice>> removed;  // let go of after unlocking
  {
    std::lock_guard lock(mutex_);
    removed.swap(voices_);
  }
}

size_t VoiceRegistry::size() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

VoiceRegistry &rawPlayRegistry() {
  static VoiceRegistry registry;
  return registry;
}

}  // namespace playback
