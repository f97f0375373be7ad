// The simulated FMOD's shared machinery: entering an API function, scripted answers, the state
// lock, simulated time and the hooks that let each part of the simulation reset and run.
//
// Every simulated FMOD function starts with SIM_ENTER(its parameters...): the call is traced
// before anything else, a scripted failure returns at once without writing anything, and the
// simulation's state lock is then held for the rest of the function. Functions that only touch
// atomics may use SIM_ENTER_UNLOCKED instead.
//
// Rule for everything that calls back into the library (DSP read callbacks, PCM reads, Studio
// event callbacks): release the state lock first. A callback may call FMOD again, from its own
// thread or by waking another.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "fmod_common.h"
#include "trace.h"

namespace sim {

std::mutex &stateMutex();

// The next call of `function` returns `result` (written nothing); consumed by that call.
void failNext(const std::string &function, int result);
FMOD_RESULT takeScripted(const char *function);
// How many failures are scripted: lets unscripted calls skip takeScripted and its lock.
extern std::atomic<size_t> scriptedCount;
inline FMOD_RESULT scriptedResult(const char *function) {
  return scriptedCount.load(std::memory_order_acquire) == 0 ? FMOD_OK : takeScripted(function);
}

// Answers that tests can set; reset restores the defaults.
struct Answers {
  std::atomic<unsigned int> version{FMOD_VERSION};
  std::atomic<int> commandQueueStallCount{0};  // Studio's buffer usage
  std::atomic<int> commandQueuePeakUsage{0};
};
Answers &answers();

// A fresh simulation: reset hooks run (modules stop their threads and forget their state),
// every object is destroyed, the trace and scripted answers are cleared, answers restored.
void reset();
void onReset(std::function<void()> hook);

// Simulated time, in milliseconds since the last reset. advance() moves it one millisecond at
// a time and runs every ticker after each step, in ascending order (mixer, then record device,
// then Studio). In real-time mode the modules run their own threads instead.
using Ticker = std::function<void(long long nowMs)>;
enum TickerOrder { kMixerOrder = 100, kRecordOrder = 200, kStudioOrder = 300 };
void onAdvance(int order, Ticker ticker);
void advance(int milliseconds);
long long nowMs();

// Real-time mode: hooks start (true) or stop (false) the modules' own threads; `speed` > 1 runs
// faster than real time. nowMs() then follows the wall clock (times speed) from where
// simulated time stood.
void setRealtime(bool on, double speed = 1.0);
bool realtime();
double realtimeSpeed();
void onRealtime(std::function<void(bool on)> hook);

}  // namespace sim

#define SIM_TRACE_AND_SCRIPT(...)                                                        \
  if (sim::tracing.load(std::memory_order_relaxed)) {                                    \
    sim::recordCall(__func__, __VA_ARGS__);                                              \
  }                                                                                      \
  if (FMOD_RESULT simScripted = sim::scriptedResult(__func__); simScripted != FMOD_OK) { \
    return simScripted;                                                                  \
  }

#define SIM_ENTER(...)              \
  SIM_TRACE_AND_SCRIPT(__VA_ARGS__) \
  std::unique_lock<std::mutex> simLock(sim::stateMutex())

#define SIM_ENTER_UNLOCKED(...) SIM_TRACE_AND_SCRIPT(__VA_ARGS__) static_cast<void>(0)
