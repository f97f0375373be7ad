// FMOD's field offsets in the structures the bridge fills or reads, for both word sizes of
// FMOD's Windows DLLs. The headers already check each structure's size; these catch what a
// size cannot, such as two fields of one type declared in the wrong order. Compiled into every
// build of the bridge, the two mingw-w64 builds included; the code has nothing to run.
#include <cstddef>

#include "fmod_common.h"
#include "fmod_studio_common.h"

namespace {

constexpr size_t forWordSize(size_t wide, size_t narrow) {
  return sizeof(void *) == 8 ? wide : narrow;
}

#define LYRE_OFFSET(type, field, wide, narrow) \
  static_assert(offsetof(type, field) == forWordSize(wide, narrow), #type "." #field)

LYRE_OFFSET(FMOD_ADVANCEDSETTINGS, cbSize, 0, 0);
LYRE_OFFSET(FMOD_ADVANCEDSETTINGS, maxVorbisCodecs, 16, 16);
LYRE_OFFSET(FMOD_ADVANCEDSETTINGS, ASIOChannelList, 40, 36);
LYRE_OFFSET(FMOD_ADVANCEDSETTINGS, vol0virtualvol, 56, 44);
LYRE_OFFSET(FMOD_ADVANCEDSETTINGS, profilePort, 64, 52);
LYRE_OFFSET(FMOD_ADVANCEDSETTINGS, maxConvolutionThreads, 92, 80);

LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, length, 4, 4);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, numchannels, 12, 12);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, defaultfrequency, 16, 16);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, format, 20, 20);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, decodebuffersize, 24, 24);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, inclusionlist, 40, 36);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, pcmreadcallback, 56, 44);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, pcmsetposcallback, 64, 48);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, userdata, 104, 68);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, fileuseropen, 120, 76);
LYRE_OFFSET(FMOD_CREATESOUNDEXINFO, fsbguid, 216, 140);

LYRE_OFFSET(FMOD_3D_ATTRIBUTES, velocity, 12, 12);
LYRE_OFFSET(FMOD_3D_ATTRIBUTES, up, 36, 36);
LYRE_OFFSET(FMOD_GUID, Data4, 8, 8);

LYRE_OFFSET(FMOD_STUDIO_BUFFER_USAGE, studiocommandqueue.peakusage, 4, 4);
LYRE_OFFSET(FMOD_STUDIO_BUFFER_USAGE, studiocommandqueue.stallcount, 12, 12);
LYRE_OFFSET(FMOD_STUDIO_PARAMETER_DESCRIPTION, id, 8, 4);
LYRE_OFFSET(FMOD_STUDIO_PARAMETER_DESCRIPTION, type, 28, 24);
LYRE_OFFSET(FMOD_STUDIO_PARAMETER_DESCRIPTION, flags, 32, 28);
LYRE_OFFSET(FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES, position, 8, 4);

#undef LYRE_OFFSET

}  // namespace
