// The rates and block sizes the processing chain is built around, stated once.
#pragma once

namespace capture {

// The canceller, the gain control and the voice activity detector all run at 32000 Hz, the
// mixer's own rate, so the far end is never resampled.
constexpr int kCancellerRate = 32000;
// Near-end samples per canceller call: what the chain hands it at a time.
constexpr int kCancellerStep = 80;
// The canceller's frame, 10 ms, which it splits into two 16000 Hz bands of 160.
constexpr int kCancellerFrame = 320;
// The gain control's block at 32000 Hz.
constexpr int kGainBlock = 160;

}  // namespace capture
