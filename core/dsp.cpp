// DSP and DSPConnection natives: DSP units of FMOD's mixing graph and the connections between
// them. Every one is a single FMOD call; the five that fill a text buffer use the name output
// convention.
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "mechanical.h"

// The natives that make one FMOD call each, one row per native.
#include "dsp.def"
