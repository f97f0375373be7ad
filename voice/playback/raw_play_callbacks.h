// What FMOD is given for a raw-play sound: its creation info and the two callbacks through
// which FMOD's stream reader drains the voice that feeds it.
#pragma once

#include <cstdint>

#include "fmod_common.h"
#include "raw_play_voice.h"

namespace playback {

// Set by FMOD_System_SetRawPlayBufferingPeriod, raised by every read; shared by all voices.
extern BufferingPeriod rawPlayBufferingPeriod;

// A mono stream of `format` (PCM8 to PCM32) at `rate` read through the raw-play callbacks:
// a 40 ms decode buffer and a 200 ms length. False for any other format.
bool rawPlaySoundInfo(FMOD_SOUND_FORMAT format, uint32_t rate, FMOD_CREATESOUNDEXINFO &info);

// The read callback's work: finds the voice that feeds `sound`, raises the shared period to
// `length` and reads. False (and `data` untouched) when no registered voice feeds `sound`,
// which is also what reads that arrive before creation has registered the voice find.
bool readRawPlay(FMOD_SOUND *sound, unsigned char *data, uint32_t length,
                 ReadOutcome *outcome = nullptr);

FMOD_RESULT F_CALL rawPlayRead(FMOD_SOUND *sound, void *data, unsigned int length);

// Seeking does not touch the ring: the voice plays what Java sends, whatever FMOD's position.
FMOD_RESULT F_CALL rawPlaySetPosition(FMOD_SOUND *sound, int subsound, unsigned int position,
                                      FMOD_TIMEUNIT postype);

}  // namespace playback
