// The simulated sound card's recording side: record drivers at chosen native rates, and a
// record device per driver that writes what the room's microphone hears into a looping
// user-created sound as simulated time advances (fmodsim/engine/room.h). FMOD's record
// functions, which start and stop it, are in core/record.cpp.
#pragma once

#include <string>

namespace sim {

struct Sound;
struct System;

// Adds a driver with that native rate and channel count; returns its id. A fresh simulation
// has one: "Simulated microphone", 48000 Hz, mono, id 0.
int addRecordDriver(const std::string &name, int rate, int channels);

// Moves a driver's record head (in samples of its sound); the device writes on from there.
// False for a driver that has never recorded.
bool setRecordPosition(int id, unsigned int position);

// How the record devices hand their samples over: in pieces of `milliseconds` (a fresh
// simulation: 1 ms), as a sound card delivers whole buffers. The record position moves a whole
// piece at a time, a piece after its first sample was heard.
void setRecordDelivery(int milliseconds);

// Writes everything the microphone hears, at the recording driver's rate, to a 16-bit mono
// WAV file (when the recording stops: another call, an empty path, or reset).
void recordMicrophone(const std::string &path);

// What the record functions (core/record.cpp) ask of the device, under the state lock.
struct RecordDriver {
  std::string name;
  int rate = 48000;
  int channels = 1;
};
int recordDriverCount();
const RecordDriver *recordDriver(int id);  // null for an id the device does not know

// Driver `id` records into `sound` from its first sample on, from now, as heard with `system`
// playing; a sound that does not loop fills once.
void startRecording(int id, System &system, Sound &sound, bool loop);
void stopRecording(int id);
bool isRecording(int id);
unsigned int recordPosition(int id);  // the record head, in samples of the sound

}  // namespace sim
