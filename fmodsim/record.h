// The simulated sound card's recording side: record drivers at chosen native rates, and a
// record device per driver that writes what the room's microphone hears into a looping
// user-created sound as simulated time advances (fmodsim/room.h).
#pragma once

#include <string>

namespace sim {

// Adds a driver with that native rate and channel count; returns its id. A fresh simulation
// has one: "Simulated microphone", 48000 Hz, mono, id 0.
int addRecordDriver(const std::string &name, int rate, int channels);

// Moves a driver's record head (in samples of its sound); the device writes on from there.
// False for a driver that has never recorded.
bool setRecordPosition(int id, unsigned int position);

// Writes everything the microphone hears, at the recording driver's rate, to a 16-bit mono
// WAV file (when the recording stops: another call, an empty path, or reset).
void recordMicrophone(const std::string &path);

}  // namespace sim
