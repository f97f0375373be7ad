// Studio event callbacks delivered into Java while other threads make instances, register
// callbacks on them, start, stop and release them and update Studio. The simulated Studio runs
// in real time and delivers on its own thread (or on the updating Java threads); Java is the
// fake VM of tests/support, which holds the JNI rules and records what reached it. Built plain,
// under the thread sanitizer and under the address and undefined-behaviour sanitizers.
//
// The bridge looks its callback class and methods up once per process; CTest runs each case in
// a process of its own, so each case meets those first lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bank_text.h"
#include "fake_jvm.h"
#include "fmod_quillonJNI.h"
#include "fmod_studio.h"
#include "jni_conventions.h"
#include "log.h"
#include "sim.h"
#include "studio/studio_objects.h"
#include "studio/studio_thread.h"

namespace {

using namespace std::chrono_literals;
using fakejvm::MethodCall;

constexpr jint kJavaTypes = FMOD_STUDIO_EVENT_CALLBACK_STARTED |
                            FMOD_STUDIO_EVENT_CALLBACK_STOPPED |
                            FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER;
constexpr jint kEveryType = static_cast<jint>(FMOD_STUDIO_EVENT_CALLBACK_ALL);

// A short event that runs out by itself, and one that plays until stopped.
const char kBank[] =
    "bank \"Delivery\"\n"
    "bus \"bus:/\"\n"
    "event \"event:/Short\" length 12\n"
    "marker one 0\n"
    "marker two 5\n"
    "marker three 11\n"
    "event \"event:/Loop\"\n"
    "marker \"loop start\" 0\n"
    "marker \"\\xc3\\xa9t\\xc3\\xa9\" 3\n";

// What Java sees of one instance, a call a line: the method, or a marker's name and position.
std::string described(const MethodCall &call) {
  if (call.method != "timelineMarker") return call.method;
  return call.marker + "@" + std::to_string(call.position);
}
const std::vector<std::string> kShortPlayedThrough = {"started", "one@0", "two@5", "three@11",
                                                      "stopped"};
const std::vector<std::string> kLoopMarkers = {"loop start@0", "\xc3\xa9t\xc3\xa9@3"};

// What a worker does with one instance.
enum class Role {
  kRunsOut,               // registered, started and released: it plays to its end
  kStoppedEarly,          // the looping event, asking for every type, stopped after a while
  kDestroyedOnly,         // registered with an empty mask: only the destroyed callback comes
  kReplacedWhilePlaying,  // registered again, with a second object, while it plays
  kStoppedThrows,         // its Java stopped method throws
  kUnregistered,          // no Java object at all
};
constexpr Role kRoles[] = {Role::kRunsOut,       Role::kStoppedEarly,
                           Role::kDestroyedOnly, Role::kReplacedWhilePlaying,
                           Role::kStoppedThrows, Role::kUnregistered};

struct Played {
  Role role;
  jlong handle = 0;
  int first = 0;   // the object registered first (0: none)
  int second = 0;  // the object that replaced it
};

long count(const std::vector<Played> &played, Role role) {
  return std::count_if(played.begin(), played.end(),
                       [role](const Played &one) { return one.role == role; });
}

class CallbackDelivery : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::reset();
    sim::tracing.store(false);  // thousands of calls; their trace is of no interest here
    env = fakejvm::attachJavaThread();
    calling = fakejvm::quillonClass(env);
    // What FMOD_System_Create does first: the VM that callbacks will call into.
    bridge::captureJavaTarget(env, calling);
    ASSERT_EQ(FMOD_Studio_System_Create(&system, FMOD_VERSION), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_Initialize(system, 64, 0, 0, nullptr), FMOD_OK);
    ASSERT_EQ(loadBankText(system, kBank), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_GetEvent(system, "event:/Short", &shortEvent), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_GetEvent(system, "event:/Loop", &loopEvent), FMOD_OK);
    fakejvm::clearMethodCalls();
    threadsBefore = fakejvm::threads().size();
    describedBefore = fakejvm::exceptionsDescribed();
  }

  void TearDown() override {
    sim::reset();
    env->DeleteLocalRef(calling);
    fakejvm::detachJavaThread();
  }

  // FMOD_Studio_EventInstance_SetCallback from Java with a new callback object, whose serial is
  // written to `serial`.
  static jint setCallback(JNIEnv *java, jclass callingClass, jlong instance, jint mask,
                          bool stoppedThrows, int *serial) {
    jobject object = fakejvm::newCallbackObject(java, stoppedThrows);
    *serial = fakejvm::objectSerial(object);
    const jint result = Java_fmod_quillonJNI_FMOD_1Studio_1EventInstance_1SetCallback(
        java, callingClass, instance, object, mask);
    java->DeleteLocalRef(object);  // the Java caller's own reference ends with the call
    return result;
  }

  // One worker, a Java thread: `instances` made, registered, played and released, their roles
  // taken in turn from `worker` on.
  std::vector<Played> playInstances(int worker, int instances, std::latch &together) {
    JNIEnv *java = fakejvm::attachJavaThread();
    jclass callingClass = fakejvm::quillonClass(java);
    together.arrive_and_wait();  // the first registrations come together
    std::vector<Played> played;
    for (int i = 0; i < instances; ++i) {
      Played one{kRoles[static_cast<size_t>(worker + i) % std::size(kRoles)]};
      FMOD_STUDIO_EVENTINSTANCE *instance = nullptr;
      EXPECT_EQ(FMOD_Studio_EventDescription_CreateInstance(
                    one.role == Role::kStoppedEarly ? loopEvent : shortEvent, &instance),
                FMOD_OK);
      one.handle = bridge::nonNegativeJlongFrom(instance);
      const jint mask = one.role == Role::kStoppedEarly    ? kEveryType
                        : one.role == Role::kDestroyedOnly ? 0
                                                           : kJavaTypes;
      if (one.role != Role::kUnregistered) {
        EXPECT_EQ(setCallback(java, callingClass, one.handle, mask,
                              one.role == Role::kStoppedThrows, &one.first),
                  FMOD_OK);
      }
      EXPECT_EQ(FMOD_Studio_EventInstance_Start(instance), FMOD_OK);
      if (one.role == Role::kReplacedWhilePlaying) {
        std::this_thread::sleep_for(1ms);
        EXPECT_EQ(setCallback(java, callingClass, one.handle, mask, false, &one.second), FMOD_OK);
      }
      if (one.role == Role::kStoppedEarly) {
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 3));
        EXPECT_EQ(
            FMOD_Studio_EventInstance_Stop(
                instance, i % 2 == 0 ? FMOD_STUDIO_STOP_IMMEDIATE : FMOD_STUDIO_STOP_ALLOWFADEOUT),
            FMOD_OK);
      }
      EXPECT_EQ(FMOD_Studio_EventInstance_Release(instance), FMOD_OK);
      played.push_back(one);
    }
    java->DeleteLocalRef(callingClass);
    fakejvm::detachJavaThread();
    return played;
  }

  // `workers` threads play their instances at once while `updaters` Java threads update Studio;
  // returns once every instance is destroyed and every callback delivered, with Studio's
  // thread ended.
  std::vector<Played> play(int workers, int instancesEach, int updaters) {
    sim::setRealtime(true, 4.0);
    std::atomic<bool> playing{true};
    std::vector<std::thread> updating;
    for (int u = 0; u < updaters; ++u) {
      updating.emplace_back([&] {
        fakejvm::attachJavaThread();
        while (playing.load()) {
          EXPECT_EQ(FMOD_Studio_System_Update(system), FMOD_OK);
          std::this_thread::sleep_for(100us);
        }
        fakejvm::detachJavaThread();
      });
    }
    std::latch together(workers);
    std::vector<std::vector<Played>> byWorker(static_cast<size_t>(workers));
    std::vector<std::thread> working;
    for (int w = 0; w < workers; ++w) {
      working.emplace_back(
          [&, w] { byWorker[static_cast<size_t>(w)] = playInstances(w, instancesEach, together); });
    }
    for (std::thread &worker : working) worker.join();
    awaitInstancesDestroyed();
    playing.store(false);
    for (std::thread &updater : updating) updater.join();

    EXPECT_EQ(FMOD_Studio_System_Update(system), FMOD_OK);  // what the updaters left queued
    sim::awaitStudioCallbacks();
    sim::setRealtime(false);
    sim::endStudioThread();
    std::vector<Played> played;
    for (const auto &some : byWorker) played.insert(played.end(), some.begin(), some.end());
    return played;
  }

  void awaitInstancesDestroyed() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (;;) {
      int shortLeft = 0, loopLeft = 0;
      ASSERT_EQ(FMOD_Studio_EventDescription_GetInstanceCount(shortEvent, &shortLeft), FMOD_OK);
      ASSERT_EQ(FMOD_Studio_EventDescription_GetInstanceCount(loopEvent, &loopLeft), FMOD_OK);
      if (shortLeft + loopLeft == 0) return;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << shortLeft + loopLeft << " left";
      std::this_thread::sleep_for(1ms);
    }
  }

  // Every callback Studio delivered for an instance with a Java object reached that object, in
  // order; the others reached nothing. Returns how many timelineMarker calls there were.
  long checkWhatJavaReceived(const std::vector<Played> &played) {
    std::map<jlong, std::vector<MethodCall>> byInstance;
    const std::vector<MethodCall> calls = fakejvm::methodCalls();
    for (const MethodCall &call : calls) byInstance[call.instance].push_back(call);
    for (const Played &one : played) {
      const std::vector<MethodCall> &got = byInstance[one.handle];
      std::vector<std::string> seen;
      for (const MethodCall &call : got) seen.push_back(described(call));
      switch (one.role) {
        case Role::kRunsOut:
        case Role::kStoppedThrows:
        case Role::kReplacedWhilePlaying:
          EXPECT_EQ(seen, kShortPlayedThrough);
          break;
        case Role::kStoppedEarly: {
          // Stopped somewhere on its timeline: the markers passed by then, in order.
          const size_t passed =
              std::min(seen.size() - std::min<size_t>(seen.size(), 2), kLoopMarkers.size());
          std::vector<std::string> expected = {"started"};
          expected.insert(expected.end(), kLoopMarkers.begin(),
                          kLoopMarkers.begin() + static_cast<long>(passed));
          expected.push_back("stopped");
          EXPECT_EQ(seen, expected);
          break;
        }
        case Role::kDestroyedOnly:
        case Role::kUnregistered:
          EXPECT_TRUE(got.empty());
          break;
      }
      // The replacing object takes over from the replaced one and never gives back.
      bool replaced = false;
      for (const MethodCall &call : got) {
        replaced = replaced || (one.second != 0 && call.object == one.second);
        EXPECT_EQ(call.object, replaced ? one.second : one.first);
      }
    }
    long markers = 0, accounted = 0;
    for (const auto &[handle, got] : byInstance) accounted += static_cast<long>(got.size());
    EXPECT_EQ(accounted, static_cast<long>(calls.size())) << "calls for unknown instances";
    for (const MethodCall &call : calls) markers += call.method == "timelineMarker";

    // What the simulation delivered: the Java calls, one destroyed callback per registered
    // instance, and a starting callback per looping instance, the only ones asking for it.
    const long registered = static_cast<long>(played.size()) - count(played, Role::kUnregistered);
    EXPECT_EQ(sim::studioCallbacksDelivered(),
              static_cast<long>(calls.size()) + registered + count(played, Role::kStoppedEarly));
    EXPECT_EQ(sim::studioCallbackFailures(), 0);
    EXPECT_EQ(fakejvm::exceptionsDescribed() - describedBefore,
              count(played, Role::kStoppedThrows));
    return markers;
  }

  // Once every instance is destroyed, only the callback class is still held; each method was
  // looked up once.
  static void checkReferencesAndLookups() {
    EXPECT_EQ(fakejvm::liveGlobalsToCallbackObjects(), 0);
    EXPECT_EQ(fakejvm::liveGlobalsToCallbackClass(), 1);
    for (const char *method : {"started", "stopped", "timelineMarker"}) {
      EXPECT_EQ(fakejvm::methodLookups(method), 1) << method;
    }
  }

  std::vector<fakejvm::ThreadRecord> newThreads() const {
    std::vector<fakejvm::ThreadRecord> all = fakejvm::threads();
    return {all.begin() + static_cast<long>(threadsBefore), all.end()};
  }

  JNIEnv *env = nullptr;
  jclass calling = nullptr;
  FMOD_STUDIO_SYSTEM *system = nullptr;
  FMOD_STUDIO_EVENTDESCRIPTION *shortEvent = nullptr;
  FMOD_STUDIO_EVENTDESCRIPTION *loopEvent = nullptr;
  size_t threadsBefore = 0;
  int describedBefore = 0;
};

TEST_F(CallbackDelivery, StudiosOwnThreadIsAttachedOnceAndReachesEveryRegisteredObject) {
  const std::vector<Played> played = play(3, 60, 1);
  const long markers = checkWhatJavaReceived(played);
  checkReferencesAndLookups();

  const std::vector<MethodCall> calls = fakejvm::methodCalls();
  ASSERT_FALSE(calls.empty());
  std::vector<fakejvm::ThreadRecord> delivering;
  for (const fakejvm::ThreadRecord &thread : newThreads()) {
    if (!thread.javaThread) {
      delivering.push_back(thread);
    } else {
      EXPECT_EQ(thread.attaches + thread.detaches, 0) << "a Java thread attached or detached";
    }
  }
  ASSERT_EQ(delivering.size(), 1u) << "one native thread reached the VM: Studio's";
  const fakejvm::ThreadRecord &studio = delivering.front();
  EXPECT_EQ(studio.attaches, 1);
  EXPECT_EQ(studio.detaches, 1) << "detached when Studio's thread ended";
  EXPECT_FALSE(studio.attached);
  EXPECT_EQ(studio.localsMade, markers) << "one local reference per marker name";
  EXPECT_EQ(studio.liveLocals, 0);
  for (const MethodCall &call : calls) EXPECT_EQ(call.thread, studio.serial);
}

TEST_F(CallbackDelivery, UpdatingJavaThreadsDeliverInTurnAndAreNeverAttachedByTheBridge) {
  sim::setStudioCallbackThread(sim::StudioCallbackThread::kUpdate);
  const std::vector<Played> played = play(2, 60, 2);
  checkWhatJavaReceived(played);
  checkReferencesAndLookups();

  int javaThreadsThatDelivered = 0;
  const std::vector<MethodCall> calls = fakejvm::methodCalls();
  for (const fakejvm::ThreadRecord &thread : newThreads()) {
    EXPECT_TRUE(thread.javaThread) << "only Java threads reach the VM";
    EXPECT_EQ(thread.attaches + thread.detaches, 0);
    EXPECT_EQ(thread.liveLocals, 0);
    javaThreadsThatDelivered += std::any_of(
        calls.begin(), calls.end(), [&](const MethodCall &c) { return c.thread == thread.serial; });
  }
  EXPECT_GE(javaThreadsThatDelivered, 1);
}

// Studio may deliver on any thread: first callbacks arriving on several unknown threads at once
// attach each thread once, look each method up once, and detach each thread at its end.
TEST_F(CallbackDelivery, FirstCallbacksArrivingTogetherOnSeveralThreads) {
  constexpr int kThreads = 4;
  std::vector<FMOD_STUDIO_EVENTINSTANCE *> instances(kThreads);
  FMOD_STUDIO_EVENT_CALLBACK callback = nullptr;
  for (FMOD_STUDIO_EVENTINSTANCE *&instance : instances) {
    ASSERT_EQ(FMOD_Studio_EventDescription_CreateInstance(shortEvent, &instance), FMOD_OK);
    int serial = 0;
    ASSERT_EQ(setCallback(env, calling, bridge::nonNegativeJlongFrom(instance), kJavaTypes, false,
                          &serial),
              FMOD_OK);
    std::lock_guard lock(sim::stateMutex());
    callback = sim::find<sim::EventInstance>(instance)->callback;  // the bridge's
  }
  ASSERT_NE(callback, nullptr);

  std::latch together(kThreads);
  std::vector<std::thread> studioThreads;
  for (FMOD_STUDIO_EVENTINSTANCE *instance : instances) {
    studioThreads.emplace_back([&, instance] {
      FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES marker{"together", 7};
      together.arrive_and_wait();
      EXPECT_EQ(callback(FMOD_STUDIO_EVENT_CALLBACK_STARTED, instance, nullptr), FMOD_OK);
      EXPECT_EQ(callback(FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER, instance, &marker), FMOD_OK);
      EXPECT_EQ(callback(FMOD_STUDIO_EVENT_CALLBACK_STOPPED, instance, nullptr), FMOD_OK);
    });
  }
  for (std::thread &thread : studioThreads) thread.join();

  std::map<int, std::vector<std::string>> byThread;
  for (const MethodCall &call : fakejvm::methodCalls()) {
    byThread[call.thread].push_back(described(call));
  }
  const std::vector<fakejvm::ThreadRecord> seen = newThreads();
  ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads));
  for (const fakejvm::ThreadRecord &thread : seen) {
    EXPECT_EQ(thread.attaches, 1);
    EXPECT_EQ(thread.detaches, 1);
    EXPECT_EQ(thread.liveLocals, 0);
    EXPECT_EQ(byThread[thread.serial],
              (std::vector<std::string>{"started", "together@7", "stopped"}));
  }

  // Destroying the instances gives their objects back.
  for (FMOD_STUDIO_EVENTINSTANCE *instance : instances) {
    ASSERT_EQ(FMOD_Studio_EventInstance_Release(instance), FMOD_OK);
  }
  sim::advance(1);
  sim::awaitStudioCallbacks();
  sim::endStudioThread();
  checkReferencesAndLookups();
}

}  // namespace

// Java threads registering on one instance at once chain every record: none is lost, and the
// instance's destruction gives every callback object back.
TEST_F(CallbackDelivery, ThreadsRegisteringOnOneInstanceTogetherLoseNoRecord) {
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  FMOD_STUDIO_EVENTINSTANCE *instance = nullptr;
  ASSERT_EQ(FMOD_Studio_EventDescription_CreateInstance(shortEvent, &instance), FMOD_OK);
  const jlong handle = bridge::nonNegativeJlongFrom(instance);
  std::latch together(kThreads);
  std::vector<std::thread> registering;
  for (int t = 0; t < kThreads; ++t) {
    registering.emplace_back([&] {
      JNIEnv *java = fakejvm::attachJavaThread();
      jclass callingClass = fakejvm::quillonClass(java);
      together.arrive_and_wait();
      for (int i = 0; i < kEach; ++i) {
        int serial = 0;
        EXPECT_EQ(setCallback(java, callingClass, handle, kJavaTypes, false, &serial), FMOD_OK);
      }
      java->DeleteLocalRef(callingClass);
      fakejvm::detachJavaThread();
    });
  }
  for (std::thread &thread : registering) thread.join();
  EXPECT_EQ(fakejvm::liveGlobalsToCallbackObjects(), kThreads * kEach);

  sim::setStudioCallbackThread(sim::StudioCallbackThread::kUpdate);
  ASSERT_EQ(FMOD_Studio_EventInstance_Release(instance), FMOD_OK);
  ASSERT_EQ(FMOD_Studio_System_Update(system), FMOD_OK);
  sim::advance(1);
  ASSERT_EQ(FMOD_Studio_System_Update(system), FMOD_OK);
  awaitInstancesDestroyed();
  EXPECT_EQ(fakejvm::liveGlobalsToCallbackObjects(), 0);
}
