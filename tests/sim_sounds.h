// Sounds for tests of the simulated FMOD: user-made 16-bit mono sample data of one value.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fmod.h"

// A mono sound of `frames` frames at `rate` Hz holding `value` in every frame.
inline FMOD_SOUND *constantSound(FMOD_SYSTEM *system, int16_t value, unsigned int frames,
                                 FMOD_MODE mode, int rate) {
  FMOD_CREATESOUNDEXINFO info{};
  info.cbsize = sizeof info;
  info.numchannels = 1;
  info.defaultfrequency = rate;
  info.format = FMOD_SOUND_FORMAT_PCM16;
  info.length = frames * 2;
  FMOD_SOUND *sound = nullptr;
  EXPECT_EQ(FMOD_System_CreateSound(system, nullptr, FMOD_OPENUSER | mode, &info, &sound), FMOD_OK);
  void *data = nullptr, *wrapped = nullptr;
  unsigned int length = 0, wrappedLength = 0;
  EXPECT_EQ(FMOD_Sound_Lock(sound, 0, info.length, &data, &wrapped, &length, &wrappedLength),
            FMOD_OK);
  std::vector<int16_t> samples(length / 2, value);
  std::memcpy(data, samples.data(), length);
  return sound;
}
