#include "studio/studio_thread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

#include "sim.h"

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

struct Pending {
  FMOD_STUDIO_EVENT_CALLBACK callback;  // null: only the retirement
  FMOD_STUDIO_EVENT_CALLBACK_TYPE type;
  EventInstance *instance;  // objects stay in memory until reset, which empties the queue first
  FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES marker;
  bool retire;
};

// What the Studio thread shares with the API. It is never destroyed: the thread may still be
// running when the process exits, and must not find its queue or locks gone.
struct Shared {
  std::mutex queueMutex;
  std::condition_variable queueChanged;
  std::deque<Pending> queue;  // under queueMutex
  bool delivering = false;    // under queueMutex: a popped item is being delivered
  bool stopping = false;      // under queueMutex: the Studio thread is asked to end

  // Starting and ending the thread are serialised by threadMutex, which is never taken while
  // the state lock is held: the thread's deliveries take the state lock.
  std::mutex threadMutex;
  std::thread thread;  // under threadMutex
};
Shared &shared = *new Shared;

std::atomic<StudioCallbackThread> callbackThread{StudioCallbackThread::kStudio};
StudioThreadHooks hooks;  // set before the attached mode is chosen, read by the thread

std::atomic<long long> delivered{0};
std::atomic<long long> failures{0};
std::atomic<long long> callNanos{0};

// Runs the end hook when the thread exits. It is built before the thread's first callback, so
// it is destroyed after every thread-local object that the callbacks built (C++ destroys them
// in reverse order of construction): the hook sees what the other handlers left behind.
struct ThreadEndHook {
  void (*end)() = nullptr;
  ~ThreadEndHook() {
    if (end != nullptr) end();
  }
};
thread_local ThreadEndHook threadEndHook;

bool threadDelivers() { return callbackThread.load() != StudioCallbackThread::kUpdate; }

void deliver(const Pending &item) {
  if (item.callback != nullptr) {
    FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES marker = item.marker;
    void *parameters = item.type == FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER ? &marker : nullptr;
    callNanos.store(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
            .count(),
        std::memory_order_relaxed);
    FMOD_RESULT result =
        item.callback(item.type, handleOf<FMOD_STUDIO_EVENTINSTANCE>(item.instance), parameters);
    delivered.fetch_add(1, std::memory_order_relaxed);
    if (result != FMOD_OK) failures.fetch_add(1, std::memory_order_relaxed);
  }
  if (item.retire) {
    std::lock_guard lock(stateMutex());
    retire(item.instance);
  }
}

// Pops and delivers one item; false when there is none, or when another thread is delivering
// (several threads updating at once, or a mode change): as in FMOD, callbacks come one at a
// time and in order, so none of an instance's callbacks overlaps or follows its destroyed
// callback and its retirement. Called with the queue lock held, which it releases around the
// delivery (callbacks call FMOD again).
bool deliverOne(std::unique_lock<std::mutex> &lock) {
  if (shared.queue.empty() || shared.delivering) return false;
  Pending item = shared.queue.front();
  shared.queue.pop_front();
  shared.delivering = true;
  lock.unlock();
  deliver(item);
  lock.lock();
  shared.delivering = false;
  shared.queueChanged.notify_all();
  return true;
}

void runStudioThread(bool attach) {
  if (attach && hooks.start != nullptr) {
    threadEndHook.end = hooks.end;
    hooks.start();
  }
  auto nextTick = Clock::now();
  std::unique_lock lock(shared.queueMutex);
  for (;;) {
    if (threadDelivers() && deliverOne(lock)) continue;
    if (shared.stopping) break;
    if (!realtime()) {
      shared.queueChanged.wait(lock);
      nextTick = Clock::now();
      continue;
    }
    const auto now = Clock::now();
    if (now < nextTick) {
      shared.queueChanged.wait_until(lock, nextTick);
      continue;
    }
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(1.0 / realtimeSpeed()));
    // A thread that fell far behind (a debugger, an overloaded machine) does not race to
    // catch up: time resumes from now.
    if (now - nextTick > 100 * step) nextTick = now;
    nextTick += step;
    lock.unlock();
    {
      std::lock_guard state(stateMutex());
      studioTick();
    }
    lock.lock();
  }
}

void startLocked() {  // thread lock held
  if (shared.thread.joinable()) return;
  const bool attach = callbackThread.load() == StudioCallbackThread::kAttached;
  shared.thread = std::thread(runStudioThread, attach);
}

void endLocked(bool discardQueue) {  // thread lock held
  {
    std::lock_guard lock(shared.queueMutex);
    if (discardQueue) shared.queue.clear();
    shared.stopping = true;
    shared.queueChanged.notify_all();
  }
  if (shared.thread.joinable()) shared.thread.join();
  std::lock_guard lock(shared.queueMutex);
  shared.stopping = false;
}

[[maybe_unused]] const bool installed = [] {
  onRealtime([](bool on) {
    std::lock_guard thread(shared.threadMutex);
    if (on) {
      startLocked();
    } else {
      std::lock_guard lock(shared.queueMutex);
      shared.queueChanged.notify_all();  // back to waiting for callbacks only
    }
  });
  onReset([] {
    std::lock_guard thread(shared.threadMutex);
    endLocked(true);
    callbackThread.store(StudioCallbackThread::kStudio);
    delivered.store(0);
    failures.store(0);
    callNanos.store(0);
  });
  return true;
}();

}  // namespace

void setStudioCallbackThread(StudioCallbackThread where) {
  std::lock_guard thread(shared.threadMutex);
  endLocked(false);
  callbackThread.store(where);
  if (realtime()) startLocked();
}

void setStudioThreadHooks(StudioThreadHooks newHooks) {
  std::lock_guard thread(shared.threadMutex);
  hooks = newHooks;
}

void queueEventCallback(EventInstance &instance, FMOD_STUDIO_EVENT_CALLBACK_TYPE type,
                        const TimelineMarker *marker) {
  if (instance.callback == nullptr || (instance.callbackMask & type) == 0) return;
  Pending item{instance.callback, type, &instance, {nullptr, 0}, false};
  if (marker != nullptr) item.marker = {marker->name.c_str(), marker->position};
  std::lock_guard lock(shared.queueMutex);
  shared.queue.push_back(item);
  shared.queueChanged.notify_all();
}

void queueRetirement(EventInstance &instance) {
  std::lock_guard lock(shared.queueMutex);
  shared.queue.push_back(Pending{nullptr, 0, &instance, {nullptr, 0}, true});
  shared.queueChanged.notify_all();
}

void startStudioThreadIfNeeded() {
  if (!threadDelivers()) return;
  {
    std::lock_guard lock(shared.queueMutex);
    if (shared.queue.empty()) return;
  }
  std::lock_guard thread(shared.threadMutex);
  startLocked();
}

void deliverOnUpdate() {
  if (threadDelivers()) return;
  std::unique_lock lock(shared.queueMutex);
  while (deliverOne(lock)) {
  }
}

void awaitStudioCallbacks() {
  if (!threadDelivers()) return;
  startStudioThreadIfNeeded();  // work queued while another mode was set
  std::unique_lock lock(shared.queueMutex);
  shared.queueChanged.wait(lock, [] { return shared.queue.empty() && !shared.delivering; });
}

void endStudioThread() {
  std::lock_guard thread(shared.threadMutex);
  endLocked(false);
  if (realtime()) startLocked();
}

long long studioCallbacksDelivered() { return delivered.load(); }
long long studioCallbackFailures() { return failures.load(); }
long long studioCallbackCallNanos() { return callNanos.load(std::memory_order_relaxed); }

}  // namespace sim
