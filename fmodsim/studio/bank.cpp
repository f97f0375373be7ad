// Banks: their sample data and the events they hold. Loading one is the Studio system's
// (studio/system.cpp, studio/bank_loader.cpp).
#include "access.h"
#include "sim.h"
#include "studio/studio_objects.h"

using sim::Bank;

extern "C" {

FMOD_RESULT F_CALL FMOD_Studio_Bank_LoadSampleData(FMOD_STUDIO_BANK *bank) {
  SIM_ENTER(bank);
  return sim::with<Bank>(bank, [&](Bank &object) { object.sampleDataLoaded = true; });
}

FMOD_RESULT F_CALL FMOD_Studio_Bank_GetEventCount(FMOD_STUDIO_BANK *bank, int *count) {
  SIM_ENTER(bank, count);
  return sim::with<Bank>(bank, [&](Bank &object) {
    return sim::answer(count, static_cast<int>(object.events.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Studio_Bank_GetEventList(FMOD_STUDIO_BANK *bank,
                                                 FMOD_STUDIO_EVENTDESCRIPTION **array, int capacity,
                                                 int *count) {
  SIM_ENTER(bank, array, capacity, count);
  return sim::with<Bank>(
      bank, [&](Bank &object) { return sim::listHandles(object.events, array, capacity, count); });
}

}  // extern "C"
