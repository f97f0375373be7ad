// FMOD's own debug output goes wherever the Java side sends it; the library adds nothing.
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "mechanical.h"

MECHANICAL(FMOD_Debug_Initialize, FMOD_1Debug_1Initialize, V4, V4, V8, S)
