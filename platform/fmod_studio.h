// The FMOD Studio C API as the bridge calls it (through the class facade of fmod_studio.hpp).
#pragma once

#include "fmod_studio_common.h"

#ifdef __cplusplus
extern "C" {
#endif

// System
FMOD_RESULT F_CALL FMOD_Studio_System_Create(FMOD_STUDIO_SYSTEM **system,
                                             unsigned int headerversion);
// Create comes first, then Initialize once before any other call on the system. studioflags
// configure the Studio layer and flags configure the Core system it drives. Release ends the use
// of the system and of every handle obtained through it.
FMOD_RESULT F_CALL FMOD_Studio_System_Initialize(FMOD_STUDIO_SYSTEM *system, int maxchannels,
                                                 FMOD_STUDIO_INITFLAGS studioflags,
                                                 FMOD_INITFLAGS flags, void *extradriverdata);
FMOD_RESULT F_CALL FMOD_Studio_System_Release(FMOD_STUDIO_SYSTEM *system);
// Studio calls are queued as commands, and Update hands them over and refreshes state, so it must
// run regularly. FlushCommands instead waits until the queued commands have been carried out.
FMOD_RESULT F_CALL FMOD_Studio_System_Update(FMOD_STUDIO_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_Studio_System_FlushCommands(FMOD_STUDIO_SYSTEM *system);
// Returns the Core system under Studio, through which Core objects such as sounds and geometry are
// reached.
FMOD_RESULT F_CALL FMOD_Studio_System_GetCoreSystem(FMOD_STUDIO_SYSTEM *system,
                                                    FMOD_SYSTEM **coresystem);
// Fills FMOD_STUDIO_BUFFER_USAGE. Its studiocommandqueue peakusage and stallcount show how full
// the command queue got and how often a call had to wait for room.
FMOD_RESULT F_CALL FMOD_Studio_System_GetBufferUsage(FMOD_STUDIO_SYSTEM *system,
                                                     FMOD_STUDIO_BUFFER_USAGE *usage);
// Loads the bank at filename and hands back its handle. The events, buses and parameters in the
// bank can be found by path or ID only after it is loaded.
FMOD_RESULT F_CALL FMOD_Studio_System_LoadBankFile(FMOD_STUDIO_SYSTEM *system, const char *filename,
                                                   FMOD_STUDIO_LOAD_BANK_FLAGS flags,
                                                   FMOD_STUDIO_BANK **bank);
FMOD_RESULT F_CALL FMOD_Studio_System_GetBankCount(FMOD_STUDIO_SYSTEM *system, int *count);
// Writes at most capacity handles into array and the number written through count. GetBankCount
// gives the size to allocate first, and the other Count and List pairs below work the same way.
FMOD_RESULT F_CALL FMOD_Studio_System_GetBankList(FMOD_STUDIO_SYSTEM *system,
                                                  FMOD_STUDIO_BANK **array, int capacity,
                                                  int *count);
// pathOrID takes a path, such as "bus:/" for the master bus, or an ID in its string form.
FMOD_RESULT F_CALL FMOD_Studio_System_GetBus(FMOD_STUDIO_SYSTEM *system, const char *pathOrID,
                                             FMOD_STUDIO_BUS **bus);
FMOD_RESULT F_CALL FMOD_Studio_System_GetEvent(FMOD_STUDIO_SYSTEM *system, const char *pathOrID,
                                               FMOD_STUDIO_EVENTDESCRIPTION **event);
// Sets a global parameter; with ignoreseekspeed true it jumps straight to value instead of moving
// at the parameter's seek speed. SetParameterByID skips the name lookup and takes the id from a
// parameter description.
FMOD_RESULT F_CALL FMOD_Studio_System_SetParameterByName(FMOD_STUDIO_SYSTEM *system,
                                                         const char *name, float value,
                                                         FMOD_BOOL ignoreseekspeed);
FMOD_RESULT F_CALL FMOD_Studio_System_SetParameterByID(FMOD_STUDIO_SYSTEM *system,
                                                       FMOD_STUDIO_PARAMETER_ID id, float value,
                                                       FMOD_BOOL ignoreseekspeed);
FMOD_RESULT F_CALL FMOD_Studio_System_GetParameterDescriptionCount(FMOD_STUDIO_SYSTEM *system,
                                                                   int *count);
FMOD_RESULT F_CALL FMOD_Studio_System_GetParameterDescriptionList(
    FMOD_STUDIO_SYSTEM *system, FMOD_STUDIO_PARAMETER_DESCRIPTION *array, int capacity, int *count);
// index in SetListenerAttributes runs from zero below the count set here. attenuationposition lets
// distance attenuation be measured from a point other than the listener's own position.
FMOD_RESULT F_CALL FMOD_Studio_System_SetNumListeners(FMOD_STUDIO_SYSTEM *system, int numlisteners);
FMOD_RESULT F_CALL FMOD_Studio_System_SetListenerAttributes(FMOD_STUDIO_SYSTEM *system, int index,
                                                            const FMOD_3D_ATTRIBUTES *attributes,
                                                            const FMOD_VECTOR *attenuationposition);

// Bank
FMOD_RESULT F_CALL FMOD_Studio_Bank_LoadSampleData(FMOD_STUDIO_BANK *bank);
FMOD_RESULT F_CALL FMOD_Studio_Bank_GetEventCount(FMOD_STUDIO_BANK *bank, int *count);
// Fills array with at most capacity event descriptions from this bank, sized first with
// GetEventCount.
FMOD_RESULT F_CALL FMOD_Studio_Bank_GetEventList(FMOD_STUDIO_BANK *bank,
                                                 FMOD_STUDIO_EVENTDESCRIPTION **array, int capacity,
                                                 int *count);

// Bus
FMOD_RESULT F_CALL FMOD_Studio_Bus_GetMute(FMOD_STUDIO_BUS *bus, FMOD_BOOL *mute);
FMOD_RESULT F_CALL FMOD_Studio_Bus_SetMute(FMOD_STUDIO_BUS *bus, FMOD_BOOL mute);
FMOD_RESULT F_CALL FMOD_Studio_Bus_GetPaused(FMOD_STUDIO_BUS *bus, FMOD_BOOL *paused);
FMOD_RESULT F_CALL FMOD_Studio_Bus_SetPaused(FMOD_STUDIO_BUS *bus, FMOD_BOOL paused);
// volume is the level set with SetVolume, and finalvolume is the level after everything else
// acting on the bus is applied.
FMOD_RESULT F_CALL FMOD_Studio_Bus_GetVolume(FMOD_STUDIO_BUS *bus, float *volume,
                                             float *finalvolume);
FMOD_RESULT F_CALL FMOD_Studio_Bus_SetVolume(FMOD_STUDIO_BUS *bus, float volume);
// mode chooses between letting the events fade out and cutting them off at once.
FMOD_RESULT F_CALL FMOD_Studio_Bus_StopAllEvents(FMOD_STUDIO_BUS *bus, FMOD_STUDIO_STOP_MODE mode);

// EventDescription
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_CreateInstance(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_STUDIO_EVENTINSTANCE **instance);
// Loads the event's sample data ahead of time, so a later Start need not wait for it.
FMOD_RESULT F_CALL
FMOD_Studio_EventDescription_LoadSampleData(FMOD_STUDIO_EVENTDESCRIPTION *eventdescription);
FMOD_RESULT F_CALL
FMOD_Studio_EventDescription_GetID(FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_GUID *id);
// length is in milliseconds.
FMOD_RESULT F_CALL
FMOD_Studio_EventDescription_GetLength(FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int *length);
// path gets at most size bytes, and retrieved reports the length of the path, so a caller can tell
// when the result was cut off.
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetPath(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, char *path, int size, int *retrieved);
// cue reports whether the event has a cue that TriggerCue on an instance can act on.
FMOD_RESULT F_CALL
FMOD_Studio_EventDescription_HasCue(FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_BOOL *cue);
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetInstanceCount(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int *count);
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetInstanceList(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, FMOD_STUDIO_EVENTINSTANCE **array, int capacity,
    int *count);
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetParameterDescriptionCount(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int *count);
// index runs from zero below the count above; the description's id is what the SetParameterByID
// calls take.
FMOD_RESULT F_CALL FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(
    FMOD_STUDIO_EVENTDESCRIPTION *eventdescription, int index,
    FMOD_STUDIO_PARAMETER_DESCRIPTION *parameter);

// EventInstance
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Start(FMOD_STUDIO_EVENTINSTANCE *eventinstance);
// Release lets the instance be destroyed once it has stopped; its handle must not be used after
// the call.
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Stop(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                  FMOD_STUDIO_STOP_MODE mode);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Release(FMOD_STUDIO_EVENTINSTANCE *eventinstance);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_Set3DAttributes(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_3D_ATTRIBUTES *attributes);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetPlaybackState(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_STUDIO_PLAYBACK_STATE *state);
// Timeline positions are in milliseconds.
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetTimelinePosition(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, int *position);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetTimelinePosition(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, int position);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetPaused(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       FMOD_BOOL *paused);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetPaused(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       FMOD_BOOL paused);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetVolume(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       float *volume, float *finalvolume);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetVolume(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                       float volume);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetProperty(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                         FMOD_STUDIO_EVENT_PROPERTY index,
                                                         float value);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_TriggerCue(FMOD_STUDIO_EVENTINSTANCE *eventinstance);
// value is what was last set, and finalvalue is the value after automation and modulation.
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetParameterByName(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, const char *name, float *value, float *finalvalue);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetParameterByName(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, const char *name, float value,
    FMOD_BOOL ignoreseekspeed);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetParameterByID(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_STUDIO_PARAMETER_ID id, float value,
    FMOD_BOOL ignoreseekspeed);
// userdata is an opaque pointer stored with the instance, so a callback given the instance can
// find the caller's own object.
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetUserData(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                         void *userdata);
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_GetUserData(FMOD_STUDIO_EVENTINSTANCE *eventinstance,
                                                         void **userdata);
// callbackmask selects which callback types FMOD delivers to callback; types outside the mask are
// not passed to it.
FMOD_RESULT F_CALL FMOD_Studio_EventInstance_SetCallback(
    FMOD_STUDIO_EVENTINSTANCE *eventinstance, FMOD_STUDIO_EVENT_CALLBACK callback,
    FMOD_STUDIO_EVENT_CALLBACK_TYPE callbackmask);

#ifdef __cplusplus
}
#endif
