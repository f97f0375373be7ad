// FMOD's global memory set-up and statistics, and the disk-busy flag of its file layer.
#include <algorithm>
#include <cstdint>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

struct Memory {
  void *pool = nullptr;
  int poolLength = 0;
  FMOD_MEMORY_ALLOC_CALLBACK alloc = nullptr;
  FMOD_MEMORY_REALLOC_CALLBACK realloc = nullptr;
  FMOD_MEMORY_FREE_CALLBACK free = nullptr;
  FMOD_MEMORY_TYPE types = 0;
  long long current = 0;  // bytes of sample data the simulation holds
  long long peak = 0;
} memory;  // under the state lock

int diskBusy = 0;  // under the state lock

[[maybe_unused]] const bool installed = [] {
  onReset([] {
    std::lock_guard lock(stateMutex());
    memory = Memory{};
    diskBusy = 0;
  });
  return true;
}();

int clampToInt(long long bytes) { return static_cast<int>(std::min<long long>(bytes, INT32_MAX)); }

}  // namespace

void countMemory(long long bytes) {
  memory.current += bytes;
  memory.peak = std::max(memory.peak, memory.current);
}

}  // namespace sim

extern "C" {

FMOD_RESULT F_CALL FMOD_Memory_Initialize(void *poolmem, int poollen,
                                          FMOD_MEMORY_ALLOC_CALLBACK useralloc,
                                          FMOD_MEMORY_REALLOC_CALLBACK userrealloc,
                                          FMOD_MEMORY_FREE_CALLBACK userfree,
                                          FMOD_MEMORY_TYPE memtypeflags) {
  SIM_ENTER(poolmem, poollen, useralloc, userrealloc, userfree, memtypeflags);
  // FMOD takes its memory from a pool or from callbacks, never both, and only before anything
  // has been allocated.
  const bool pool = poolmem != nullptr || poollen != 0;
  const bool callbacks = useralloc != nullptr || userrealloc != nullptr || userfree != nullptr;
  if ((pool && (poolmem == nullptr || poollen <= 0 || callbacks)) ||
      (callbacks && (useralloc == nullptr || userrealloc == nullptr || userfree == nullptr))) {
    return FMOD_ERR_INVALID_PARAM;
  }
  if (sim::memory.current != 0) return FMOD_ERR_INITIALIZED;
  sim::memory.pool = poolmem;
  sim::memory.poolLength = poollen;
  sim::memory.alloc = useralloc;
  sim::memory.realloc = userrealloc;
  sim::memory.free = userfree;
  sim::memory.types = memtypeflags;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_Memory_GetStats(int *currentalloced, int *maxalloced, FMOD_BOOL blocking) {
  SIM_ENTER(currentalloced, maxalloced, blocking);
  return sim::answer(currentalloced, sim::clampToInt(sim::memory.current), maxalloced,
                     sim::clampToInt(sim::memory.peak));
}

FMOD_RESULT F_CALL FMOD_File_SetDiskBusy(int busy) {
  SIM_ENTER(busy);
  sim::diskBusy = busy;
  return FMOD_OK;
}

FMOD_RESULT F_CALL FMOD_File_GetDiskBusy(int *busy) {
  SIM_ENTER(busy);
  return sim::answer(busy, sim::diskBusy);
}

}  // extern "C"
