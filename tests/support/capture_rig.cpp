#include "capture_rig.h"

#include <stdexcept>

#include "capture_state.h"
#include "far_end.h"
#include "core/global_systems.h"
#include "record.h"
#include "record_chain.h"
#include "sim.h"

namespace rig {
namespace {

void check(FMOD_RESULT result, const char *what) {
  if (result != FMOD_OK) throw std::runtime_error(std::string(what) + " failed");
}

}  // namespace

FMOD_SYSTEM *initialisedSystem(FMOD_STUDIO_SYSTEM **studio, unsigned int mixBlock, int mixBlocks) {
  sim::reset();
  FMOD_STUDIO_SYSTEM *made = nullptr;
  FMOD_SYSTEM *system = nullptr;
  check(FMOD_Studio_System_Create(&made, FMOD_VERSION), "Studio system creation");
  check(FMOD_Studio_System_GetCoreSystem(made, &system), "core system");
  check(FMOD_System_SetSoftwareFormat(system, 32000, FMOD_SPEAKERMODE_5POINT1, 0), "mixer format");
  check(FMOD_System_SetDSPBufferSize(system, mixBlock, mixBlocks), "mixer buffering");
  check(FMOD_Studio_System_Initialize(made, 64, 0, 0, nullptr), "initialisation");
  if (studio != nullptr) *studio = made;
  return system;
}

CaptureRig::CaptureRig(const Options &options) {
  system = initialisedSystem(&studio, options.mixBlock, options.mixBlocks);
  sim::setRecordDelivery(options.recordDeliveryMs);
  sim::tracing.store(false);
  capture::echoCancellerEnabled = options.echoCancellation;
  bridge::globalSystem = system;
  check(capture::insertFarEndCapture(system), "far-end capture");

  driver = options.deviceRate == 48000
               ? 0
               : sim::addRecordDriver("Rig microphone", options.deviceRate, 1);
  capture::CreationFailure failure;
  sound = capture::createRecordSound(driver, FMOD_OPENUSER | FMOD_LOOP_NORMAL | FMOD_2D,
                                     FMOD_SOUND_FORMAT_PCM16, options.outputRate, failure);
  if (sound == nullptr) throw std::runtime_error("record sound: " + failure.message);
  if (options.start) {
    capture::captureState().recordDriverId = driver;
    check(FMOD_System_RecordStart(system, driver, sound, 1), "recording");
  }
}

CaptureRig::~CaptureRig() {
  capture::releaseChain();
  sim::reset();
  capture::echoCancellerEnabled = true;
}

void CaptureRig::play(const std::string &wavFile, bool loop) {
  FMOD_SOUND *played = nullptr;
  check(FMOD_System_CreateSound(system, wavFile.c_str(), loop ? FMOD_LOOP_NORMAL : FMOD_LOOP_OFF,
                                nullptr, &played),
        "far-end sound");
  check(FMOD_System_PlaySound(system, played, nullptr, 0, nullptr), "playing");
}

}  // namespace rig
