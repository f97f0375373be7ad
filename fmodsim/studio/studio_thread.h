// Studio's own thread: it delivers event callbacks that Studio's tick has queued and, in
// real-time mode, runs the tick itself every millisecond. The thread is one the Java VM has
// never seen (or, as a setting, one the simulation attached itself), and the delivery can be
// moved to the thread that calls FMOD_Studio_System_Update instead.
#pragma once

#include "studio/studio_objects.h"

namespace sim {

enum class StudioCallbackThread {
  kStudio,    // the simulation's own thread, unknown to the Java VM
  kAttached,  // the simulation's own thread, attached to the Java VM through the hooks below
  kUpdate,    // whichever thread calls FMOD_Studio_System_Update
};
// Ends the current Studio thread first, so the next one starts in the new mode.
void setStudioCallbackThread(StudioCallbackThread where);

// Called on an attached-mode Studio thread at its start and at its very end, after every other
// thread-exit handler of that thread has run (fmodsim's Java side attaches and checks it).
struct StudioThreadHooks {
  void (*start)() = nullptr;
  void (*end)() = nullptr;
};
void setStudioThreadHooks(StudioThreadHooks hooks);

// Studio's tick, under the state lock: queue a callback of `type` if the instance asks for it,
// and retire a destroyed instance once everything queued before it has been delivered.
void queueEventCallback(EventInstance &instance, FMOD_STUDIO_EVENT_CALLBACK_TYPE type,
                        const TimelineMarker *marker = nullptr);
void queueRetirement(EventInstance &instance);

// Without the state lock.
void startStudioThreadIfNeeded();  // after a tick has queued work
void deliverOnUpdate();            // update mode: what is queued, on the calling thread
void awaitStudioCallbacks();       // until what is queued has been delivered
void endStudioThread();            // after delivering what is queued; the next work restarts it

// Figures since the last reset, for tests and benchmarks.
long long studioCallbacksDelivered();
long long studioCallbackFailures();   // callbacks that answered other than FMOD_OK
long long studioCallbackCallNanos();  // steady clock at the call of the latest callback

// One millisecond of Studio's work (studio/event_instance.cpp), under the state lock.
void studioTick();

}  // namespace sim
