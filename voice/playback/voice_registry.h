// The process-wide list of raw-play voices, in creation order, under a mutex of its own. The
// registry and a voice are never locked together: a lookup hands out shared ownership and
// unlocks before the caller takes the voice's lock. A voice therefore lives while the registry
// or any read or push in progress holds it, and goes when the last of them lets go.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "raw_play_voice.h"

namespace playback {

class VoiceRegistry {
 public:
  void add(std::shared_ptr<RawPlayVoice> voice);

  // The first voice, in creation order, that feeds `sound`; null when none does.
  std::shared_ptr<RawPlayVoice> find(const FMOD_SOUND *sound) const;

  // Removes the first voice that feeds `sound`; false when none does.
  bool remove(const FMOD_SOUND *sound);

  void clear();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<RawPlayVoice>> voices_;  // under mutex_
};

// The one registry the natives and FMOD's read callbacks share.
VoiceRegistry &rawPlayRegistry();

}  // namespace playback
