#include "listener_attributes.h"

#include <mutex>

namespace bridge {
namespace {

// Java threads may move the listener while others place events. The record is copied whole
// under this lock, so an event never gets one call's velocity with another call's forward.
std::mutex recordMutex;
FMOD_3D_ATTRIBUTES record{};  // under recordMutex

}  // namespace

void storeListenerAttributes(const FMOD_3D_ATTRIBUTES &attributes) {
  std::lock_guard lock(recordMutex);
  record = attributes;
}

FMOD_3D_ATTRIBUTES listenerAttributes() {
  std::lock_guard lock(recordMutex);
  return record;
}

}  // namespace bridge
