// The simulated Studio on its own: the bank format, timelines and the callback threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bank_text.h"
#include "fmod_studio.h"
#include "sim.h"
#include "studio/studio_thread.h"

namespace {

struct Delivered {
  FMOD_STUDIO_EVENT_CALLBACK_TYPE type;
  std::string marker;
  int position;
  std::thread::id thread;
  int threadSerial;  // unlike an id, never reused by a later thread
};
std::atomic<int> threadsSeen{0};
std::mutex deliveredMutex;
std::vector<Delivered> delivered;

FMOD_RESULT F_CALL record(FMOD_STUDIO_EVENT_CALLBACK_TYPE type, FMOD_STUDIO_EVENTINSTANCE *,
                          void *parameters) {
  thread_local const int threadSerial = ++threadsSeen;
  Delivered entry{type, "", -1, std::this_thread::get_id(), threadSerial};
  if (type == FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER) {
    auto *marker = static_cast<FMOD_STUDIO_TIMELINE_MARKER_PROPERTIES *>(parameters);
    entry.marker = marker->name;
    entry.position = marker->position;
  }
  std::lock_guard lock(deliveredMutex);
  delivered.push_back(entry);
  return FMOD_OK;
}

// record, counting the callbacks that began while another was still running; the pause gives
// an overlap the time to show.
std::atomic<int> inFlight{0};
std::atomic<int> overlaps{0};
FMOD_RESULT F_CALL recordAlone(FMOD_STUDIO_EVENT_CALLBACK_TYPE type,
                               FMOD_STUDIO_EVENTINSTANCE *instance, void *parameters) {
  if (inFlight.fetch_add(1) != 0) overlaps.fetch_add(1);
  std::this_thread::sleep_for(std::chrono::microseconds(100));
  record(type, instance, parameters);
  inFlight.fetch_sub(1);
  return FMOD_OK;
}

class SimStudio : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::reset();
    delivered.clear();
    ASSERT_EQ(FMOD_Studio_System_Create(&system, FMOD_VERSION), FMOD_OK);
    ASSERT_EQ(FMOD_Studio_System_Initialize(system, 32, 0, 0, nullptr), FMOD_OK);
  }
  void TearDown() override { sim::reset(); }

  FMOD_RESULT load(const std::string &text, FMOD_STUDIO_BANK **bank = nullptr) {
    return loadBankText(system, text, bank);
  }

  FMOD_STUDIO_EVENTINSTANCE *instanceOf(const char *path) {
    FMOD_STUDIO_EVENTDESCRIPTION *description = nullptr;
    EXPECT_EQ(FMOD_Studio_System_GetEvent(system, path, &description), FMOD_OK);
    FMOD_STUDIO_EVENTINSTANCE *instance = nullptr;
    EXPECT_EQ(FMOD_Studio_EventDescription_CreateInstance(description, &instance), FMOD_OK);
    return instance;
  }

  FMOD_STUDIO_SYSTEM *system = nullptr;
};

TEST_F(SimStudio, ABankDeclaresBusesParametersEventsMarkersAndCues) {
  FMOD_STUDIO_BANK *bank = nullptr;
  ASSERT_EQ(load("# comment line\n"
                 "bank \"Main \\\"one\\\"\"   # trailing comment\n"
                 "bus \"bus:/\"\n"
                 "bus \"bus:/With Space\"\n"
                 "global-parameter Level id 0x10 20 min -1 max 1 default 0.5 flags 1\n"
                 "event \"event:/\\xc3\\x9c\" length 300 bus \"bus:/With Space\" cue 200 "
                 "guid {01234567-89ab-cdef-0123-456789abcdef}\n"
                 "parameter Speed min 0 max 10 default 2 type 7 seekspeed 4\n"
                 "marker \"#1\" 0\n",
                 &bank),
            FMOD_OK);
  int count = 0;
  ASSERT_EQ(FMOD_Studio_Bank_GetEventCount(bank, &count), FMOD_OK);
  EXPECT_EQ(count, 1);
  FMOD_STUDIO_BUS *bus = nullptr;
  EXPECT_EQ(FMOD_Studio_System_GetBus(system, "bus:/With Space", &bus), FMOD_OK);
  FMOD_STUDIO_PARAMETER_DESCRIPTION global{};
  ASSERT_EQ(FMOD_Studio_System_GetParameterDescriptionList(system, &global, 1, &count), FMOD_OK);
  EXPECT_STREQ(global.name, "Level");
  EXPECT_EQ(global.id.data1, 0x10u);
  EXPECT_EQ(global.id.data2, 20u);
  EXPECT_EQ(global.minimum, -1.0f);
  EXPECT_EQ(global.flags, FMOD_STUDIO_PARAMETER_READONLY | FMOD_STUDIO_PARAMETER_GLOBAL);

  FMOD_STUDIO_EVENTDESCRIPTION *event = nullptr;
  ASSERT_EQ(FMOD_Studio_System_GetEvent(system, "event:/\xc3\x9c", &event), FMOD_OK);
  int length = 0;
  FMOD_BOOL cue = 0;
  FMOD_GUID id{};
  FMOD_STUDIO_PARAMETER_DESCRIPTION parameter{};
  EXPECT_EQ(FMOD_Studio_EventDescription_GetLength(event, &length), FMOD_OK);
  EXPECT_EQ(FMOD_Studio_EventDescription_HasCue(event, &cue), FMOD_OK);
  EXPECT_EQ(FMOD_Studio_EventDescription_GetID(event, &id), FMOD_OK);
  EXPECT_EQ(FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(event, 0, &parameter),
            FMOD_OK);
  EXPECT_EQ(length, 300);
  EXPECT_EQ(cue, 1);
  EXPECT_EQ(id.Data1, 0x01234567u);
  EXPECT_EQ(id.Data4[7], 0xef);
  EXPECT_STREQ(parameter.name, "Speed");
  EXPECT_EQ(parameter.type, FMOD_STUDIO_PARAMETER_AUTOMATIC_SPEED);
  EXPECT_EQ(parameter.defaultvalue, 2.0f);
}

TEST_F(SimStudio, ABankWithAnErrorIsRefusedWhole) {
  const char *broken[] = {
      "bus \"bus:/\"\nbank \"late\"\n",                   // the bank must be named first
      "bank \"A\"\nbus \"bus:/\"\nmarker m 1\n",          // a marker outside an event
      "bank \"A\"\nbus \"bus:/\"\nevent \"e\" length\n",  // a key without its value
      "bank \"A\"\nbus \"bus:/\"\nevent \"e\" length ten\n",
      "bank \"A\"\nbus \"bus:/\"\nevent \"e\" loudness 3\n",
      "bank \"A\"\nevent \"e\" bus \"bus:/Missing\"\n",
      "bank \"A\nbus \"bus:/\"\n",  // unterminated quote
      "bank \"A\"\nbus \"bus:/\"\nglobal-parameter p min 2 max 1 default 1\n",
      "bank \"A\"\nbus \"bus:/\"\nevent \"e\" guid {nope}\n",
      "",
  };
  for (const char *text : broken) EXPECT_EQ(load(text), FMOD_ERR_FORMAT) << text;
  int banks = -1, buses = -1;
  EXPECT_EQ(FMOD_Studio_System_GetBankCount(system, &banks), FMOD_OK);
  EXPECT_EQ(banks, 0);
  FMOD_STUDIO_BUS *bus = nullptr;
  EXPECT_EQ(FMOD_Studio_System_GetBus(system, "bus:/", &bus), FMOD_ERR_EVENT_NOTFOUND);
  EXPECT_EQ(FMOD_Studio_System_GetParameterDescriptionCount(system, &buses), FMOD_OK);
  EXPECT_EQ(buses, 0);

  FMOD_STUDIO_BANK *bank = nullptr;
  EXPECT_EQ(FMOD_Studio_System_LoadBankFile(system, "/nonexistent.bank", 0, &bank),
            FMOD_ERR_FILE_NOTFOUND);
  EXPECT_EQ(load("bank \"A\"\n"), FMOD_OK);
  EXPECT_EQ(load("bank \"A\"\n"), FMOD_ERR_EVENT_ALREADY_LOADED);
}

// Found by fuzzing (tests/fuzz/studio_bank_fuzz.cpp): numbers were read as strtoll reads them
// (blanks, a plus sign, octal, nothing after a zero byte) and cast into their field however
// far out of its range, and identities as sscanf reads hex.
TEST_F(SimStudio, NumbersAreDecimalOrHexadecimalAndMustFitTheirField) {
  // Decimal, leading zeros and all.
  const std::pair<std::string, int> lengths[] = {{"010", 10}, {"09", 9}, {"-0x0", 0}};
  for (const auto &[text, expected] : lengths) {
    const std::string path = "event:/" + text;
    EXPECT_EQ(
        load("bank \"" + text + "\"\nbus \"bus:/\"\nevent \"" + path + "\" length " + text + "\n"),
        FMOD_OK)
        << text;
    FMOD_STUDIO_EVENTDESCRIPTION *event = nullptr;
    int length = -1;
    if (FMOD_Studio_System_GetEvent(system, path.c_str(), &event) == FMOD_OK) {
      EXPECT_EQ(FMOD_Studio_EventDescription_GetLength(event, &length), FMOD_OK);
    }
    EXPECT_EQ(length, expected) << text;
  }
  const char *refused[] = {
      "event e\nmarker m \" 5\"\n",
      "event e\nmarker m +5\n",
      "event e\nmarker m \"5\\x00junk\"\n",
      "event e\nmarker m 4294967295\n",  // was cast to -1
      "event e length 4294967296\n",     // was cast to 0
      "event e length 99999999999999999999\n",
      "global-parameter g id 0x100000000 1\n",
      "global-parameter g flags -1\n",
      "global-parameter g max \"2\\x00\"\n",
      "event e guid \"{ 1234567-89ab-cdef-0123-456789abcdef}\"\n",
      "event e guid {0x234567-89ab-cdef-0123-456789abcdef}\n",
  };
  for (const char *statements : refused) {
    EXPECT_EQ(load("bank \"R\"\nbus \"bus:/\"\n" + std::string(statements)), FMOD_ERR_FORMAT)
        << statements;
  }
}

TEST_F(SimStudio, AByteEscapeTakesExactlyTwoHexadecimalDigits) {
  EXPECT_EQ(load("bank \"\\x41\\x4a\"\n"), FMOD_OK);
  for (const char *escape : {"\\x 4", "\\x-1", "\\x+f", "\\x4", "\\xg0"}) {
    EXPECT_EQ(load("bank \"" + std::string(escape) + "\"\n"), FMOD_ERR_FORMAT) << escape;
  }
}

TEST_F(SimStudio, TimelinesPassMarkersHoldAtTheCueAndEndWithTheirLength) {
  ASSERT_EQ(load("bank \"T\"\nbus \"bus:/\"\n"
                 "event \"e\" length 30 cue 20\nmarker a 0\nmarker b 10\nmarker c 25\n"),
            FMOD_OK);
  sim::setStudioCallbackThread(sim::StudioCallbackThread::kUpdate);
  FMOD_STUDIO_EVENTINSTANCE *instance = instanceOf("e");
  ASSERT_EQ(FMOD_Studio_EventInstance_SetCallback(instance, record, FMOD_STUDIO_EVENT_CALLBACK_ALL),
            FMOD_OK);
  FMOD_Studio_EventInstance_Start(instance);
  FMOD_Studio_EventInstance_Release(instance);
  sim::advance(40);
  FMOD_STUDIO_PLAYBACK_STATE state;
  int position = 0;
  FMOD_Studio_EventInstance_GetPlaybackState(instance, &state);
  FMOD_Studio_EventInstance_GetTimelinePosition(instance, &position);
  EXPECT_EQ(state, FMOD_STUDIO_PLAYBACK_SUSTAINING);
  EXPECT_EQ(position, 20);
  FMOD_Studio_EventInstance_TriggerCue(instance);
  sim::advance(15);
  ASSERT_EQ(FMOD_Studio_System_Update(system), FMOD_OK);  // delivers, here on this thread
  EXPECT_EQ(FMOD_Studio_EventInstance_Start(instance), FMOD_ERR_INVALID_HANDLE);  // destroyed

  const std::vector<std::pair<FMOD_STUDIO_EVENT_CALLBACK_TYPE, std::string>> expected = {
      {FMOD_STUDIO_EVENT_CALLBACK_STARTING, ""},
      {FMOD_STUDIO_EVENT_CALLBACK_STARTED, ""},
      {FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER, "a"},
      {FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER, "b"},
      {FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER, "c"},
      {FMOD_STUDIO_EVENT_CALLBACK_STOPPED, ""},
      {FMOD_STUDIO_EVENT_CALLBACK_DESTROYED, ""}};
  ASSERT_EQ(delivered.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(delivered[i].type, expected[i].first) << i;
    EXPECT_EQ(delivered[i].marker, expected[i].second) << i;
    EXPECT_EQ(delivered[i].thread, std::this_thread::get_id());
  }
  EXPECT_EQ(delivered[4].position, 25);
}

TEST_F(SimStudio, FinalValuesFollowAtTheSeekSpeedAndBusesShapeTheirEvents) {
  ASSERT_EQ(load("bank \"P\"\nbus \"bus:/\"\nbus \"bus:/A\"\n"
                 "event \"e\" bus \"bus:/A\"\nparameter p min 0 max 10 seekspeed 1000\n"),
            FMOD_OK);
  FMOD_STUDIO_EVENTINSTANCE *instance = instanceOf("e");
  float value = 0, final = 0;
  EXPECT_EQ(FMOD_Studio_EventInstance_SetParameterByName(instance, "p", 20, 0), FMOD_OK);
  FMOD_Studio_EventInstance_GetParameterByName(instance, "p", &value, &final);
  EXPECT_EQ(value, 10.0f);  // clamped to its range
  EXPECT_EQ(final, 0.0f);
  sim::advance(4);
  FMOD_Studio_EventInstance_GetParameterByName(instance, "p", &value, &final);
  EXPECT_EQ(final, 4.0f);  // one unit per millisecond
  FMOD_Studio_EventInstance_SetParameterByName(instance, "p", 1, 1);
  FMOD_Studio_EventInstance_GetParameterByName(instance, "p", &value, &final);
  EXPECT_EQ(final, 1.0f);  // ignoring the seek speed

  FMOD_STUDIO_BUS *master = nullptr;
  FMOD_Studio_System_GetBus(system, "bus:/", &master);
  FMOD_Studio_Bus_SetVolume(master, 0.5f);
  FMOD_Studio_EventInstance_SetVolume(instance, 0.5f);
  FMOD_Studio_EventInstance_GetVolume(instance, &value, &final);
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(final, 0.25f);
  FMOD_Studio_Bus_SetPaused(master, 1);
  FMOD_Studio_EventInstance_Start(instance);
  sim::advance(10);
  int position = -1;
  FMOD_Studio_EventInstance_GetTimelinePosition(instance, &position);
  EXPECT_EQ(position, 0);  // a paused bus holds its events
}

TEST_F(SimStudio, StudiosOwnThreadDeliversAndEndsOnRequest) {
  ASSERT_EQ(load("bank \"T\"\nbus \"bus:/\"\nevent \"e\" length 5\n"), FMOD_OK);
  FMOD_STUDIO_EVENTINSTANCE *instance = instanceOf("e");
  FMOD_Studio_EventInstance_SetCallback(instance, record, FMOD_STUDIO_EVENT_CALLBACK_STOPPED);
  FMOD_Studio_EventInstance_Start(instance);
  sim::advance(10);
  sim::awaitStudioCallbacks();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_NE(delivered[0].thread, std::this_thread::get_id());
  EXPECT_EQ(sim::studioCallbacksDelivered(), 1);
  sim::endStudioThread();
  FMOD_Studio_EventInstance_Start(instance);
  sim::advance(10);
  sim::awaitStudioCallbacks();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_NE(delivered[1].threadSerial, delivered[0].threadSerial);
}

TEST_F(SimStudio, ThreadsUpdatingTogetherDeliverOneCallbackAtATimeInOrder) {
  ASSERT_EQ(load("bank \"T\"\nbus \"bus:/\"\nevent \"e\" length 3\nmarker m 1\n"), FMOD_OK);
  sim::setStudioCallbackThread(sim::StudioCallbackThread::kUpdate);
  constexpr int kInstances = 20;
  for (int i = 0; i < kInstances; ++i) {
    FMOD_STUDIO_EVENTINSTANCE *instance = instanceOf("e");
    FMOD_Studio_EventInstance_SetCallback(instance, recordAlone, FMOD_STUDIO_EVENT_CALLBACK_ALL);
    FMOD_Studio_EventInstance_Start(instance);
    FMOD_Studio_EventInstance_Release(instance);
  }
  sim::advance(3);  // each instance starts, passes its marker, stops and is destroyed
  overlaps.store(0);
  std::latch together(2);
  std::vector<std::thread> updaters;
  for (int u = 0; u < 2; ++u) {
    updaters.emplace_back([&] {
      together.arrive_and_wait();
      EXPECT_EQ(FMOD_Studio_System_Update(system), FMOD_OK);
    });
  }
  for (std::thread &updater : updaters) updater.join();

  EXPECT_EQ(overlaps.load(), 0);
  // Studio's order, millisecond by millisecond: every instance's start, every marker, every end.
  std::vector<FMOD_STUDIO_EVENT_CALLBACK_TYPE> expected;
  for (const auto &tick : std::vector<std::vector<FMOD_STUDIO_EVENT_CALLBACK_TYPE>>{
           {FMOD_STUDIO_EVENT_CALLBACK_STARTING, FMOD_STUDIO_EVENT_CALLBACK_STARTED},
           {FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER},
           {FMOD_STUDIO_EVENT_CALLBACK_STOPPED, FMOD_STUDIO_EVENT_CALLBACK_DESTROYED}}) {
    for (int i = 0; i < kInstances; ++i) expected.insert(expected.end(), tick.begin(), tick.end());
  }
  std::vector<FMOD_STUDIO_EVENT_CALLBACK_TYPE> types;
  for (const Delivered &entry : delivered) types.push_back(entry.type);
  EXPECT_EQ(types, expected);
}

TEST_F(SimStudio, InRealTimeStudiosThreadPlaysTheTimelineItself) {
  ASSERT_EQ(load("bank \"T\"\nbus \"bus:/\"\nevent \"e\" length 200\nmarker m 100\n"), FMOD_OK);
  FMOD_STUDIO_EVENTINSTANCE *instance = instanceOf("e");
  FMOD_Studio_EventInstance_SetCallback(instance, record, FMOD_STUDIO_EVENT_CALLBACK_ALL);
  sim::setRealtime(true, 20.0);  // 200 ms of Studio time in about 10 ms
  FMOD_Studio_EventInstance_Start(instance);
  for (int waited = 0; waited < 2000; ++waited) {
    {
      std::lock_guard lock(deliveredMutex);
      if (!delivered.empty() && delivered.back().type == FMOD_STUDIO_EVENT_CALLBACK_STOPPED) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  sim::setRealtime(false);
  std::lock_guard lock(deliveredMutex);
  ASSERT_EQ(delivered.size(), 4u);  // starting, started, the marker, stopped
  EXPECT_EQ(delivered[2].marker, "m");
  EXPECT_EQ(delivered[3].type, FMOD_STUDIO_EVENT_CALLBACK_STOPPED);
  EXPECT_NE(delivered[3].thread, std::this_thread::get_id());
}

TEST_F(SimStudio, TheDemosBankLoadsWithItsEventsMarkersAndGlobalParameter) {
  FMOD_STUDIO_BANK *bank = nullptr;
  ASSERT_EQ(FMOD_Studio_System_LoadBankFile(system, LYRE_SOURCE_DIR "/java/demo/data/demo.bank", 0,
                                            &bank),
            FMOD_OK);
  int events = 0, globals = 0;
  FMOD_Studio_Bank_GetEventCount(bank, &events);
  FMOD_Studio_System_GetParameterDescriptionCount(system, &globals);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(globals, 1);
  FMOD_STUDIO_EVENTINSTANCE *theme = instanceOf("event:/Music/Theme");
  FMOD_Studio_EventInstance_SetCallback(theme, record, FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER);
  FMOD_Studio_EventInstance_Start(theme);
  sim::advance(2001);
  sim::awaitStudioCallbacks();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1].marker, "Verse");
}

}  // namespace
