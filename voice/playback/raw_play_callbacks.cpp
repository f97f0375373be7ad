#include "raw_play_callbacks.h"

#include "voice_registry.h"

namespace playback {

BufferingPeriod rawPlayBufferingPeriod;

bool rawPlaySoundInfo(FMOD_SOUND_FORMAT format, uint32_t rate, FMOD_CREATESOUNDEXINFO &info) {
  if (format < FMOD_SOUND_FORMAT_PCM8 || format > FMOD_SOUND_FORMAT_PCM32) return false;
  const uint64_t bytesPerSample = static_cast<uint64_t>(format);  // PCM8 1 ... PCM32 4
  info = FMOD_CREATESOUNDEXINFO{};
  info.cbsize = sizeof info;
  info.numchannels = 1;
  info.defaultfrequency = static_cast<int>(rate);
  info.format = format;
  info.decodebuffersize = rate / 25;
  info.length = static_cast<unsigned int>(rate * bytesPerSample / 5);
  info.pcmreadcallback = rawPlayRead;
  info.pcmsetposcallback = rawPlaySetPosition;
  return true;
}

bool readRawPlay(FMOD_SOUND *sound, unsigned char *data, uint32_t length, ReadOutcome *outcome) {
  // Holding the voice keeps it alive through the read even if Java releases it meanwhile.
  const std::shared_ptr<RawPlayVoice> voice = rawPlayRegistry().find(sound);
  if (voice == nullptr) return false;
  const uint32_t period = rawPlayBufferingPeriod.raiseTo(length);
  const ReadOutcome done = voice->read(data, length, period);
  if (outcome != nullptr) *outcome = done;
  return true;
}

FMOD_RESULT F_CALL rawPlayRead(FMOD_SOUND *sound, void *data, unsigned int length) {
  return readRawPlay(sound, static_cast<unsigned char *>(data), length) ? FMOD_OK
                                                                        : FMOD_ERR_INTERNAL;
}

FMOD_RESULT F_CALL rawPlaySetPosition(FMOD_SOUND *, int, unsigned int, FMOD_TIMEUNIT) {
  return FMOD_OK;
}

}  // namespace playback
