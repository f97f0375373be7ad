// The simulated FMOD Core objects. Fields hold what the API's setters store and its getters
// answer; FMOD's defaults are the initial values. All fields are guarded by the state lock
// (fmodsim/sim.h) unless a comment says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fmod.h"
#include "objects.h"

namespace sim {

struct ChannelGroup;
struct Channel;
struct Dsp;

struct System : Object {
  static constexpr Kind kKind = Kind::System;
  System();

  bool initialized = false;
  int softwareRate = 48000;
  FMOD_SPEAKERMODE speakerMode = FMOD_SPEAKERMODE_DEFAULT;
  int numRawSpeakers = 0;
  FMOD_ADVANCEDSETTINGS advanced{};
  unsigned int dspBufferLength = 1024;  // frames per mix block
  int dspNumBuffers = 4;                // blocks the mix runs ahead of the speakers
  ChannelGroup *master = nullptr;       // made when the system initialises
  std::vector<Channel *> channels;      // playing channels, in the order they started

  // The mixer's timeline (fmodsim/mixer.h): the speakers start when the system initialises.
  long long startedMs = 0;
  uint64_t mixedFrames = 0;
  std::vector<float> speakerRing;  // the latest frames of the final mix, interleaved
};

// Every initialised, live system, in the order they initialised (the ones the mixer runs).
const std::vector<System *> &systems();
void forgetSystem(System *system);  // released: no longer mixed, its handle dies

// Makes the system's master channel group; called when the system initialises.
void initializeCore(System *system);

// Output channels of a speaker mode (the mixer's interleaving).
int speakerModeChannels(FMOD_SPEAKERMODE mode);

struct Sound : Object {
  static constexpr Kind kKind = Kind::Sound;
  Sound() : Object(kKind) {}

  System *system = nullptr;
  std::string name;
  FMOD_MODE mode = FMOD_DEFAULT;
  FMOD_SOUND_FORMAT format = FMOD_SOUND_FORMAT_PCM16;
  int channels = 1;
  float frequency = 44100.0f;  // default playback rate
  int priority = 128;
  int loopCount = -1;
  unsigned int lengthFrames = 0;
  std::vector<unsigned char> samples;  // the whole sample data; streams keep none
  // A sound with a PCM read callback is streamed: playback reads it through the callback,
  // decodeBufferFrames at a time.
  bool stream = false;
  FMOD_SOUND_PCMREAD_CALLBACK pcmRead = nullptr;
  FMOD_SOUND_PCMSETPOS_CALLBACK pcmSetPosition = nullptr;
  unsigned int decodeBufferFrames = 0;
  void *userData = nullptr;

  int bytesPerFrame() const;
};

// Bytes of one sample of a PCM format, 0 for anything else.
int bytesPerSample(FMOD_SOUND_FORMAT format);

struct ChannelGroup : Object {
  static constexpr Kind kKind = Kind::ChannelGroup;
  ChannelGroup() : Object(kKind) {}

  System *system = nullptr;
  std::string name;
  ChannelGroup *parent = nullptr;
  std::vector<Dsp *> dsps;  // the group's DSP chain, index 0 at its head
  float volume = 1.0f;
  bool paused = false;
  bool mute = false;
};

struct Channel : Object {
  static constexpr Kind kKind = Kind::Channel;
  Channel() : Object(kKind) {}

  System *system = nullptr;
  Sound *sound = nullptr;
  ChannelGroup *group = nullptr;
  bool paused = false;
  float volume = 1.0f;
  float frequency = 44100.0f;
  int loopCount = -1;
  double positionFrames = 0.0;      // read position in the sound, in its own frames
  std::vector<float> streamFrames;  // pulled from a stream, not yet mixed (the mixer's own)
};

struct Dsp : Object {
  static constexpr Kind kKind = Kind::Dsp;
  Dsp() : Object(kKind) {}

  System *system = nullptr;
  FMOD_DSP_DESCRIPTION description{};
  FMOD_DSP_TYPE type = FMOD_DSP_TYPE_UNKNOWN;
  // What FMOD hands the DSP's callbacks: the state (its instance is the DSP's handle) and the
  // functions table the plug-in may call.
  FMOD_DSP_STATE state{};
  FMOD_DSP_STATE_FUNCTIONS functions{};
  bool bypass = false;
  bool active = false;
  void *userData = nullptr;
  ChannelGroup *owner = nullptr;  // the group whose chain holds it
};

// Stops a channel: it leaves the system's playing list and its handle dies.
void stopChannel(Channel *channel);

}  // namespace sim
