#include "capture_state.h"

namespace capture {
namespace {
CaptureState state;
}  // namespace

CaptureState &captureState() { return state; }

void releaseChain() {
  state.chainReady = false;
  state.nearToAecResampler.reset();
  state.aecToOutputResampler.reset();
  state.directResampler.reset();
  state.canceller.release();
  state.gain.release();
}

}  // namespace capture
