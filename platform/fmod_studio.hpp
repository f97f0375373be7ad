// The FMOD Studio class API as the bridge writes it, as a header-only facade over Studio's C
// functions. Studio objects are opaque: a Studio::X * is the same address as the matching
// FMOD_STUDIO_X * handle, so each method casts `this` and calls the C function. The bridge
// therefore links FMOD by C names only, whichever compiler built FMOD. Booleans cross as C++
// bool here and as FMOD_BOOL below; default arguments are FMOD's own.
//
// A handle from Java may be 0, and FMOD must then see 0 (it answers FMOD_ERR_INVALID_HANDLE).
// Calling a member function through a null pointer is undefined behaviour, however little the
// member reads, and optimisers and sanitizers act on it. So a handle that may be 0 is turned
// into a facade pointer with Studio::fromHandle<T>(), which stands a private object in for 0;
// every method maps that stand-in back to a null C handle before it calls FMOD.
#pragma once

#include "fmod_studio.h"

namespace FMOD::Studio {

namespace detail {
// Stands in for the 0 handle; never read or written, only its address is compared.
alignas(16) inline unsigned char nullHandleStandIn[16];

// A bool out-value through FMOD_BOOL: FMOD's answer when it writes one, else what the caller
// preset.
template <class Call>
FMOD_RESULT boolOut(bool *out, Call call) {
  // The caller's preset in *out seeds value, so when FMOD returns without writing its out-value,
  // the write-back below gives the caller its preset again. For example, *mute set to true before
  // the call still reads true afterwards. A null out gives value 0, which is never read back.
  FMOD_BOOL value = out != nullptr && *out ? 1 : 0;
  // A null out stays null for FMOD rather than pointing at the local, so FMOD sees exactly the
  // pointer the caller passed and answers as it would for the C call.
  FMOD_RESULT result = call(out != nullptr ? &value : nullptr);
  // Any nonzero FMOD_BOOL becomes true. The result code is returned unchanged, whether or not it
  // signals an error.
  if (out != nullptr) *out = value != 0;
  return result;
}
}  // namespace detail

// The facade object for a C handle or a Studio pointer that may be 0.
template <class Class>
Class *fromHandle(void *handle) {
  // static_cast from void * keeps the address, so the facade pointer equals the C handle. Only 0
  // is replaced, so a nonzero handle reaches FMOD unchanged even if FMOD rejects it.
  return handle != nullptr ? static_cast<Class *>(handle)
                           : reinterpret_cast<Class *>(detail::nullHandleStandIn);
}

// Facade classes are never instantiated; only pointers to them exist.
#define LYRE_STUDIO_OPAQUE(Class, CType)                               \
 public:                                                               \
  Class() = delete;                                                    \
  Class(const Class &) = delete;                                       \
  ~Class() = delete;                                                   \
                                                                       \
 private:                                                              \
  CType *c() const {                                                   \
    const void *self = this;                                           \
    return self == detail::nullHandleStandIn                           \
               ? nullptr                                               \
               : reinterpret_cast<CType *>(const_cast<Class *>(this)); \
  }                                                                    \
  template <class Facade, class C>                                     \
  static C **out(Facade **facade) {                                    \
    return reinterpret_cast<C **>(facade);                             \
  }

// Declared ahead because System's methods name Bank, Bus and EventDescription pointers, and
// EventDescription's name EventInstance pointers, before those classes are defined. Only pointers
// are named, so incomplete types suffice.
class Bank;
class Bus;
class EventDescription;
class EventInstance;

// Wraps FMOD_STUDIO_SYSTEM. Banks, Buses and EventDescriptions come out of it through its
// pointer-writing methods.
class System {
  // The macro ends in a private section, which is why public: follows. So c() and out() stay
  // private to each class.
  LYRE_STUDIO_OPAQUE(System, FMOD_STUDIO_SYSTEM)

 public:
  // Static because no System exists before it. out() reinterprets the caller's System ** as
  // FMOD_STUDIO_SYSTEM **, so FMOD writes the raw handle straight into the caller's pointer. That
  // value never passes through fromHandle, so a result that may be 0 must be wrapped before a
  // method is called on it.
  static FMOD_RESULT create(System **system, unsigned int headerversion = FMOD_VERSION) {
    return FMOD_Studio_System_Create(out<System, FMOD_STUDIO_SYSTEM>(system), headerversion);
  }
  FMOD_RESULT initialize(int maxchannels, FMOD_STUDIO_INITFLAGS studioflags, FMOD_INITFLAGS flags,
                         void *extradriverdata) {
    return FMOD_Studio_System_Initialize(c(), maxchannels, studioflags, flags, extradriverdata);
  }
  FMOD_RESULT release() { return FMOD_Studio_System_Release(c()); }
  FMOD_RESULT update() { return FMOD_Studio_System_Update(c()); }
  FMOD_RESULT flushCommands() { return FMOD_Studio_System_FlushCommands(c()); }
  // Hands back the Core system as a raw FMOD_SYSTEM *, not a facade, for the C functions in
  // fmod_system.h that take it directly.
  FMOD_RESULT getCoreSystem(FMOD_SYSTEM **system) const {
    return FMOD_Studio_System_GetCoreSystem(c(), system);
  }
  FMOD_RESULT getBufferUsage(FMOD_STUDIO_BUFFER_USAGE *usage) const {
    return FMOD_Studio_System_GetBufferUsage(c(), usage);
  }
  FMOD_RESULT loadBankFile(const char *filename, FMOD_STUDIO_LOAD_BANK_FLAGS flags, Bank **bank) {
    // The Bank handle FMOD writes lands in the caller's Bank * through out(), at the same address
    // as the C handle.
    return FMOD_Studio_System_LoadBankFile(c(), filename, flags, out<Bank, FMOD_STUDIO_BANK>(bank));
  }
  FMOD_RESULT getBankCount(int *count) const { return FMOD_Studio_System_GetBankCount(c(), count); }
  // out() lets FMOD fill an array of Bank * as if it were FMOD_STUDIO_BANK *, since each facade
  // pointer holds the handle's address. capacity is the number of slots in array, and count
  // receives how many were written; getBankCount gives a size for the array.
  FMOD_RESULT getBankList(Bank **array, int capacity, int *count) const {
    return FMOD_Studio_System_GetBankList(c(), out<Bank, FMOD_STUDIO_BANK>(array), capacity, count);
  }
  FMOD_RESULT getBus(const char *path, Bus **bus) const {
    return FMOD_Studio_System_GetBus(c(), path, out<Bus, FMOD_STUDIO_BUS>(bus));
  }
  // As in getBus, the path is passed as given and the handle is written into the caller's pointer.
  FMOD_RESULT getEvent(const char *path, EventDescription **event) const {
    return FMOD_Studio_System_GetEvent(c(), path,
                                       out<EventDescription, FMOD_STUDIO_EVENTDESCRIPTION>(event));
  }
  // ignoreseekspeed converts from bool to FMOD_BOOL by the usual integer conversion, so false
  // becomes 0 and true becomes 1.
  FMOD_RESULT setParameterByName(const char *name, float value, bool ignoreseekspeed = false) {
    return FMOD_Studio_System_SetParameterByName(c(), name, value, ignoreseekspeed);
  }
  FMOD_RESULT setParameterByID(FMOD_STUDIO_PARAMETER_ID id, float value,
                               bool ignoreseekspeed = false) {
    return FMOD_Studio_System_SetParameterByID(c(), id, value, ignoreseekspeed);
  }
  FMOD_RESULT getParameterDescriptionCount(int *count) const {
    return FMOD_Studio_System_GetParameterDescriptionCount(c(), count);
  }
  FMOD_RESULT getParameterDescriptionList(FMOD_STUDIO_PARAMETER_DESCRIPTION *array, int capacity,
                                          int *count) const {
    return FMOD_Studio_System_GetParameterDescriptionList(c(), array, capacity, count);
  }
  FMOD_RESULT setNumListeners(int numlisteners) {
    return FMOD_Studio_System_SetNumListeners(c(), numlisteners);
  }
  // attenuationposition defaults to nullptr, which FMOD receives as null.
  FMOD_RESULT setListenerAttributes(int listener, const FMOD_3D_ATTRIBUTES *attributes,
                                    const FMOD_VECTOR *attenuationposition = nullptr) {
    return FMOD_Studio_System_SetListenerAttributes(c(), listener, attributes, attenuationposition);
  }
};

// Wraps FMOD_STUDIO_BANK, obtained from System::loadBankFile or System::getBankList.
class Bank {
  LYRE_STUDIO_OPAQUE(Bank, FMOD_STUDIO_BANK)

 public:
  FMOD_RESULT loadSampleData() { return FMOD_Studio_Bank_LoadSampleData(c()); }
  FMOD_RESULT getEventCount(int *count) const { return FMOD_Studio_Bank_GetEventCount(c(), count); }
  // Fills EventDescription pointers the same way System::getBankList fills Bank pointers.
  FMOD_RESULT getEventList(EventDescription **array, int capacity, int *count) const {
    return FMOD_Studio_Bank_GetEventList(
        c(), out<EventDescription, FMOD_STUDIO_EVENTDESCRIPTION>(array), capacity, count);
  }
};

class Bus {
  LYRE_STUDIO_OPAQUE(Bus, FMOD_STUDIO_BUS)

 public:
  FMOD_RESULT getMute(bool *mute) const {
    return detail::boolOut(
        mute, [this](FMOD_BOOL *value) { return FMOD_Studio_Bus_GetMute(c(), value); });
  }
  // mute converts to FMOD_BOOL as 0 or 1.
  FMOD_RESULT setMute(bool mute) { return FMOD_Studio_Bus_SetMute(c(), mute); }
  FMOD_RESULT getPaused(bool *paused) const {
    return detail::boolOut(
        paused, [this](FMOD_BOOL *value) { return FMOD_Studio_Bus_GetPaused(c(), value); });
  }
  FMOD_RESULT setPaused(bool paused) { return FMOD_Studio_Bus_SetPaused(c(), paused); }
  // finalvolume defaults to nullptr, so a caller that wants only the set volume passes a single
  // pointer.
  FMOD_RESULT getVolume(float *volume, float *finalvolume = nullptr) const {
    return FMOD_Studio_Bus_GetVolume(c(), volume, finalvolume);
  }
  FMOD_RESULT setVolume(float volume) { return FMOD_Studio_Bus_SetVolume(c(), volume); }
  FMOD_RESULT stopAllEvents(FMOD_STUDIO_STOP_MODE mode) {
    return FMOD_Studio_Bus_StopAllEvents(c(), mode);
  }
};

// Wraps FMOD_STUDIO_EVENTDESCRIPTION, obtained from System::getEvent or Bank::getEventList;
// EventInstances are created from it.
class EventDescription {
  LYRE_STUDIO_OPAQUE(EventDescription, FMOD_STUDIO_EVENTDESCRIPTION)

 public:
  // The new EventInstance handle goes straight into the caller's pointer through out(), not
  // through fromHandle.
  FMOD_RESULT createInstance(EventInstance **instance) const {
    return FMOD_Studio_EventDescription_CreateInstance(
        c(), out<EventInstance, FMOD_STUDIO_EVENTINSTANCE>(instance));
  }
  FMOD_RESULT loadSampleData() { return FMOD_Studio_EventDescription_LoadSampleData(c()); }
  FMOD_RESULT getID(FMOD_GUID *id) const { return FMOD_Studio_EventDescription_GetID(c(), id); }
  FMOD_RESULT getLength(int *length) const {
    return FMOD_Studio_EventDescription_GetLength(c(), length);
  }
  // size is the byte length of the path buffer, and retrieved receives a length from FMOD; both
  // pass through unchanged.
  FMOD_RESULT getPath(char *path, int size, int *retrieved) const {
    return FMOD_Studio_EventDescription_GetPath(c(), path, size, retrieved);
  }
  // Answers through boolOut like the Bus getters, so an unwritten answer leaves the caller's
  // preset.
  FMOD_RESULT hasCue(bool *cue) const {
    return detail::boolOut(
        cue, [this](FMOD_BOOL *value) { return FMOD_Studio_EventDescription_HasCue(c(), value); });
  }
  FMOD_RESULT getInstanceCount(int *count) const {
    return FMOD_Studio_EventDescription_GetInstanceCount(c(), count);
  }
  // As in Bank::getEventList, an array of EventInstance * is filled through out().
  FMOD_RESULT getInstanceList(EventInstance **array, int capacity, int *count) const {
    return FMOD_Studio_EventDescription_GetInstanceList(
        c(), out<EventInstance, FMOD_STUDIO_EVENTINSTANCE>(array), capacity, count);
  }
  FMOD_RESULT getParameterDescriptionCount(int *count) const {
    return FMOD_Studio_EventDescription_GetParameterDescriptionCount(c(), count);
  }
  // index counts from 0 up to the count from getParameterDescriptionCount.
  FMOD_RESULT getParameterDescriptionByIndex(int index,
                                             FMOD_STUDIO_PARAMETER_DESCRIPTION *parameter) const {
    return FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(c(), index, parameter);
  }
};

// Wraps FMOD_STUDIO_EVENTINSTANCE, made by EventDescription::createInstance.
class EventInstance {
  LYRE_STUDIO_OPAQUE(EventInstance, FMOD_STUDIO_EVENTINSTANCE)

 public:
  FMOD_RESULT start() { return FMOD_Studio_EventInstance_Start(c()); }
  FMOD_RESULT stop(FMOD_STUDIO_STOP_MODE mode) { return FMOD_Studio_EventInstance_Stop(c(), mode); }
  FMOD_RESULT release() { return FMOD_Studio_EventInstance_Release(c()); }
  FMOD_RESULT set3DAttributes(const FMOD_3D_ATTRIBUTES *attributes) {
    // The C function takes a non-const pointer but only reads through it.
    return FMOD_Studio_EventInstance_Set3DAttributes(c(),
                                                     const_cast<FMOD_3D_ATTRIBUTES *>(attributes));
  }
  FMOD_RESULT getPlaybackState(FMOD_STUDIO_PLAYBACK_STATE *state) const {
    return FMOD_Studio_EventInstance_GetPlaybackState(c(), state);
  }
  FMOD_RESULT getTimelinePosition(int *position) const {
    return FMOD_Studio_EventInstance_GetTimelinePosition(c(), position);
  }
  FMOD_RESULT setTimelinePosition(int position) {
    return FMOD_Studio_EventInstance_SetTimelinePosition(c(), position);
  }
  // boolOut again: when FMOD leaves the value unwritten, *paused keeps what the caller put there.
  FMOD_RESULT getPaused(bool *paused) const {
    return detail::boolOut(paused, [this](FMOD_BOOL *value) {
      return FMOD_Studio_EventInstance_GetPaused(c(), value);
    });
  }
  FMOD_RESULT setPaused(bool paused) { return FMOD_Studio_EventInstance_SetPaused(c(), paused); }
  FMOD_RESULT getVolume(float *volume, float *finalvolume = nullptr) const {
    return FMOD_Studio_EventInstance_GetVolume(c(), volume, finalvolume);
  }
  FMOD_RESULT setVolume(float volume) { return FMOD_Studio_EventInstance_SetVolume(c(), volume); }
  // index selects which property value sets; the enum passes through as given.
  FMOD_RESULT setProperty(FMOD_STUDIO_EVENT_PROPERTY index, float value) {
    return FMOD_Studio_EventInstance_SetProperty(c(), index, value);
  }
  FMOD_RESULT triggerCue() { return FMOD_Studio_EventInstance_TriggerCue(c()); }
  // finalvalue defaults to nullptr.
  FMOD_RESULT getParameterByName(const char *name, float *value,
                                 float *finalvalue = nullptr) const {
    return FMOD_Studio_EventInstance_GetParameterByName(c(), name, value, finalvalue);
  }
  FMOD_RESULT setParameterByName(const char *name, float value, bool ignoreseekspeed = false) {
    return FMOD_Studio_EventInstance_SetParameterByName(c(), name, value, ignoreseekspeed);
  }
  FMOD_RESULT setParameterByID(FMOD_STUDIO_PARAMETER_ID id, float value,
                               bool ignoreseekspeed = false) {
    return FMOD_Studio_EventInstance_SetParameterByID(c(), id, value, ignoreseekspeed);
  }
  // The pointer is passed through as given; the facade neither copies nor frees what it points to.
  FMOD_RESULT setUserData(void *userdata) {
    return FMOD_Studio_EventInstance_SetUserData(c(), userdata);
  }
  FMOD_RESULT getUserData(void **userdata) const {
    return FMOD_Studio_EventInstance_GetUserData(c(), userdata);
  }
  // callbackmask defaults to FMOD_STUDIO_EVENT_CALLBACK_ALL, so a callback set without a mask is
  // registered for every callback type.
  FMOD_RESULT setCallback(
      FMOD_STUDIO_EVENT_CALLBACK callback,
      FMOD_STUDIO_EVENT_CALLBACK_TYPE callbackmask = FMOD_STUDIO_EVENT_CALLBACK_ALL) {
    return FMOD_Studio_EventInstance_SetCallback(c(), callback, callbackmask);
  }
};

#undef LYRE_STUDIO_OPAQUE

}  // namespace FMOD::Studio

namespace Studio = FMOD::Studio;
