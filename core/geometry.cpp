// Geometry and Reverb3D natives: occlusion meshes and 3D reverb zones. Vectors, vertex arrays,
// reverb properties and saved geometry cross as addresses of the caller's native memory.
#include "fmod.h"
#include "fmod_quillonJNI.h"
#include "mechanical.h"

// The natives that make one FMOD call each, one row per native.
#include "geometry.def"
