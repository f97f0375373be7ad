// Streamed sounds (a PCM read callback or FMOD_CREATESTREAM) as the mixer sees them.
//
// A sound with a PCM read callback is read the way FMOD reads user-created streams: a decode
// buffer of its own, refilled by calling the callback for the sound's decode buffer size in
// bytes (decodebuffersize frames), up to two reads ahead of playback. The first read happens
// while FMOD_System_CreateSound creates the sound; later ones while a channel plays it, just
// before the mixer's tick in simulated time, on a stream thread of the simulation's own in
// real-time mode. Callbacks always run without the state lock. A read whose callback fails
// leaves its decode buffer silent, and the stream goes on.
#pragma once

#include <cstddef>
#include <vector>

#include "core/core_objects.h"

namespace sim {

// Up to `frames` frames of the channel's stream at the sound's own rate, as floats in -1..1
// interleaved in the sound's channel count. Returns how many were ready; fewer means nothing
// more is ready now (the mixer plays silence for the rest). Called by the mixer under the state
// lock: it never calls user code.
size_t pullStreamFrames(Channel &channel, float *out, size_t frames);

// The first read of a sound with a PCM read callback, made as FMOD makes it during creation.
// Call without the state lock; does nothing for other sounds.
void primeStream(FMOD_SOUND *sound);

// Keeps a copy of every byte the sound's read callback delivers from now on, up to `capacity`
// bytes not yet taken (reserved now, so the reads never allocate; bytes beyond it are counted
// and dropped), until reset or a call with capacity 0, which ends the tap. Returns false for an
// unknown sound.
bool tapStream(FMOD_SOUND *sound, size_t capacity);

// Takes what the tap of the sound has kept since the last call; `overflowed` receives how many
// bytes it had to drop since then.
std::vector<unsigned char> drainStreamTap(FMOD_SOUND *sound, size_t &overflowed);

}  // namespace sim
