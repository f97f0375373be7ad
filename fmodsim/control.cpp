// Scripted answers, reset, simulated time and real-time mode.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <vector>

#include "objects.h"
#include "sim.h"

namespace sim {
namespace {

std::mutex state;

std::mutex scriptMutex;
std::map<std::string, FMOD_RESULT, std::less<>> scripted;  // under scriptMutex

Answers theAnswers;

// Hooks are installed while the libraries load and only read afterwards.
struct Hooks {
  std::vector<std::function<void()>> reset;
  std::vector<std::pair<int, Ticker>> tickers;
  std::vector<std::function<void(bool)>> realtime;
};
Hooks &hooks() {
  static Hooks instance;
  return instance;
}

std::atomic<long long> simulatedMs{0};
std::atomic<bool> realtimeOn{false};
std::atomic<double> speed{1.0};
// Real-time mode: simulated time runs on from where it stood, at `speed` times the wall clock.
std::mutex realtimeMutex;
std::chrono::steady_clock::time_point realtimeStart;  // under realtimeMutex

}  // namespace

std::atomic<size_t> scriptedCount{0};

std::mutex &stateMutex() { return state; }

void failNext(const std::string &function, int result) {
  std::lock_guard lock(scriptMutex);
  scripted[function] = static_cast<FMOD_RESULT>(result);
  scriptedCount.store(scripted.size(), std::memory_order_release);
}

FMOD_RESULT takeScripted(const char *function) {
  if (scriptedCount.load(std::memory_order_acquire) == 0) return FMOD_OK;
  std::lock_guard lock(scriptMutex);
  auto entry = scripted.find(std::string_view(function));
  if (entry == scripted.end()) return FMOD_OK;
  FMOD_RESULT result = entry->second;
  scripted.erase(entry);
  scriptedCount.store(scripted.size(), std::memory_order_release);
  return result;
}

Answers &answers() { return theAnswers; }

void onReset(std::function<void()> hook) { hooks().reset.push_back(std::move(hook)); }

void reset() {
  setRealtime(false);
  for (auto &hook : hooks().reset) hook();
  {
    std::lock_guard lock(state);
    destroyAllObjects();
  }
  clearTrace();
  tracing.store(true);
  {
    std::lock_guard lock(scriptMutex);
    scripted.clear();
    scriptedCount.store(0);
  }
  theAnswers.version.store(FMOD_VERSION);
  theAnswers.commandQueueStallCount.store(0);
  theAnswers.commandQueuePeakUsage.store(0);
  simulatedMs.store(0);
}

void onAdvance(int order, Ticker ticker) {
  auto &tickers = hooks().tickers;
  tickers.emplace_back(order, std::move(ticker));
  std::stable_sort(tickers.begin(), tickers.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
}

void advance(int milliseconds) {
  for (int i = 0; i < milliseconds; ++i) {
    const long long now = simulatedMs.fetch_add(1) + 1;
    for (auto &[order, ticker] : hooks().tickers) ticker(now);
  }
}

long long nowMs() {
  if (!realtimeOn.load()) return simulatedMs.load();
  std::lock_guard lock(realtimeMutex);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - realtimeStart;
  return simulatedMs.load() + static_cast<long long>(elapsed.count() * speed.load());
}

void onRealtime(std::function<void(bool)> hook) { hooks().realtime.push_back(std::move(hook)); }

void setRealtime(bool on, double newSpeed) {
  if (on == realtimeOn.load()) return;
  if (on) {
    // A program may end (System.exit, or main returning) while the modules' threads run. Their
    // std::thread objects must not be destroyed still joinable (that aborts the process), so
    // the threads are stopped and joined first: an exit handler registered after those objects
    // were built runs before their destructors.
    static const bool stopsAtExit = std::atexit([] { setRealtime(false); }) == 0;
    static_cast<void>(stopsAtExit);
    speed.store(newSpeed > 0 ? newSpeed : 1.0);
    std::lock_guard lock(realtimeMutex);
    realtimeStart = std::chrono::steady_clock::now();
    realtimeOn.store(true);
  } else {
    const long long now = nowMs();
    realtimeOn.store(false);
    simulatedMs.store(now);  // simulated time stays where the clock had got to
  }
  for (auto &hook : hooks().realtime) hook(on);
}

bool realtime() { return realtimeOn.load(); }
double realtimeSpeed() { return speed.load(); }

}  // namespace sim
