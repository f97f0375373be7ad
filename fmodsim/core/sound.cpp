// Sounds: creation from a WAV file or by the user (sample memory or a PCM read callback), and
// their sample data, length, format and defaults.
#include <algorithm>
#include <limits>

#include "access.h"
#include "core/core_objects.h"
#include "engine/stream.h"
#include "engine/wav.h"
#include "sim.h"

namespace sim {

int bytesPerSample(FMOD_SOUND_FORMAT format) {
  switch (format) {
    case FMOD_SOUND_FORMAT_PCM8:
      return 1;
    case FMOD_SOUND_FORMAT_PCM16:
      return 2;
    case FMOD_SOUND_FORMAT_PCM24:
      return 3;
    case FMOD_SOUND_FORMAT_PCM32:
    case FMOD_SOUND_FORMAT_PCMFLOAT:
      return 4;
    default:
      return 0;
  }
}

FMOD_MODE mergeMode(FMOD_MODE current, FMOD_MODE set) {
  constexpr FMOD_MODE kKinds[] = {
      FMOD_LOOP_OFF | FMOD_LOOP_NORMAL | FMOD_LOOP_BIDI, FMOD_2D | FMOD_3D,
      0x00100000 | 0x00200000 | FMOD_3D_LINEARSQUAREROLLOFF | 0x00800000 | 0x04000000};
  for (FMOD_MODE kind : kKinds) {
    if (set & kind) current &= ~kind;
  }
  return current | set;
}

int Sound::bytesPerFrame() const { return bytesPerSample(format) * channels; }

bool Sound::toFrames(unsigned int value, FMOD_TIMEUNIT unit, unsigned int &frames) const {
  switch (unit) {
    case FMOD_TIMEUNIT_MS: {
      // Hours of milliseconds are more frames than an unsigned int holds: such a time lies past
      // any sound's end, so it is held at the largest frame rather than wrapped to an early one.
      constexpr unsigned int kLast = std::numeric_limits<unsigned int>::max();
      const double exact = value * static_cast<double>(frequency) / 1000.0;
      frames = !(exact >= 0.0) ? 0 : exact < kLast ? static_cast<unsigned int>(exact) : kLast;
      return true;
    }
    case FMOD_TIMEUNIT_PCM:
      frames = value;
      return true;
    case FMOD_TIMEUNIT_PCMBYTES:
      frames = value / static_cast<unsigned int>(std::max(1, bytesPerFrame()));
      return true;
    default:
      return false;
  }
}

FMOD_RESULT Sound::loopFrames(unsigned int start, FMOD_TIMEUNIT startType, unsigned int end,
                              FMOD_TIMEUNIT endType, unsigned int &first,
                              unsigned int &last) const {
  unsigned int from = 0, to = 0;
  if (!toFrames(start, startType, from) || !toFrames(end, endType, to)) return FMOD_ERR_FORMAT;
  if (from > to || to >= lengthFrames) return FMOD_ERR_INVALID_PARAM;
  first = from;  // only a range that holds replaces the loop
  last = to;
  return FMOD_OK;
}

FMOD_RESULT Sound::answerLoop(unsigned int first, unsigned int last, unsigned int *start,
                              FMOD_TIMEUNIT startType, unsigned int *end,
                              FMOD_TIMEUNIT endType) const {
  unsigned int startValue = 0, endValue = 0;
  if (!fromFrames(first, startType, startValue) || !fromFrames(last, endType, endValue)) {
    return FMOD_ERR_FORMAT;
  }
  return answer(start, startValue, end, endValue);
}

bool Sound::fromFrames(unsigned int frames, FMOD_TIMEUNIT unit, unsigned int &value) const {
  switch (unit) {
    case FMOD_TIMEUNIT_MS:
      value = static_cast<unsigned int>(frames * 1000.0 / static_cast<double>(frequency));
      return true;
    case FMOD_TIMEUNIT_PCM:
      value = frames;
      return true;
    case FMOD_TIMEUNIT_PCMBYTES:
      value = frames * static_cast<unsigned int>(bytesPerFrame());
      return true;
    default:
      return false;
  }
}

namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::Sound, [] { return std::unique_ptr<Object>(new Sound); });
  setFactory(Kind::SyncPoint, [] { return std::unique_ptr<Object>(new SyncPoint); });
  return true;
}();

FMOD_RESULT createUserSound(Sound &sound, const FMOD_CREATESOUNDEXINFO &info) {
  const int sampleBytes = bytesPerSample(info.format);
  if (info.numchannels < 1 || info.numchannels > 32 || info.defaultfrequency <= 0 ||
      sampleBytes == 0 || info.length == 0) {
    return FMOD_ERR_INVALID_PARAM;
  }
  sound.format = info.format;
  sound.channels = info.numchannels;
  sound.frequency = static_cast<float>(info.defaultfrequency);
  sound.lengthFrames = info.length / static_cast<unsigned int>(sound.bytesPerFrame());
  sound.pcmRead = info.pcmreadcallback;
  sound.pcmSetPosition = info.pcmsetposcallback;
  sound.userData = info.userdata;
  sound.stream = (sound.mode & FMOD_CREATESTREAM) != 0 || sound.pcmRead != nullptr;
  // FMOD's default decode buffer is 400 ms.
  sound.decodeBufferFrames = info.decodebuffersize != 0
                                 ? info.decodebuffersize
                                 : static_cast<unsigned int>(info.defaultfrequency) * 2 / 5;
  if (!sound.stream) sound.samples.assign(info.length, 0);
  return FMOD_OK;
}

FMOD_RESULT createFileSound(Sound &sound, const char *path) {
  if (sound.mode & (FMOD_OPENMEMORY | FMOD_OPENRAW)) return FMOD_ERR_FORMAT;
  Wav wav;
  std::string error;
  if (!readWav(path, wav, &error)) {
    return error == "not found" ? FMOD_ERR_FILE_NOTFOUND : FMOD_ERR_FORMAT;
  }
  sound.name = path;
  sound.format = FMOD_SOUND_FORMAT_PCM16;
  sound.channels = wav.channels;
  sound.frequency = static_cast<float>(wav.rate);
  sound.lengthFrames = static_cast<unsigned int>(wav.samples.size() / wav.channels);
  sound.stream = (sound.mode & FMOD_CREATESTREAM) != 0;
  sound.decodeBufferFrames = static_cast<unsigned int>(wav.rate) * 2 / 5;
  const auto *bytes = reinterpret_cast<const unsigned char *>(wav.samples.data());
  sound.samples.assign(bytes, bytes + wav.samples.size() * 2);
  return FMOD_OK;
}

FMOD_RESULT createSound(System &owner, const char *nameOrData, FMOD_MODE mode,
                        FMOD_CREATESOUNDEXINFO *exinfo, FMOD_SOUND **sound) {
  if (!owner.initialized) return FMOD_ERR_UNINITIALIZED;
  if (sound == nullptr) return FMOD_ERR_INVALID_PARAM;
  *sound = nullptr;
  if (exinfo != nullptr && exinfo->cbsize != sizeof(FMOD_CREATESOUNDEXINFO)) {
    return FMOD_ERR_INVALID_PARAM;
  }
  auto made = std::make_unique<Sound>();
  made->system = &owner;
  made->mode = mode;
  FMOD_RESULT result;
  if (mode & FMOD_OPENUSER) {
    result = exinfo != nullptr ? createUserSound(*made, *exinfo) : FMOD_ERR_INVALID_PARAM;
  } else if (nameOrData == nullptr) {
    result = FMOD_ERR_INVALID_PARAM;
  } else {
    result = createFileSound(*made, nameOrData);
  }
  if (result != FMOD_OK) return result;
  countMemory(static_cast<long long>(made->samples.size()));
  masterSoundGroup(owner);  // made here, so that the mixer only ever reads it
  owner.sounds.push_back(made.get());
  *sound = static_cast<FMOD_SOUND *>(adopt(std::move(made)));
  return FMOD_OK;
}

}  // namespace
}  // namespace sim

using sim::Sound;
using sim::System;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateSound(FMOD_SYSTEM *system, const char *name_or_data,
                                           FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo,
                                           FMOD_SOUND **sound) {
  SIM_ENTER(system, name_or_data, mode, exinfo, sound);
  const FMOD_RESULT result = sim::with<System>(system, [&](System &owner) {
    return sim::createSound(owner, name_or_data, mode, exinfo, sound);
  });
  // As in FMOD, a stream's first read happens during its creation, without the state lock.
  if (result == FMOD_OK) {
    simLock.unlock();
    sim::primeStream(*sound);
  }
  return result;
}

FMOD_RESULT F_CALL FMOD_System_CreateStream(FMOD_SYSTEM *system, const char *name_or_data,
                                            FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo,
                                            FMOD_SOUND **sound) {
  SIM_ENTER(system, name_or_data, mode, exinfo, sound);
  const FMOD_RESULT result = sim::with<System>(system, [&](System &owner) {
    return sim::createSound(owner, name_or_data, mode | FMOD_CREATESTREAM, exinfo, sound);
  });
  if (result == FMOD_OK) {
    simLock.unlock();
    sim::primeStream(*sound);
  }
  return result;
}

FMOD_RESULT F_CALL FMOD_Sound_Release(FMOD_SOUND *sound) {
  SIM_ENTER(sound);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (System *owner = object.system) {
      // Channels playing the sound stop with it.
      auto playing = owner->channels;
      for (sim::Channel *channel : playing) {
        if (channel->sound == &object) sim::stopChannel(channel);
      }
      std::erase(owner->sounds, &object);
    }
    for (sim::SyncPoint *point : object.syncPoints) sim::retire(point);
    sim::countMemory(-static_cast<long long>(object.samples.size()));
    // The object stays until reset, but its sample data goes now, as FMOD's does: every reader
    // finds the sound under the state lock, which this call holds, and finds it dead from now
    // on.
    std::vector<unsigned char>().swap(object.samples);
    sim::retire(&object);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Lock(FMOD_SOUND *sound, unsigned int offset, unsigned int length,
                                   void **ptr1, void **ptr2, unsigned int *len1,
                                   unsigned int *len2) {
  SIM_ENTER(sound, offset, length, ptr1, ptr2, len1, len2);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (object.stream) return FMOD_ERR_BADCOMMAND;
    const size_t size = object.samples.size();
    if (ptr1 == nullptr || len1 == nullptr || length == 0 || offset >= size) {
      return FMOD_ERR_INVALID_PARAM;
    }
    const size_t wanted = std::min<size_t>(length, size);
    const size_t first = std::min(wanted, size - offset);
    *ptr1 = object.samples.data() + offset;
    *len1 = static_cast<unsigned int>(first);
    // A range that runs past the end wraps to the start of the sample data.
    const size_t second = ptr2 != nullptr && len2 != nullptr ? wanted - first : 0;
    if (ptr2 != nullptr) *ptr2 = second > 0 ? object.samples.data() : nullptr;
    if (len2 != nullptr) *len2 = static_cast<unsigned int>(second);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_Unlock(FMOD_SOUND *sound, void *ptr1, void *ptr2, unsigned int len1,
                                     unsigned int len2) {
  SIM_ENTER(sound, ptr1, ptr2, len1, len2);
  return sim::with<Sound>(sound, [&](Sound &object) {
    auto *begin = object.samples.data();
    auto *end = begin + object.samples.size();
    auto inside = [&](void *p, unsigned int n) {
      auto *bytes = static_cast<unsigned char *>(p);
      return bytes >= begin && bytes + n <= end;
    };
    if (ptr1 == nullptr || !inside(ptr1, len1) || (ptr2 != nullptr && !inside(ptr2, len2))) {
      return FMOD_ERR_INVALID_PARAM;
    }
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetLength(FMOD_SOUND *sound, unsigned int *length,
                                        FMOD_TIMEUNIT lengthtype) {
  SIM_ENTER(sound, length, lengthtype);
  return sim::with<Sound>(sound, [&](Sound &object) {
    if (length == nullptr) return FMOD_ERR_INVALID_PARAM;
    return object.fromFrames(object.lengthFrames, lengthtype, *length) ? FMOD_OK : FMOD_ERR_FORMAT;
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetFormat(FMOD_SOUND *sound, FMOD_SOUND_TYPE *type,
                                        FMOD_SOUND_FORMAT *format, int *channels, int *bits) {
  SIM_ENTER(sound, type, format, channels, bits);
  return sim::with<Sound>(sound, [&](Sound &object) {
    sim::answer(type, object.name.empty() ? FMOD_SOUND_TYPE_USER : FMOD_SOUND_TYPE_UNKNOWN, format,
                object.format, channels, object.channels, bits,
                8 * sim::bytesPerSample(object.format));
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetDefaults(FMOD_SOUND *sound, float *frequency, int *priority) {
  SIM_ENTER(sound, frequency, priority);
  return sim::with<Sound>(sound, [&](Sound &object) {
    sim::answer(frequency, object.frequency, priority, object.priority);
  });
}

FMOD_RESULT F_CALL FMOD_Sound_SetMode(FMOD_SOUND *sound, FMOD_MODE mode) {
  SIM_ENTER(sound, mode);
  return sim::with<Sound>(sound,
                          [&](Sound &object) { object.mode = sim::mergeMode(object.mode, mode); });
}

FMOD_RESULT F_CALL FMOD_Sound_GetMode(FMOD_SOUND *sound, FMOD_MODE *mode) {
  SIM_ENTER(sound, mode);
  return sim::with<Sound>(sound, [&](Sound &object) { return sim::answer(mode, object.mode); });
}

FMOD_RESULT F_CALL FMOD_Sound_SetLoopCount(FMOD_SOUND *sound, int loopcount) {
  SIM_ENTER(sound, loopcount);
  return sim::with<Sound>(sound, [&](Sound &object) {
    return sim::storeInRange(object.loopCount, loopcount, -1, std::numeric_limits<int>::max());
  });
}

FMOD_RESULT F_CALL FMOD_Sound_GetLoopCount(FMOD_SOUND *sound, int *loopcount) {
  SIM_ENTER(sound, loopcount);
  return sim::with<Sound>(sound,
                          [&](Sound &object) { return sim::answer(loopcount, object.loopCount); });
}

FMOD_RESULT F_CALL FMOD_Sound_SetUserData(FMOD_SOUND *sound, void *userdata) {
  SIM_ENTER(sound, userdata);
  return sim::with<Sound>(sound, [&](Sound &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_Sound_GetUserData(FMOD_SOUND *sound, void **userdata) {
  SIM_ENTER(sound, userdata);
  return sim::with<Sound>(sound,
                          [&](Sound &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
