// Reading streamed sounds. Until streams are read through their callbacks, a stream delivers
// nothing and plays as silence.
#include "stream.h"

namespace sim {

size_t pullStreamFrames(Channel &, float *, size_t) { return 0; }

}  // namespace sim
