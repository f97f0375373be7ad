// The capture read geometry: chunk geometries for any pair of rates, then a record sound made
// and read step by step while a scripted sound card moves the record position (in steps, in
// jumps that wrap, far enough ahead to overrun, or outside the sound) and fails calls on
// demand. A step reads only inside the record sound and never wraps a chunk around it, keeps
// its read position on a chunk boundary inside the sound, and delivers exactly the geometry's
// output count. With equal rates and no canceller the delivered samples are the recorded ones,
// in order.
//
// The FMOD calls the capture core makes are this file's own (the sound card), and the
// canceller passes the near end through: what is fuzzed is the geometry, not WebRTC's
// canceller. WebRTC's gain control and voice activity detector run for real.
//
// Input: a byte of choices (canceller, sample format), the driver's and the output rate (a
// byte picking a common rate, or 0xFF and 4 raw bytes), then operations.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "capture_state.h"
#include "capture_step.h"
#include "chunk_geometry.h"
#include "echo_canceller.h"
#include "far_end.h"
#include "core/global_systems.h"
#include "record_chain.h"
#include "resampler.h"

namespace {

constexpr int kCommonRates[] = {8000,  11025, 16000, 22050, 24000, 32000, 44000,
                                44100, 48000, 88200, 96000, 12000, 0,     -48000};

// The largest record sound the sound card makes: one second at 4 MHz in 32-bit samples.
constexpr unsigned int kLargestSound = 16u << 20;

void fail(const char *what, long long a = 0, long long b = 0) {
  std::fprintf(stderr, "%s (%lld, %lld)\n", what, a, b);
  std::abort();
}

// The sound card: one record driver and the record sound made for it.
struct SoundCard {
  int driverRate = 0;
  std::vector<unsigned char> sound;  // the record sound's bytes
  unsigned int lengthSamples = 0;
  unsigned int position = 0;    // record position, in samples
  bool positionsInside = true;  // every position given lay inside the sound
  // The next call of one of the step's FMOD functions fails with this result.
  enum Call { none, getRecordPosition, lock, unlock } failing = none;
  FMOD_RESULT failure = FMOD_OK;
  bool failed = false;  // the failure was handed out
  // The lock handed out and not yet unlocked.
  void *locked1 = nullptr, *locked2 = nullptr;
  unsigned int lockedOffset = 0, lockedBytes1 = 0, lockedBytes2 = 0;
  bool lockOut = false;
  bool wrapped = false;  // a lock ran past the end of the sound

  bool fails(Call call) {
    if (failing != call) return false;
    failing = none;
    failed = true;
    return true;
  }
};
SoundCard *card = nullptr;

FMOD_SYSTEM *systemHandle() {
  static char system;
  return reinterpret_cast<FMOD_SYSTEM *>(&system);
}
FMOD_SOUND *soundHandle() { return reinterpret_cast<FMOD_SOUND *>(card); }

}  // namespace

FMOD_RESULT F_CALL FMOD_System_GetRecordDriverInfo(FMOD_SYSTEM *system, int id, char *, int,
                                                   FMOD_GUID *, int *systemrate, FMOD_SPEAKERMODE *,
                                                   int *speakermodechannels, FMOD_DRIVER_STATE *) {
  if (system != systemHandle() || id != 0) return FMOD_ERR_INVALID_PARAM;
  if (systemrate != nullptr) *systemrate = card->driverRate;
  if (speakermodechannels != nullptr) *speakermodechannels = 1;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_CreateSound(FMOD_SYSTEM *system, const char *, FMOD_MODE,
                                           FMOD_CREATESOUNDEXINFO *info, FMOD_SOUND **sound) {
  if (system != systemHandle() || info == nullptr || info->numchannels != 1) {
    return FMOD_ERR_INVALID_PARAM;
  }
  const int bytesPerSample = static_cast<int>(info->format);
  if (info->length == 0 || bytesPerSample < 1 || bytesPerSample > 4) return FMOD_ERR_FORMAT;
  if (info->length > kLargestSound) return FMOD_ERR_MEMORY;  // a sound card has its limits too
  card->sound.resize(info->length);
  // Sample i of the sound holds i modulo 2^15, as 16-bit little-endian.
  for (size_t i = 0; i + 1 < card->sound.size(); i += 2) {
    const auto value = static_cast<uint16_t>(i / 2 & 0x7FFF);
    card->sound[i] = static_cast<unsigned char>(value & 0xFF);
    card->sound[i + 1] = static_cast<unsigned char>(value >> 8);
  }
  card->lengthSamples = info->length / static_cast<unsigned int>(bytesPerSample);
  *sound = soundHandle();
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Sound_GetLength(FMOD_SOUND *sound, unsigned int *length,
                                        FMOD_TIMEUNIT lengthtype) {
  if (sound != soundHandle() || lengthtype != FMOD_TIMEUNIT_PCM) return FMOD_ERR_INVALID_PARAM;
  *length = card->lengthSamples;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_GetRecordPosition(FMOD_SYSTEM *system, int id,
                                                 unsigned int *position) {
  if (system != systemHandle() || id != 0) fail("asked another driver's position", id);
  if (card->fails(SoundCard::getRecordPosition)) return card->failure;
  *position = card->position;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_System_GetDSPBufferSize(FMOD_SYSTEM *system, unsigned int *bufferlength,
                                                int *numbuffers) {
  if (system != systemHandle()) fail("asked another system's buffering");
  *bufferlength = 1024;
  *numbuffers = 4;
  return FMOD_OK;
}

// As FMOD locks a sound: from an offset inside it, wrapping to its start for the rest.
FMOD_RESULT F_CALL FMOD_Sound_Lock(FMOD_SOUND *sound, unsigned int offset, unsigned int length,
                                   void **ptr1, void **ptr2, unsigned int *len1,
                                   unsigned int *len2) {
  if (sound != soundHandle()) fail("locked another sound");
  if (card->lockOut) fail("locked twice");
  if (card->fails(SoundCard::lock)) return card->failure;
  const auto size = static_cast<unsigned int>(card->sound.size());
  if (offset >= size || length == 0) return FMOD_ERR_INVALID_PARAM;
  const unsigned int first = std::min(length, size - offset);
  const unsigned int second = std::min(length - first, offset);
  card->wrapped = card->wrapped || second > 0;
  *ptr1 = card->sound.data() + offset;
  *len1 = first;
  *ptr2 = second > 0 ? card->sound.data() : nullptr;
  *len2 = second;
  card->lockedOffset = offset;
  card->locked1 = *ptr1;
  card->locked2 = *ptr2;
  card->lockedBytes1 = first;
  card->lockedBytes2 = second;
  card->lockOut = true;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Sound_Unlock(FMOD_SOUND *sound, void *ptr1, void *ptr2, unsigned int len1,
                                     unsigned int len2) {
  if (sound != soundHandle() || !card->lockOut || ptr1 != card->locked1 || ptr2 != card->locked2 ||
      len1 != card->lockedBytes1 || len2 != card->lockedBytes2) {
    fail("unlocked what was not locked");
  }
  card->lockOut = false;
  if (card->fails(SoundCard::unlock)) return card->failure;
  return FMOD_OK;
}

// The canceller, passed through, and its far end left out: the step's 80-sample cadence and
// buffers are what is checked.
namespace capture {
bool echoCancellerEnabled = true;
FarEndRing &farEndRing() {
  static FarEndRing ring;
  return ring;
}
void FarEndAlignment::start(uint64_t, unsigned int, int, int) {}
void FarEndAlignment::beginChunk(unsigned int, unsigned int, uint64_t) {}
void FarEndAlignment::observeNear(const float *, int) {}
int EchoCanceller::init(int, const CancellerSetup &) {
  ready_ = true;
  return 0;
}
int EchoCanceller::process(const float *nearEnd, float *out, int n) {
  if (!ready_) return -1;
  if (n != 80) fail("the canceller was given another step", n);
  std::memcpy(out, nearEnd, sizeof(float) * static_cast<size_t>(n));
  return 0;
}
void EchoCanceller::release() { ready_ = false; }
int AEC_init(int sampleRate, const CancellerSetup &setup) {
  return captureState().canceller.init(sampleRate, setup);
}
}  // namespace capture

namespace {

class Reader {
 public:
  Reader(const uint8_t *data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint32_t word(int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
    return value;
  }
  int rate() {
    const uint8_t pick = byte();
    if (pick != 0xFF) return kCommonRates[pick % std::size(kCommonRates)];
    return static_cast<int>(word(4));
  }

 private:
  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
};

// What a geometry promises the step that uses it.
void checkGeometry(int nativeRate, int outputRate, bool canceller) {
  using capture::FixedRatioResampler;
  const capture::ChunkGeometry g = capture::chunkGeometry(nativeRate, outputRate, canceller);
  if (g.outputCount == 0) {
    const int blamed = g.outputRateUnsupported ? outputRate : nativeRate;
    if (g.unsupportedRate != blamed) fail("blamed another rate", g.unsupportedRate, blamed);
    return;
  }
  if (g.unsupportedRate != 0 || g.chunkBytes <= 0 || g.chunkBytes % 2 != 0 || g.inputCount <= 0 ||
      2 * g.inputCount > g.chunkBytes) {
    fail("an inconsistent chunk", g.chunkBytes, g.inputCount);
  }
  if (nativeRate % (g.chunkBytes / 2) != 0) fail("chunks do not tile the sound", nativeRate);
  const int targetRate = canceller ? 32000 : outputRate;
  const auto first = FixedRatioResampler::create(g.resampleRate, targetRate);
  if (!first || first->outputLength(static_cast<size_t>(g.inputCount)) !=
                    static_cast<size_t>(g.targetCount)) {
    fail("the first resampler makes another count", g.resampleRate, g.targetCount);
  }
  if (g.targetCount > g.chunkCapacity) fail("work buffers too small", g.targetCount);
  if (!canceller) {
    if (g.outputCount != g.targetCount) fail("a direct chain changed the count");
    return;
  }
  if (g.targetCount % 160 != 0) fail("no whole gain-control blocks", g.targetCount);
  const auto second = FixedRatioResampler::create(32000, outputRate);
  if (!second || second->outputLength(static_cast<size_t>(g.targetCount)) !=
                     static_cast<size_t>(g.outputCount)) {
    fail("the output resampler makes another count", outputRate, g.outputCount);
  }
}

class Run {
 public:
  Run(const uint8_t *data, size_t size) : in_(data, size) {}

  void go() {
    const uint8_t choices = in_.byte();
    const bool canceller = (choices & 1) != 0;
    const int format = 1 + (choices >> 1 & 3);
    card_.driverRate = in_.rate();
    const int outputRate = in_.rate();
    checkGeometry(card_.driverRate, outputRate, true);
    checkGeometry(card_.driverRate, outputRate, false);

    card = &card_;
    bridge::globalSystem = systemHandle();
    capture::echoCancellerEnabled = canceller;
    capture::CreationFailure failure;
    FMOD_SOUND *sound = capture::createRecordSound(0, 0, format, outputRate, failure);
    const capture::ChunkGeometry &g = capture::captureState().geometry;
    if (sound == nullptr) {
      if (capture::chunkGeometry(card_.driverRate, outputRate, canceller).outputCount != 0 &&
          failure.exceptionClass == nullptr) {
        fail("creation failed without a reason", card_.driverRate, outputRate);
      }
    } else {
      capture::captureState().recordDriverId = 0;  // as FMOD_System_RecordStart leaves it
      // Samples come out in recording order only where nothing changes their rate.
      inOrder_ = !canceller && card_.driverRate == outputRate && g.inputCount == g.chunkBytes / 2;
      for (int steps = 0; !in_.empty() && steps < 200; ++steps) operate(format);
    }
    capture::releaseChain();
    card = nullptr;
  }

 private:
  void operate(int format) {
    const unsigned int length = card_.lengthSamples;
    switch (in_.byte() % 5) {
      case 0:  // recording goes on
        card_.position = (card_.position + in_.word(2)) % length;
        break;
      case 1:  // a jump anywhere in the sound: it may leave the reader far behind
        card_.position = in_.word(4) % length;
        break;
      case 2:  // a position FMOD would not give
        card_.position = length + in_.word(2);
        card_.positionsInside = false;
        break;
      case 3: {  // the next call fails
        card_.failing = static_cast<SoundCard::Call>(1 + in_.byte() % 3);
        card_.failure = static_cast<FMOD_RESULT>(1 + in_.byte() % 80);
        break;
      }
      default:
        step(format);
        break;
    }
  }

  void step(int format) {
    capture::CaptureState &s = capture::captureState();
    const capture::ChunkGeometry &g = s.geometry;
    const unsigned int readBefore = s.recordReadPos;
    card_.failed = false;
    card_.wrapped = false;
    capture::CapturedChunk chunk;
    const int result = capture::captureStep(soundHandle(), chunk);
    if (card_.lockOut) fail("a lock left open");
    if (card_.failed && result != card_.failure) fail("a failure was lost", result, card_.failure);
    const bool inside = card_.positionsInside && format == FMOD_SOUND_FORMAT_PCM16;
    if (inside) {
      const unsigned int chunkSamples = static_cast<unsigned int>(g.chunkBytes / 2);
      if (card_.wrapped) fail("a chunk wrapped around the record sound", readBefore);
      if (s.recordReadPos >= s.recordLength || s.recordReadPos % chunkSamples != 0) {
        fail("the read position left the chunk grid", s.recordReadPos, s.recordLength);
      }
    }
    if (result != capture::kStepDone) {
      // Only the catch-up after an overrun moves the read position without reading: to a
      // multiple of chunkBytes samples (two chunks) at or before the record position.
      const unsigned int caughtUp =
          card_.position - card_.position % static_cast<unsigned int>(g.chunkBytes);
      if (result == capture::kStepUnderrun && s.recordReadPos != readBefore &&
          s.recordReadPos != caughtUp) {
        fail("an underrun moved the read position", readBefore, s.recordReadPos);
      }
      return;
    }
    if (chunk.samples != s.output.data() || chunk.count != static_cast<size_t>(g.outputCount) ||
        chunk.count > s.output.size()) {
      fail("delivered another count", static_cast<long long>(chunk.count), g.outputCount);
    }
    if (chunk.level < 0 || chunk.level > 10) fail("level out of range", chunk.level);
    if (chunk.voiceActivity < -1 || chunk.voiceActivity > 1) {
      fail("voice activity", chunk.voiceActivity);
    }
    // The read position moves on by one chunk from where the step locked the sound.
    const unsigned int next =
        (card_.lockedOffset / 2 + static_cast<unsigned int>(g.chunkBytes) / 2) % s.recordLength;
    if (inside && s.recordReadPos != next) fail("the read position moved otherwise", next);
    if (inOrder_ && inside) {
      // The recorded samples from where the step locked the sound, whether it went on from
      // the last chunk or caught up after an overrun.
      const unsigned int start = card_.lockedOffset / 2;
      for (size_t i = 0; i < chunk.count; ++i) {
        if (chunk.samples[i] != static_cast<int16_t>((start + i) & 0x7FFF)) {
          fail("samples out of recording order", start, static_cast<long long>(i));
        }
      }
    }
  }

  Reader in_;
  SoundCard card_;
  bool inOrder_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Run(data, size).go();
  return 0;
}
