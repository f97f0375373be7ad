#include "access.h"

#include <algorithm>
#include <cstring>

namespace sim {

FMOD_RESULT answerName(char *buffer, int length, const std::string &name) {
  if (buffer == nullptr || length <= 0) return FMOD_ERR_INVALID_PARAM;
  // Zeros pad the rest of the length told, so that a buffer shorter than its caller says shows
  // up under the sanitizers; past 64 KiB the padding would prove nothing more and a length near
  // 2 GiB would cost seconds and gigabytes.
  constexpr size_t kMostPadded = 64 * 1024;
  const size_t size = std::min(static_cast<size_t>(length), std::max(kMostPadded, name.size() + 1));
  std::strncpy(buffer, name.c_str(), size);
  buffer[size - 1] = '\0';
  return FMOD_OK;
}

}  // namespace sim
