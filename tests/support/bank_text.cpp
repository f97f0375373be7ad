#include "bank_text.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

FMOD_RESULT loadBankText(FMOD_STUDIO_SYSTEM *system, const std::string &text,
                         FMOD_STUDIO_BANK **bank) {
  char path[] = "/tmp/lyre-bank-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return FMOD_ERR_FILE_BAD;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  FMOD_STUDIO_BANK *loaded = nullptr;
  const FMOD_RESULT result =
      written ? FMOD_Studio_System_LoadBankFile(system, path, 0, &loaded) : FMOD_ERR_FILE_BAD;
  std::remove(path);
  if (bank != nullptr) *bank = loaded;
  return result;
}
