// The software mixer. Each initialised system mixes in blocks of its DSP buffer length at its
// software format (rate and speaker mode): the playing channels are read (sample sounds from
// their memory, streams through fmodsim/engine/stream.h), resampled to the mixer rate, summed, and
// the master group's DSP chain runs over the result from its tail to its head (index 0), custom
// read callbacks included. The mix reaches the speakers dspNumBuffers blocks after it was
// rendered, as with FMOD's output buffering.
//
// In simulated time the mixer runs as the first ticker of every millisecond; in real-time mode
// on a mixer thread of its own. DSP read callbacks are called without the state lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/core_objects.h"

namespace sim {

// Frames of the speakers' ring: the latest mix is kept this long for whoever listens to it.
constexpr size_t kSpeakerRingFrames = size_t{1} << 16;

// Output channels the system mixes to.
int mixChannels(const System &system);

// Frames mixed but not yet played: the output latency.
uint64_t latencyFrames(const System &system);

// Frames that have reached the speakers by `nowMs` (since the system initialised).
uint64_t playedFrames(const System &system, long long nowMs);

// Copies `count` frames of the final mix starting at absolute frame `first`, interleaved in
// mixChannels(); false (and nothing copied) when any of them is not in the ring.
bool speakerFrames(const System &system, uint64_t first, size_t count, float *interleaved);

// What reaches the mix of a channel (its volume through every group above it, nothing while
// any of them is paused or muted) or of a group.
float audibility(const ChannelControl &control);

// Writes the front left and right of everything the speakers play to a 16-bit stereo WAV file
// (when the recording stops: another call, a null path, or reset).
void recordSpeakers(const std::string &path);

}  // namespace sim
