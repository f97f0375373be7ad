// Name outputs: the buffer the bridge hands FMOD in place of a Java String, with the length it
// is told (negative, 0, 1 and large), and the simulated FMOD's writer of names into a caller's
// buffer, fed names of any length. Nothing may be written beyond the length told, a buffer told
// a positive length is always terminated, and the bridge's buffer holds whatever that writer
// may write.
//
// Input: a 4-byte little-endian told length, one byte of choices (a null String, a huge
// length), then the name's bytes.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "access.h"
#include "jni_conventions.h"

namespace {

// The lengths told: any negative one, 0 to 4096, or 64 KiB (a writer fills all it is told, so
// larger ones cost only time in the allocation and the fill).
constexpr int32_t kSmallLengths = 4096;
constexpr int32_t kHugeLength = 1 << 16;
constexpr size_t kCanary = 16;
constexpr unsigned char kCanaryByte = 0xA5;

void fail(const char *what, long long length) {
  std::fprintf(stderr, "%s (told length %lld)\n", what, length);
  std::abort();
}

int32_t toldLength(const uint8_t *bytes, bool huge) {
  if (huge) return kHugeLength;
  uint32_t raw = 0;
  for (int i = 3; i >= 0; --i) raw = raw << 8 | bytes[i];
  const auto length = static_cast<int32_t>(raw);
  return length > kSmallLengths ? length % (kSmallLengths + 1) : length;
}

// The writer, into a buffer of exactly the told length followed by canary bytes.
void checkWriter(const std::string &name, int32_t length) {
  const size_t told = length > 0 ? static_cast<size_t>(length) : 0;
  std::vector<char> buffer(told + kCanary, static_cast<char>(kCanaryByte));
  const FMOD_RESULT result = sim::answerName(buffer.data(), length, name);
  for (size_t i = told; i < buffer.size(); ++i) {
    if (static_cast<unsigned char>(buffer[i]) != kCanaryByte) fail("wrote past its length", length);
  }
  if (length <= 0) {
    if (result == FMOD_OK) fail("accepted a length below 1", length);
    return;
  }
  if (result != FMOD_OK) fail("refused a usable buffer", length);
  // The name's text up to its first zero byte, cut to leave room for the terminator.
  const size_t text = std::min(std::strlen(name.c_str()), told - 1);
  if (std::memcmp(buffer.data(), name.data(), text) != 0) fail("wrote another name", length);
  if (std::memchr(buffer.data(), '\0', told) != buffer.data() + text) fail("unterminated", length);
  if (sim::answerName(nullptr, length, name) == FMOD_OK) fail("accepted a null buffer", length);
}

// The bridge's buffer for a non-null String: at least max(length, 1) writable bytes, zeroed.
void checkBridgeBuffer(const std::string &name, int32_t length, bool nullString) {
  static char javaString;  // stands for a jstring: the converter only tells null from not
  const jstring string = nullString ? nullptr : reinterpret_cast<jstring>(&javaString);
  bridge::NameOutput output(nullptr, string, length);
  if (output.length() != length) fail("told FMOD another length", length);
  if (nullString) {
    if (output.buffer() != nullptr || !output.ok()) fail("a buffer for a null String", length);
    return;
  }
  if (!output.ok() || output.buffer() == nullptr) fail("no buffer", length);
  const size_t size = length > 0 ? static_cast<size_t>(length) : 1;
  if (__asan_region_is_poisoned(output.buffer(), size) != nullptr) fail("buffer too short", length);
  for (size_t i = 0; i < size; ++i) {
    if (output.buffer()[i] != '\0') fail("buffer not cleared", length);
  }
  // What FMOD does with it; a write beyond an allocated buffer is the address sanitizer's.
  sim::answerName(output.buffer(), output.length(), name);
}

void checkDspName(bool nullString) {
  static char javaString;
  bridge::DspNameOutput output(nullptr,
                               nullString ? nullptr : reinterpret_cast<jstring>(&javaString));
  if (nullString != (output.buffer() == nullptr)) fail("DSP name buffer for the wrong String", 32);
  if (!nullString && __asan_region_is_poisoned(output.buffer(), 32) != nullptr) {
    fail("DSP name buffer shorter than 32 bytes", 32);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 5) return 0;
  const bool nullString = (data[4] & 1) != 0;
  const int32_t length = toldLength(data, (data[4] & 6) == 6);
  const std::string name(reinterpret_cast<const char *>(data + 5), size - 5);
  checkWriter(name, length);
  checkBridgeBuffer(name, length, nullString);
  checkDspName(nullString);
  return 0;
}
