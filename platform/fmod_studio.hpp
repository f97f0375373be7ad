// The FMOD Studio class API as the bridge writes it, as a header-only facade over Studio's C
// functions. Studio objects are opaque: a Studio::X * is the same address as the matching
// FMOD_STUDIO_X * handle, so each method casts `this` and calls the C function. The bridge
// therefore links FMOD by C names only, whichever compiler built FMOD.
#pragma once

#include "fmod_studio.h"

namespace FMOD::Studio {

// Facade classes are never instantiated; only pointers to them exist.
#define LYRE_STUDIO_OPAQUE(Class, CType) \
 public:                                 \
  Class() = delete;                      \
  Class(const Class &) = delete;         \
  ~Class() = delete;                     \
                                         \
 private:                                \
  CType *c() const { return reinterpret_cast<CType *>(const_cast<Class *>(this)); }

class System {
  LYRE_STUDIO_OPAQUE(System, FMOD_STUDIO_SYSTEM)

 public:
  static FMOD_RESULT create(System **system, unsigned int headerversion = FMOD_VERSION) {
    return FMOD_Studio_System_Create(reinterpret_cast<FMOD_STUDIO_SYSTEM **>(system),
                                     headerversion);
  }
  FMOD_RESULT initialize(int maxchannels, FMOD_STUDIO_INITFLAGS studioflags, FMOD_INITFLAGS flags,
                         void *extradriverdata) {
    return FMOD_Studio_System_Initialize(c(), maxchannels, studioflags, flags, extradriverdata);
  }
  FMOD_RESULT release() { return FMOD_Studio_System_Release(c()); }
  FMOD_RESULT update() { return FMOD_Studio_System_Update(c()); }
  FMOD_RESULT getCoreSystem(FMOD_SYSTEM **system) const {
    return FMOD_Studio_System_GetCoreSystem(c(), system);
  }
  FMOD_RESULT getBufferUsage(FMOD_STUDIO_BUFFER_USAGE *usage) const {
    return FMOD_Studio_System_GetBufferUsage(c(), usage);
  }
};

#undef LYRE_STUDIO_OPAQUE

}  // namespace FMOD::Studio

namespace Studio = FMOD::Studio;
