// FMOD Core: System, Memory, File and Debug functions, and the types only they use.
#pragma once

#include "fmod_common.h"
#include "fmod_dsp.h"

#ifdef __cplusplus
extern "C" {
#endif

// Plain unsigned typedefs rather than enums, so any value FMOD defines crosses without a cast.
typedef unsigned int FMOD_PORT_TYPE;         // values are platform-specific in 2.01
// unsigned long long is always at least 64 bits wide, and it is passed by value to
// FMOD_System_AttachChannelGroupToPort.
typedef unsigned long long FMOD_PORT_INDEX;  // FMOD_PORT_INDEX_NONE is all ones
// A bitmask type: FMOD_System_SetCallback takes a mask of these, and the callback receives one as
// type.
typedef unsigned int FMOD_SYSTEM_CALLBACK_TYPE;
// Passed to each memory callback, and as memtypeflags to FMOD_Memory_Initialize.
typedef unsigned int FMOD_MEMORY_TYPE;
// Declared but never defined, so this header cannot create or size one; only a pointer can be
// formed, as FMOD_System_RegisterCodec takes.
typedef struct FMOD_CODEC_DESCRIPTION FMOD_CODEC_DESCRIPTION;  // crosses only by address

// The fixed underlying int makes every int a valid value of the type. So output types between
// FMOD_OUTPUTTYPE_NOSOUND and FMOD_OUTPUTTYPE_MAX that have no name here can still be stored and
// passed.
typedef enum FMOD_OUTPUTTYPE : int {
  FMOD_OUTPUTTYPE_AUTODETECT,
  FMOD_OUTPUTTYPE_UNKNOWN,
  FMOD_OUTPUTTYPE_NOSOUND,
  FMOD_OUTPUTTYPE_MAX = 19,
  FMOD_OUTPUTTYPE_FORCEINT = 65536
} FMOD_OUTPUTTYPE;

// MAX follows DSP and so equals 3, the number of named plug-in types. Values 0 to 2 select the
// type in FMOD_System_GetNumPlugins and FMOD_System_GetPluginHandle.
typedef enum FMOD_PLUGINTYPE : int {
  FMOD_PLUGINTYPE_OUTPUT,
  FMOD_PLUGINTYPE_CODEC,
  FMOD_PLUGINTYPE_DSP,
  FMOD_PLUGINTYPE_MAX,
  FMOD_PLUGINTYPE_FORCEINT = 65536
} FMOD_PLUGINTYPE;

// Installed with FMOD_System_SetCallback. type is one bit of FMOD_SYSTEM_CALLBACK_TYPE, and the
// two command-data pointers carry per-type data.
typedef FMOD_RESULT(F_CALL *FMOD_SYSTEM_CALLBACK)(FMOD_SYSTEM *system,
                                                  FMOD_SYSTEM_CALLBACK_TYPE type,
                                                  void *commanddata1, void *commanddata2,
                                                  void *userdata);
// FMOD passes a channel or group and its distance and takes the returned float as the level for
// that distance. Installed with FMOD_System_Set3DRolloffCallback.
typedef float(F_CALL *FMOD_3D_ROLLOFF_CALLBACK)(FMOD_CHANNELCONTROL *channelcontrol,
                                                float distance);
// size is an unsigned int, so one allocation request cannot exceed UINT_MAX bytes. sourcestr names
// where the request came from.
typedef void *(F_CALL *FMOD_MEMORY_ALLOC_CALLBACK)(unsigned int size, FMOD_MEMORY_TYPE type,
                                                   const char *sourcestr);
// ptr is a block from an earlier allocation callback, and size is the new size wanted for it.
typedef void *(F_CALL *FMOD_MEMORY_REALLOC_CALLBACK)(void *ptr, unsigned int size,
                                                     FMOD_MEMORY_TYPE type, const char *sourcestr);
typedef void(F_CALL *FMOD_MEMORY_FREE_CALLBACK)(void *ptr, FMOD_MEMORY_TYPE type,
                                                const char *sourcestr);

// Takes no system handle, like the Memory and File functions, so it applies to FMOD as a whole
// rather than to one system.
FMOD_RESULT F_CALL FMOD_Debug_Initialize(FMOD_DEBUG_FLAGS flags, FMOD_DEBUG_MODE mode,
                                         FMOD_DEBUG_CALLBACK callback, const char *filename);

// Takes either a memory pool (poolmem and poollen) or the three callbacks. poollen is an int, so a
// pool larger than INT_MAX bytes cannot be described.
FMOD_RESULT F_CALL FMOD_Memory_Initialize(void *poolmem, int poollen,
                                          FMOD_MEMORY_ALLOC_CALLBACK useralloc,
                                          FMOD_MEMORY_REALLOC_CALLBACK userrealloc,
                                          FMOD_MEMORY_FREE_CALLBACK userfree,
                                          FMOD_MEMORY_TYPE memtypeflags);
// blocking is an FMOD_BOOL, so a C++ caller passes 0 or 1.
FMOD_RESULT F_CALL FMOD_Memory_GetStats(int *currentalloced, int *maxalloced, FMOD_BOOL blocking);
// busy is an int used as a flag; FMOD_File_GetDiskBusy reads the current setting back.
FMOD_RESULT F_CALL FMOD_File_SetDiskBusy(int busy);
FMOD_RESULT F_CALL FMOD_File_GetDiskBusy(int *busy);

// Output, drivers and the mixer.
FMOD_RESULT F_CALL FMOD_System_SetOutput(FMOD_SYSTEM *system, FMOD_OUTPUTTYPE output);
// Reads back the output type set by FMOD_System_SetOutput.
FMOD_RESULT F_CALL FMOD_System_GetOutput(FMOD_SYSTEM *system, FMOD_OUTPUTTYPE *output);
FMOD_RESULT F_CALL FMOD_System_GetNumDrivers(FMOD_SYSTEM *system, int *numdrivers);
// id is a driver index below the count from FMOD_System_GetNumDrivers. name is filled up to
// namelen bytes, and the other out-pointers receive the driver's GUID, rate, speaker mode and
// channel count.
FMOD_RESULT F_CALL FMOD_System_GetDriverInfo(FMOD_SYSTEM *system, int id, char *name, int namelen,
                                             FMOD_GUID *guid, int *systemrate,
                                             FMOD_SPEAKERMODE *speakermode,
                                             int *speakermodechannels);
// Takes the same driver index as FMOD_System_GetDriverInfo.
FMOD_RESULT F_CALL FMOD_System_SetDriver(FMOD_SYSTEM *system, int driver);
FMOD_RESULT F_CALL FMOD_System_GetDriver(FMOD_SYSTEM *system, int *driver);
FMOD_RESULT F_CALL FMOD_System_SetSoftwareChannels(FMOD_SYSTEM *system, int numsoftwarechannels);
FMOD_RESULT F_CALL FMOD_System_GetSoftwareChannels(FMOD_SYSTEM *system, int *numsoftwarechannels);
// filebuffersize is read in the unit given by filebuffersizetype, so the same number means
// different amounts for a time unit and a byte unit.
FMOD_RESULT F_CALL FMOD_System_SetStreamBufferSize(FMOD_SYSTEM *system, unsigned int filebuffersize,
                                                   FMOD_TIMEUNIT filebuffersizetype);
FMOD_RESULT F_CALL FMOD_System_GetStreamBufferSize(FMOD_SYSTEM *system,
                                                   unsigned int *filebuffersize,
                                                   FMOD_TIMEUNIT *filebuffersizetype);
// x and y place the speaker; active is an FMOD_BOOL, not a C++ bool.
FMOD_RESULT F_CALL FMOD_System_SetSpeakerPosition(FMOD_SYSTEM *system, FMOD_SPEAKER speaker,
                                                  float x, float y, FMOD_BOOL active);
FMOD_RESULT F_CALL FMOD_System_GetSpeakerPosition(FMOD_SYSTEM *system, FMOD_SPEAKER speaker,
                                                  float *x, float *y, FMOD_BOOL *active);
// Writes the output's native handle as an untyped pointer, so its type depends on the output in
// use.
FMOD_RESULT F_CALL FMOD_System_GetOutputHandle(FMOD_SYSTEM *system, void **handle);
// channels and realchannels are two separate counts written by one call.
FMOD_RESULT F_CALL FMOD_System_GetChannelsPlaying(FMOD_SYSTEM *system, int *channels,
                                                  int *realchannels);
FMOD_RESULT F_CALL FMOD_System_GetCPUUsage(FMOD_SYSTEM *system, float *dsp, float *stream,
                                           float *geometry, float *update, float *total);
// Pairs with FMOD_System_UnlockDSP on the same system, and the code between the two runs with the
// mixer held.
FMOD_RESULT F_CALL FMOD_System_LockDSP(FMOD_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_System_UnlockDSP(FMOD_SYSTEM *system);
// Pairs with FMOD_System_MixerResume on the same system.
FMOD_RESULT F_CALL FMOD_System_MixerSuspend(FMOD_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_System_MixerResume(FMOD_SYSTEM *system);
// callbackmask selects which FMOD_SYSTEM_CALLBACK_TYPE bits invoke callback.
FMOD_RESULT F_CALL FMOD_System_SetCallback(FMOD_SYSTEM *system, FMOD_SYSTEM_CALLBACK callback,
                                           FMOD_SYSTEM_CALLBACK_TYPE callbackmask);
// The pointer is stored as given; FMOD_System_GetUserData hands it back.
FMOD_RESULT F_CALL FMOD_System_SetUserData(FMOD_SYSTEM *system, void *userdata);
FMOD_RESULT F_CALL FMOD_System_GetUserData(FMOD_SYSTEM *system, void **userdata);

// Files, network and plug-ins.
FMOD_RESULT F_CALL FMOD_System_SetFileSystem(FMOD_SYSTEM *system, FMOD_FILE_OPEN_CALLBACK useropen,
                                             FMOD_FILE_CLOSE_CALLBACK userclose,
                                             FMOD_FILE_READ_CALLBACK userread,
                                             FMOD_FILE_SEEK_CALLBACK userseek,
                                             FMOD_FILE_ASYNCREAD_CALLBACK userasyncread,
                                             FMOD_FILE_ASYNCCANCEL_CALLBACK userasynccancel,
                                             int blockalign);
// Unlike FMOD_System_SetFileSystem, takes only the open, close, read and seek callbacks, with no
// asynchronous pair and no block alignment.
FMOD_RESULT F_CALL FMOD_System_AttachFileSystem(FMOD_SYSTEM *system,
                                                FMOD_FILE_OPEN_CALLBACK useropen,
                                                FMOD_FILE_CLOSE_CALLBACK userclose,
                                                FMOD_FILE_READ_CALLBACK userread,
                                                FMOD_FILE_SEEK_CALLBACK userseek);
FMOD_RESULT F_CALL FMOD_System_SetNetworkProxy(FMOD_SYSTEM *system, const char *proxy);
// proxylen bounds the buffer proxy is written into.
FMOD_RESULT F_CALL FMOD_System_GetNetworkProxy(FMOD_SYSTEM *system, char *proxy, int proxylen);
FMOD_RESULT F_CALL FMOD_System_SetNetworkTimeout(FMOD_SYSTEM *system, int timeout);
FMOD_RESULT F_CALL FMOD_System_GetNetworkTimeout(FMOD_SYSTEM *system, int *timeout);
FMOD_RESULT F_CALL FMOD_System_SetPluginPath(FMOD_SYSTEM *system, const char *path);
// handle receives the plug-in's handle, the value that UnloadPlugin, GetPluginInfo,
// SetOutputByPlugin and CreateDSPByPlugin take.
FMOD_RESULT F_CALL FMOD_System_LoadPlugin(FMOD_SYSTEM *system, const char *filename,
                                          unsigned int *handle, unsigned int priority);
FMOD_RESULT F_CALL FMOD_System_UnloadPlugin(FMOD_SYSTEM *system, unsigned int handle);
FMOD_RESULT F_CALL FMOD_System_GetNumPlugins(FMOD_SYSTEM *system, FMOD_PLUGINTYPE plugintype,
                                             int *numplugins);
// index runs from 0 up to the count from FMOD_System_GetNumPlugins for the same plugintype.
FMOD_RESULT F_CALL FMOD_System_GetPluginHandle(FMOD_SYSTEM *system, FMOD_PLUGINTYPE plugintype,
                                               int index, unsigned int *handle);
// name is filled up to namelen bytes, and plugintype and version receive the plug-in's type and
// version.
FMOD_RESULT F_CALL FMOD_System_GetPluginInfo(FMOD_SYSTEM *system, unsigned int handle,
                                             FMOD_PLUGINTYPE *plugintype, char *name, int namelen,
                                             unsigned int *version);
FMOD_RESULT F_CALL FMOD_System_SetOutputByPlugin(FMOD_SYSTEM *system, unsigned int handle);
FMOD_RESULT F_CALL FMOD_System_GetOutputByPlugin(FMOD_SYSTEM *system, unsigned int *handle);
// handle names a DSP plug-in from FMOD_System_LoadPlugin, FMOD_System_RegisterDSP or
// FMOD_System_GetPluginHandle.
FMOD_RESULT F_CALL FMOD_System_CreateDSPByPlugin(FMOD_SYSTEM *system, unsigned int handle,
                                                 FMOD_DSP **dsp);
// Writes a pointer to a const description, so the caller can read it but not change it through
// that pointer.
FMOD_RESULT F_CALL FMOD_System_GetDSPInfoByPlugin(FMOD_SYSTEM *system, unsigned int handle,
                                                  const FMOD_DSP_DESCRIPTION **description);
// description is non-const here, while FMOD_System_RegisterDSP takes its description as const.
FMOD_RESULT F_CALL FMOD_System_RegisterCodec(FMOD_SYSTEM *system,
                                             FMOD_CODEC_DESCRIPTION *description,
                                             unsigned int *handle, unsigned int priority);
FMOD_RESULT F_CALL FMOD_System_RegisterDSP(FMOD_SYSTEM *system,
                                           const FMOD_DSP_DESCRIPTION *description,
                                           unsigned int *handle);

// 3D sound, reverb and geometry settings.
FMOD_RESULT F_CALL FMOD_System_Set3DSettings(FMOD_SYSTEM *system, float dopplerscale,
                                             float distancefactor, float rolloffscale);
FMOD_RESULT F_CALL FMOD_System_Get3DSettings(FMOD_SYSTEM *system, float *dopplerscale,
                                             float *distancefactor, float *rolloffscale);
// Core's own listener count, set by a separate function from Studio's System::setNumListeners.
FMOD_RESULT F_CALL FMOD_System_Set3DNumListeners(FMOD_SYSTEM *system, int numlisteners);
FMOD_RESULT F_CALL FMOD_System_Get3DNumListeners(FMOD_SYSTEM *system, int *numlisteners);
// listener is an index below the count set with FMOD_System_Set3DNumListeners. The four vectors
// are only read here, while FMOD_System_Get3DListenerAttributes fills the same four.
FMOD_RESULT F_CALL FMOD_System_Set3DListenerAttributes(FMOD_SYSTEM *system, int listener,
                                                       const FMOD_VECTOR *pos,
                                                       const FMOD_VECTOR *vel,
                                                       const FMOD_VECTOR *forward,
                                                       const FMOD_VECTOR *up);
FMOD_RESULT F_CALL FMOD_System_Get3DListenerAttributes(FMOD_SYSTEM *system, int listener,
                                                       FMOD_VECTOR *pos, FMOD_VECTOR *vel,
                                                       FMOD_VECTOR *forward, FMOD_VECTOR *up);
FMOD_RESULT F_CALL FMOD_System_Set3DRolloffCallback(FMOD_SYSTEM *system,
                                                    FMOD_3D_ROLLOFF_CALLBACK callback);
// instance selects one of the system's reverb instances by index; the Get form fills prop for the
// same index.
FMOD_RESULT F_CALL FMOD_System_SetReverbProperties(FMOD_SYSTEM *system, int instance,
                                                   const FMOD_REVERB_PROPERTIES *prop);
FMOD_RESULT F_CALL FMOD_System_GetReverbProperties(FMOD_SYSTEM *system, int instance,
                                                   FMOD_REVERB_PROPERTIES *prop);
FMOD_RESULT F_CALL FMOD_System_SetGeometrySettings(FMOD_SYSTEM *system, float maxworldsize);
FMOD_RESULT F_CALL FMOD_System_GetGeometrySettings(FMOD_SYSTEM *system, float *maxworldsize);
// listener and source are read, and direct and reverb receive the occlusion between those two
// points.
FMOD_RESULT F_CALL FMOD_System_GetGeometryOcclusion(FMOD_SYSTEM *system,
                                                    const FMOD_VECTOR *listener,
                                                    const FMOD_VECTOR *source, float *direct,
                                                    float *reverb);

// Objects the system makes.
FMOD_RESULT F_CALL FMOD_System_CreateChannelGroup(FMOD_SYSTEM *system, const char *name,
                                                  FMOD_CHANNELGROUP **channelgroup);
FMOD_RESULT F_CALL FMOD_System_CreateSoundGroup(FMOD_SYSTEM *system, const char *name,
                                                FMOD_SOUNDGROUP **soundgroup);
// Each creating function here writes the new object's handle through its last pointer.
FMOD_RESULT F_CALL FMOD_System_CreateReverb3D(FMOD_SYSTEM *system, FMOD_REVERB3D **reverb);
FMOD_RESULT F_CALL FMOD_System_CreateGeometry(FMOD_SYSTEM *system, int maxpolygons, int maxvertices,
                                              FMOD_GEOMETRY **geometry);
// data and datasize describe a block of geometry held in memory.
FMOD_RESULT F_CALL FMOD_System_LoadGeometry(FMOD_SYSTEM *system, const void *data, int datasize,
                                            FMOD_GEOMETRY **geometry);
FMOD_RESULT F_CALL FMOD_System_GetChannel(FMOD_SYSTEM *system, int channelid,
                                          FMOD_CHANNEL **channel);
FMOD_RESULT F_CALL FMOD_System_GetMasterSoundGroup(FMOD_SYSTEM *system,
                                                   FMOD_SOUNDGROUP **soundgroup);
// portIndex is the 64-bit FMOD_PORT_INDEX, so all ones fits without truncation; passThru is an
// FMOD_BOOL.
FMOD_RESULT F_CALL FMOD_System_AttachChannelGroupToPort(FMOD_SYSTEM *system,
                                                        FMOD_PORT_TYPE portType,
                                                        FMOD_PORT_INDEX portIndex,
                                                        FMOD_CHANNELGROUP *channelgroup,
                                                        FMOD_BOOL passThru);
// Takes only the channel group; the port it was attached to is not named again.
FMOD_RESULT F_CALL FMOD_System_DetachChannelGroupFromPort(FMOD_SYSTEM *system,
                                                          FMOD_CHANNELGROUP *channelgroup);

// Writes the new system handle, which every other FMOD_System function here takes first.
FMOD_RESULT F_CALL FMOD_System_Create(FMOD_SYSTEM **system);
// Release ends the handle's use, while Close shuts the output down without releasing the handle.
FMOD_RESULT F_CALL FMOD_System_Release(FMOD_SYSTEM *system);
FMOD_RESULT F_CALL FMOD_System_Close(FMOD_SYSTEM *system);
// version is written as one unsigned int.
FMOD_RESULT F_CALL FMOD_System_GetVersion(FMOD_SYSTEM *system, unsigned int *version);
// samplerate, speakermode and numrawspeakers are read back together by
// FMOD_System_GetSoftwareFormat.
FMOD_RESULT F_CALL FMOD_System_SetSoftwareFormat(FMOD_SYSTEM *system, int samplerate,
                                                 FMOD_SPEAKERMODE speakermode, int numrawspeakers);
FMOD_RESULT F_CALL FMOD_System_GetSoftwareFormat(FMOD_SYSTEM *system, int *samplerate,
                                                 FMOD_SPEAKERMODE *speakermode,
                                                 int *numrawspeakers);
// settings is non-const for Set as well as Get.
FMOD_RESULT F_CALL FMOD_System_SetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings);
FMOD_RESULT F_CALL FMOD_System_GetAdvancedSettings(FMOD_SYSTEM *system,
                                                   FMOD_ADVANCEDSETTINGS *settings);
FMOD_RESULT F_CALL FMOD_System_GetDSPBufferSize(FMOD_SYSTEM *system, unsigned int *bufferlength,
                                                int *numbuffers);
// bufferlength is unsigned and numbuffers is an int, matching the Get form above.
FMOD_RESULT F_CALL FMOD_System_SetDSPBufferSize(FMOD_SYSTEM *system, unsigned int bufferlength,
                                                int numbuffers);
// name_or_data is a file name or, depending on mode, a pointer to data in memory; exinfo carries
// the extra details for such modes.
FMOD_RESULT F_CALL FMOD_System_CreateSound(FMOD_SYSTEM *system, const char *name_or_data,
                                           FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo,
                                           FMOD_SOUND **sound);
// Same parameters as FMOD_System_CreateSound.
FMOD_RESULT F_CALL FMOD_System_CreateStream(FMOD_SYSTEM *system, const char *name_or_data,
                                            FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo,
                                            FMOD_SOUND **sound);
FMOD_RESULT F_CALL FMOD_System_CreateDSP(FMOD_SYSTEM *system,
                                         const FMOD_DSP_DESCRIPTION *description, FMOD_DSP **dsp);
FMOD_RESULT F_CALL FMOD_System_CreateDSPByType(FMOD_SYSTEM *system, FMOD_DSP_TYPE type,
                                               FMOD_DSP **dsp);
// paused is an FMOD_BOOL; channel receives the channel that plays sound within channelgroup.
FMOD_RESULT F_CALL FMOD_System_PlaySound(FMOD_SYSTEM *system, FMOD_SOUND *sound,
                                         FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused,
                                         FMOD_CHANNEL **channel);
FMOD_RESULT F_CALL FMOD_System_GetMasterChannelGroup(FMOD_SYSTEM *system,
                                                     FMOD_CHANNELGROUP **channelgroup);

// Recording: drivers, and recording into a user-created sound.
FMOD_RESULT F_CALL FMOD_System_GetRecordNumDrivers(FMOD_SYSTEM *system, int *numdrivers,
                                                   int *numconnected);
// Like FMOD_System_GetDriverInfo with an extra state out-pointer. id counts recording drivers from
// FMOD_System_GetRecordNumDrivers, not output drivers.
FMOD_RESULT F_CALL FMOD_System_GetRecordDriverInfo(FMOD_SYSTEM *system, int id, char *name,
                                                   int namelen, FMOD_GUID *guid, int *systemrate,
                                                   FMOD_SPEAKERMODE *speakermode,
                                                   int *speakermodechannels,
                                                   FMOD_DRIVER_STATE *state);
// position is unsigned and is read for recording driver id.
FMOD_RESULT F_CALL FMOD_System_GetRecordPosition(FMOD_SYSTEM *system, int id,
                                                 unsigned int *position);
// Records from driver id into sound. loop, an FMOD_BOOL, chooses whether recording wraps around
// within the sound.
FMOD_RESULT F_CALL FMOD_System_RecordStart(FMOD_SYSTEM *system, int id, FMOD_SOUND *sound,
                                           FMOD_BOOL loop);
FMOD_RESULT F_CALL FMOD_System_RecordStop(FMOD_SYSTEM *system, int id);
// recording receives an FMOD_BOOL for driver id.
FMOD_RESULT F_CALL FMOD_System_IsRecording(FMOD_SYSTEM *system, int id, FMOD_BOOL *recording);

#ifdef __cplusplus
}
#endif
