// The simulated FMOD Core objects. Fields hold what the API's setters store and its getters
// answer; FMOD's defaults are the initial values. All fields are guarded by the state lock
// (fmodsim/sim.h) unless a comment says otherwise.
//
// Objects made by a test through makeObject (Sim.createObject) belong to no system: their
// system, sound and group pointers stay null, and every function copes with that.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "fmod.h"
#include "objects.h"

namespace sim {

struct ChannelGroup;
struct Channel;
struct Geometry;
struct Dsp;
struct Sound;
struct SoundGroup;

// A plug-in the system was given: registered from a description, or loaded from a file.
struct Plugin {
  unsigned int handle = 0;
  FMOD_PLUGINTYPE type = FMOD_PLUGINTYPE_DSP;
  std::string name;
  unsigned int version = 0;
  FMOD_DSP_DESCRIPTION description{};  // DSP plug-ins: what CreateDSPByPlugin makes
};

struct Speaker {
  float x = 0.0f;
  float y = 0.0f;
  bool active = false;
};

struct Listener {
  FMOD_VECTOR position{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR velocity{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR forward{0.0f, 0.0f, 1.0f};
  FMOD_VECTOR up{0.0f, 1.0f, 0.0f};
};

struct FileSystem {
  FMOD_FILE_OPEN_CALLBACK open = nullptr;
  FMOD_FILE_CLOSE_CALLBACK close = nullptr;
  FMOD_FILE_READ_CALLBACK read = nullptr;
  FMOD_FILE_SEEK_CALLBACK seek = nullptr;
  FMOD_FILE_ASYNCREAD_CALLBACK asyncRead = nullptr;
  FMOD_FILE_ASYNCCANCEL_CALLBACK asyncCancel = nullptr;
  int blockAlign = 2048;
};

// A port a channel group's output is routed to.
struct Port {
  ChannelGroup *group = nullptr;
  FMOD_PORT_TYPE type = 0;
  FMOD_PORT_INDEX index = 0;
  bool passThru = false;
};

constexpr int kMaxListeners = 8;
constexpr int kReverbInstances = 4;
constexpr int kSpeakers = 12;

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

  // The mixer's timeline (fmodsim/engine/mixer.h): the speakers start when the system initialises.
  long long startedMs = 0;
  uint64_t mixedFrames = 0;
  std::vector<float> speakerRing;  // the latest frames of the final mix, interleaved

  // Mixer suspension: the mixer renders nothing meanwhile and picks up where it stopped.
  bool mixerSuspended = false;
  long long suspendedAtMs = 0;
  int dspLocks = 0;

  std::vector<Channel *> channelSlots;  // by channel index; a slot is reused once it ends
  std::vector<Sound *> sounds;          // live sounds, for the sound groups' counts
  SoundGroup *masterSoundGroup = nullptr;
  std::vector<Port> ports;

  FMOD_OUTPUTTYPE output = FMOD_OUTPUTTYPE_AUTODETECT;
  unsigned int outputPlugin = 0;
  int driver = 0;
  int softwareChannels = 64;
  unsigned int streamBufferSize = 16384;
  FMOD_TIMEUNIT streamBufferSizeType = 0x00000008;  // FMOD_TIMEUNIT_RAWBYTES
  Speaker speakers[kSpeakers];
  FMOD_SYSTEM_CALLBACK callback = nullptr;
  FMOD_SYSTEM_CALLBACK_TYPE callbackMask = 0;
  void *userData = nullptr;

  FileSystem fileSystem;
  FileSystem attachedFileSystem;
  std::string networkProxy;
  int networkTimeout = 5000;
  std::string pluginPath;
  std::list<Plugin> plugins;  // a list: FMOD hands out pointers to DSP descriptions in it
  unsigned int nextPluginHandle = 0;

  float dopplerScale = 1.0f;
  float distanceFactor = 1.0f;
  float rolloffScale = 1.0f;
  int numListeners = 1;
  Listener listeners[kMaxListeners];
  FMOD_3D_ROLLOFF_CALLBACK rolloffCallback = nullptr;
  FMOD_REVERB_PROPERTIES reverbs[kReverbInstances];
  float maxWorldSize = 1000.0f;
};

// Every initialised, live system, in the order they initialised (the ones the mixer runs).
const std::vector<System *> &systems();
void forgetSystem(System *system);  // released: no longer mixed, its handle dies

// Makes the system's master channel group; called when the system initialises.
void initializeCore(System *system);

// Output channels of a speaker mode (the mixer's interleaving).
int speakerModeChannels(FMOD_SPEAKERMODE mode);

struct SyncPoint : Object {
  static constexpr Kind kKind = Kind::SyncPoint;
  SyncPoint() : Object(kKind) {}

  Sound *sound = nullptr;
  std::string name;
  unsigned int offsetFrames = 0;
};

// A sound cone: full volume inside the inner angle, fading to outsideVolume at the outer one.
struct Cone {
  float inside = 360.0f;
  float outside = 360.0f;
  float outsideVolume = 1.0f;
};

// The distances over which a 3D sound (or a reverb zone) fades.
struct Distances {
  float min = 1.0f;
  float max = 10000.0f;
};

// A cone as FMOD accepts it: angles 0 <= inside <= outside <= 360, a volume of 0 to 1.
FMOD_RESULT setCone(Cone &cone, float inside, float outside, float outsideVolume);

// Distances as FMOD accepts them: 0 <= min <= max.
FMOD_RESULT setDistances(Distances &distances, float min, float max);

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

  unsigned int loopStart = 0;           // frames; the loop runs from loopStart to loopEnd inclusive
  unsigned int loopEnd = 0;             // 0 before the length is known: the last frame
  unsigned int readPosition = 0;        // bytes, for ReadData and SeekData
  SoundGroup *group = nullptr;          // null: the system's master sound group
  std::vector<SyncPoint *> syncPoints;  // by offset
  Distances distances;
  Cone cone;
  FMOD_VECTOR *rolloffPoints = nullptr;  // the caller's array, as FMOD keeps it
  int rolloffCount = 0;
  float musicSpeed = 1.0f;

  int bytesPerFrame() const;
  unsigned int lastLoopFrame() const {
    return loopEnd != 0 || lengthFrames == 0 ? loopEnd : lengthFrames - 1;
  }
  // Conversions between the sound's frames and a time unit (milliseconds at the sound's
  // default frequency, frames, or bytes of its format); false for another unit.
  bool toFrames(unsigned int value, FMOD_TIMEUNIT unit, unsigned int &frames) const;
  bool fromFrames(unsigned int frames, FMOD_TIMEUNIT unit, unsigned int &value) const;
  // Loop points given in time units stored as frames [first, last], which stay as they were
  // unless FMOD_OK: FMOD_ERR_FORMAT for a unit the sound cannot express, FMOD_ERR_INVALID_PARAM
  // for a range outside it.
  FMOD_RESULT loopFrames(unsigned int start, FMOD_TIMEUNIT startType, unsigned int end,
                         FMOD_TIMEUNIT endType, unsigned int &first, unsigned int &last) const;
  // Loop points [first, last] answered in time units.
  FMOD_RESULT answerLoop(unsigned int first, unsigned int last, unsigned int *start,
                         FMOD_TIMEUNIT startType, unsigned int *end, FMOD_TIMEUNIT endType) const;
};

// Counts sample memory the simulation holds for FMOD_Memory_GetStats (negative when freed).
void countMemory(long long bytes);

// A mode after `set` has been applied: a flag of a mutually exclusive kind (loop, 2D/3D,
// rolloff) replaces the others of its kind.
FMOD_MODE mergeMode(FMOD_MODE current, FMOD_MODE set);

// Bytes of one sample of a PCM format, 0 for anything else.
int bytesPerSample(FMOD_SOUND_FORMAT format);

struct SoundGroup : Object {
  static constexpr Kind kKind = Kind::SoundGroup;
  SoundGroup() : Object(kKind) {}

  System *system = nullptr;
  std::string name;
  int maxAudible = -1;
  FMOD_SOUNDGROUP_BEHAVIOR behavior = FMOD_SOUNDGROUP_BEHAVIOR_FAIL;
  float muteFadeSpeed = 0.0f;
  float volume = 1.0f;
  void *userData = nullptr;
};

// The system's master sound group, made on first use (a sound's creation at the latest).
SoundGroup *masterSoundGroup(System &system);
// The sound group a sound belongs to: the master group unless it was moved.
SoundGroup *soundGroupOf(const Sound &sound);

// A mix matrix as set: outChannels rows of inChannels levels.
struct MixMatrix {
  int outChannels = 0;
  int inChannels = 0;
  std::vector<float> levels;
};

// A mix matrix set from the caller's rows of `hop` floats (0: as many as there are input
// channels); a null matrix restores the default. FMOD_ERR_INVALID_PARAM for impossible sizes.
FMOD_RESULT setMixMatrix(MixMatrix &target, const float *matrix, int outchannels, int inchannels,
                         int hop);
// The matrix's sizes, and its levels in rows of `hop` floats when the caller gave storage.
FMOD_RESULT answerMixMatrix(const MixMatrix &source, float *matrix, int *outchannels,
                            int *inchannels, int hop);

struct FadePoint {
  unsigned long long clock;
  float volume;
};

// What channels and channel groups share (FMOD's ChannelControl).
struct ChannelControl : Object {
  using Object::Object;

  System *system = nullptr;
  // Written without the state lock by FMOD_Channel_SetVolume and FMOD_ChannelGroup_SetVolume,
  // read by the mixer under it; relaxed order suffices for one value that nothing else
  // depends on.
  std::atomic<float> volume{1.0f};
  float pitch = 1.0f;
  bool paused = false;
  bool mute = false;
  bool volumeRamp = true;
  float lowPassGain = 1.0f;
  FMOD_MODE mode = FMOD_DEFAULT;
  float reverbWet[kReverbInstances] = {1.0f, 1.0f, 1.0f, 1.0f};
  FMOD_CHANNELCONTROL_CALLBACK callback = nullptr;
  void *userData = nullptr;
  std::vector<Dsp *> dsps;            // the DSP chain, index 0 at its head
  std::vector<FadePoint> fadePoints;  // by clock
  unsigned long long delayStart = 0;
  unsigned long long delayEnd = 0;
  bool delayStopsChannels = true;
  MixMatrix mixMatrix;

  FMOD_VECTOR position{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR velocity{0.0f, 0.0f, 0.0f};
  Distances distances;
  Cone cone;
  FMOD_VECTOR coneOrientation{0.0f, 0.0f, 1.0f};
  FMOD_VECTOR *rolloffPoints = nullptr;  // the caller's array, as FMOD keeps it
  int rolloffCount = 0;
  float directOcclusion = 0.0f;
  float reverbOcclusion = 0.0f;
  float spread = 0.0f;
  float level3D = 1.0f;
  float dopplerLevel = 1.0f;
  bool customDistanceFilter = false;
  float distanceFilterLevel = 1.0f;
  float distanceFilterCenter = 1500.0f;
};

struct ChannelGroup : ChannelControl {
  static constexpr Kind kKind = Kind::ChannelGroup;
  ChannelGroup() : ChannelControl(kKind) {}

  std::string name;
  ChannelGroup *parent = nullptr;
  std::vector<ChannelGroup *> groups;  // children, in the order they were added
};

struct Channel : ChannelControl {
  static constexpr Kind kKind = Kind::Channel;
  Channel() : ChannelControl(kKind) {}

  Sound *sound = nullptr;
  ChannelGroup *group = nullptr;
  float frequency = 44100.0f;
  int loopCount = -1;
  int priority = 128;
  int index = -1;  // the channel's slot in its system
  unsigned int loopStart = 0;
  unsigned int loopEnd = 0;         // inclusive
  double positionFrames = 0.0;      // read position in the sound, in its own frames
  std::vector<float> streamFrames;  // pulled from a stream, not yet mixed (the mixer's own)
};

// Stops a channel: it leaves the system's playing list and its handle dies.
void stopChannel(Channel *channel);

struct DspConnection;

// The value of one parameter of a built-in DSP type, whichever its kind.
struct DspParameterValue {
  float number = 0.0f;
  int integer = 0;
  bool flag = false;
  std::vector<unsigned char> data;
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
  ChannelControl *owner = nullptr;  // the channel or group whose chain holds it

  FMOD_CHANNELMASK channelMask = 0;
  int numChannels = 0;  // 0: whatever its input has
  FMOD_SPEAKERMODE sourceSpeakerMode = FMOD_SPEAKERMODE_DEFAULT;
  float preWet = 1.0f;
  float postWet = 1.0f;
  float dry = 0.0f;
  bool meteringInput = false;
  bool meteringOutput = false;
  std::vector<DspConnection *> inputs;
  std::vector<DspConnection *> outputs;
  std::vector<DspParameterValue> parameterValues;  // built-in types (fmodsim/core/dsp_parameters.h)
};

struct DspConnection : Object {
  static constexpr Kind kKind = Kind::DspConnection;
  DspConnection() : Object(kKind) {}

  Dsp *input = nullptr;  // null for the connection between two channel groups
  Dsp *output = nullptr;
  FMOD_DSPCONNECTION_TYPE type = FMOD_DSPCONNECTION_TYPE_STANDARD;
  float mix = 1.0f;
  MixMatrix mixMatrix;
  void *userData = nullptr;
};

// A DSP of the system with FMOD's state and functions table set up (no description yet).
Dsp *makeDsp(System *system);

// Cuts a connection out of both DSPs' lists; its handle dies.
void disconnect(DspConnection *connection);

struct Polygon {
  float directOcclusion = 0.0f;
  float reverbOcclusion = 0.0f;
  bool doubleSided = false;
  std::vector<FMOD_VECTOR> vertices;
};

struct Geometry : Object {
  static constexpr Kind kKind = Kind::Geometry;
  Geometry() : Object(kKind) {}

  System *system = nullptr;
  int maxPolygons = 0;
  int maxVertices = 0;
  std::vector<Polygon> polygons;
  bool active = true;
  FMOD_VECTOR position{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR forward{0.0f, 0.0f, 1.0f};
  FMOD_VECTOR up{0.0f, 1.0f, 0.0f};
  FMOD_VECTOR scale{1.0f, 1.0f, 1.0f};
  void *userData = nullptr;

  int vertexCount() const;
};

struct Reverb3D : Object {
  static constexpr Kind kKind = Kind::Reverb3D;
  Reverb3D();

  System *system = nullptr;
  FMOD_VECTOR position{0.0f, 0.0f, 0.0f};
  Distances distances{1.0f, 20.0f};
  FMOD_REVERB_PROPERTIES properties;
  bool active = true;
  void *userData = nullptr;
};

// FMOD's "off" reverb, what reverb instances and zones start with.
extern const FMOD_REVERB_PROPERTIES kReverbOff;

}  // namespace sim
