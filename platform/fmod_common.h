// What the bridge sees of FMOD Core 2.01.07: calling convention, result codes, object types,
// enumerations and structures. Written from FMOD's published API facts; field names and
// layouts are FMOD's so that the same code links against the vendor's fmod.dll.
//
// FMOD's enumerations are 32-bit ints (each has a FORCEINT member) and callers may pass any
// 32-bit value; declaring them `: int` keeps such values defined behaviour in C++.
#pragma once

#include <stddef.h>

#if defined(_WIN32) || defined(__CYGWIN__)
// On Windows and Cygwin every FMOD entry point and callback is declared __stdcall, where the
// callee pops its own arguments. A declaration whose convention differs from the DLL's still
// links, but on 32-bit x86 it unbalances the stack at run time. On other platforms the macro
// expands to nothing and the platform's default convention applies.
#define F_CALL __stdcall
#else
#define F_CALL
#endif
// Callbacks use the same convention as the exports, so a function handed to FMOD is called the
// same way FMOD's own entry points are.
#define F_CALLBACK F_CALL

#ifdef __cplusplus
extern "C" {
#endif

// Holds the version named at the top of the file as hexadecimal digit groups, so a later version
// always compares as a larger integer.
#define FMOD_VERSION 0x00020107

// FMOD's boolean is a 4-byte int rather than C++ bool, so arguments and structure fields keep the
// sizes FMOD expects; 0 means false.
typedef int FMOD_BOOL;

// These handle types are declared but never defined, so code can only hold and pass pointers to
// them. The objects behind the pointers belong to whatever implements the API.
typedef struct FMOD_SYSTEM FMOD_SYSTEM;
typedef struct FMOD_SOUND FMOD_SOUND;
typedef struct FMOD_CHANNELCONTROL FMOD_CHANNELCONTROL;
typedef struct FMOD_CHANNEL FMOD_CHANNEL;
typedef struct FMOD_CHANNELGROUP FMOD_CHANNELGROUP;
typedef struct FMOD_SOUNDGROUP FMOD_SOUNDGROUP;
typedef struct FMOD_REVERB3D FMOD_REVERB3D;
typedef struct FMOD_DSP FMOD_DSP;
typedef struct FMOD_DSPCONNECTION FMOD_DSPCONNECTION;
typedef struct FMOD_POLYGON FMOD_POLYGON;
typedef struct FMOD_GEOMETRY FMOD_GEOMETRY;
typedef struct FMOD_SYNCPOINT FMOD_SYNCPOINT;
typedef struct FMOD_ASYNCREADINFO FMOD_ASYNCREADINFO;

// Enumerators count up from 0 without gaps, so FMOD_OK is 0 and every error is positive. For
// example, FMOD_ERR_BADCOMMAND is 1, FMOD_ERR_FILE_NOTFOUND is 18 and FMOD_ERR_TOOMANYSAMPLES is
// 81. Inserting or reordering a member shifts every later code and breaks agreement with the DLL.
typedef enum FMOD_RESULT : int {
  FMOD_OK,
  FMOD_ERR_BADCOMMAND,
  FMOD_ERR_CHANNEL_ALLOC,
  FMOD_ERR_CHANNEL_STOLEN,
  FMOD_ERR_DMA,
  FMOD_ERR_DSP_CONNECTION,
  FMOD_ERR_DSP_DONTPROCESS,
  FMOD_ERR_DSP_FORMAT,
  FMOD_ERR_DSP_INUSE,
  FMOD_ERR_DSP_NOTFOUND,
  FMOD_ERR_DSP_RESERVED,
  FMOD_ERR_DSP_SILENCE,
  FMOD_ERR_DSP_TYPE,
  FMOD_ERR_FILE_BAD,
  FMOD_ERR_FILE_COULDNOTSEEK,
  FMOD_ERR_FILE_DISKEJECTED,
  FMOD_ERR_FILE_EOF,
  FMOD_ERR_FILE_ENDOFDATA,
  FMOD_ERR_FILE_NOTFOUND,
  FMOD_ERR_FORMAT,
  FMOD_ERR_HEADER_MISMATCH,
  FMOD_ERR_HTTP,
  FMOD_ERR_HTTP_ACCESS,
  FMOD_ERR_HTTP_PROXY_AUTH,
  FMOD_ERR_HTTP_SERVER_ERROR,
  FMOD_ERR_HTTP_TIMEOUT,
  FMOD_ERR_INITIALIZATION,
  FMOD_ERR_INITIALIZED,
  FMOD_ERR_INTERNAL,
  FMOD_ERR_INVALID_FLOAT,
  FMOD_ERR_INVALID_HANDLE,
  FMOD_ERR_INVALID_PARAM,
  FMOD_ERR_INVALID_POSITION,
  FMOD_ERR_INVALID_SPEAKER,
  FMOD_ERR_INVALID_SYNCPOINT,
  FMOD_ERR_INVALID_THREAD,
  FMOD_ERR_INVALID_VECTOR,
  FMOD_ERR_MAXAUDIBLE,
  FMOD_ERR_MEMORY,
  FMOD_ERR_MEMORY_CANTPOINT,
  FMOD_ERR_NEEDS3D,
  FMOD_ERR_NEEDSHARDWARE,
  FMOD_ERR_NET_CONNECT,
  FMOD_ERR_NET_SOCKET_ERROR,
  FMOD_ERR_NET_URL,
  FMOD_ERR_NET_WOULD_BLOCK,
  FMOD_ERR_NOTREADY,
  FMOD_ERR_OUTPUT_ALLOCATED,
  FMOD_ERR_OUTPUT_CREATEBUFFER,
  FMOD_ERR_OUTPUT_DRIVERCALL,
  FMOD_ERR_OUTPUT_FORMAT,
  FMOD_ERR_OUTPUT_INIT,
  FMOD_ERR_OUTPUT_NODRIVERS,
  FMOD_ERR_PLUGIN,
  FMOD_ERR_PLUGIN_MISSING,
  FMOD_ERR_PLUGIN_RESOURCE,
  FMOD_ERR_PLUGIN_VERSION,
  FMOD_ERR_RECORD,
  FMOD_ERR_REVERB_CHANNELGROUP,
  FMOD_ERR_REVERB_INSTANCE,
  FMOD_ERR_SUBSOUNDS,
  FMOD_ERR_SUBSOUND_ALLOCATED,
  FMOD_ERR_SUBSOUND_CANTMOVE,
  FMOD_ERR_TAGNOTFOUND,
  FMOD_ERR_TOOMANYCHANNELS,
  FMOD_ERR_TRUNCATED,
  FMOD_ERR_UNIMPLEMENTED,
  FMOD_ERR_UNINITIALIZED,
  FMOD_ERR_UNSUPPORTED,
  FMOD_ERR_VERSION,
  FMOD_ERR_EVENT_ALREADY_LOADED,
  FMOD_ERR_EVENT_LIVEUPDATE_BUSY,
  FMOD_ERR_EVENT_LIVEUPDATE_MISMATCH,
  FMOD_ERR_EVENT_LIVEUPDATE_TIMEOUT,
  FMOD_ERR_EVENT_NOTFOUND,
  FMOD_ERR_STUDIO_UNINITIALIZED,
  FMOD_ERR_STUDIO_NOT_LOADED,
  FMOD_ERR_INVALID_STRING,
  FMOD_ERR_ALREADY_LOCKED,
  FMOD_ERR_NOT_LOCKED,
  FMOD_ERR_RECORD_DISCONNECTED,
  FMOD_ERR_TOOMANYSAMPLES,
  FMOD_RESULT_FORCEINT = 65536
} FMOD_RESULT;

// Members count up from 0, so MAX equals the number of real modes: DEFAULT is 0, 7POINT1POINT4 is
// 8 and MAX is 9. MAX works as an exclusive bound in range checks.
typedef enum FMOD_SPEAKERMODE : int {
  FMOD_SPEAKERMODE_DEFAULT,
  FMOD_SPEAKERMODE_RAW,
  FMOD_SPEAKERMODE_MONO,
  FMOD_SPEAKERMODE_STEREO,
  FMOD_SPEAKERMODE_QUAD,
  FMOD_SPEAKERMODE_SURROUND,
  FMOD_SPEAKERMODE_5POINT1,
  FMOD_SPEAKERMODE_7POINT1,
  FMOD_SPEAKERMODE_7POINT1POINT4,
  FMOD_SPEAKERMODE_MAX,
  FMOD_SPEAKERMODE_FORCEINT = 65536
} FMOD_SPEAKERMODE;

// As with the speaker modes, MAX is 7 and is an exclusive bound: NONE is 0 and BITSTREAM is 6.
typedef enum FMOD_SOUND_FORMAT : int {
  FMOD_SOUND_FORMAT_NONE,
  FMOD_SOUND_FORMAT_PCM8,
  FMOD_SOUND_FORMAT_PCM16,
  FMOD_SOUND_FORMAT_PCM24,
  FMOD_SOUND_FORMAT_PCM32,
  FMOD_SOUND_FORMAT_PCMFLOAT,
  FMOD_SOUND_FORMAT_BITSTREAM,
  FMOD_SOUND_FORMAT_MAX,
  FMOD_SOUND_FORMAT_FORCEINT = 65536
} FMOD_SOUND_FORMAT;

// Only a few values are named, and they carry explicit numbers. Because the underlying type is
// int, any value in between still fits, so a sound type need not be one of the named members.
typedef enum FMOD_SOUND_TYPE : int {
  FMOD_SOUND_TYPE_UNKNOWN,
  FMOD_SOUND_TYPE_USER = 14,
  FMOD_SOUND_TYPE_MAX = 25,
  FMOD_SOUND_TYPE_FORCEINT = 65536
} FMOD_SOUND_TYPE;

typedef enum FMOD_CHANNELORDER : int {
  FMOD_CHANNELORDER_DEFAULT,
  FMOD_CHANNELORDER_MAX = 6,
  FMOD_CHANNELORDER_FORCEINT = 65536
} FMOD_CHANNELORDER;

typedef enum FMOD_DSP_RESAMPLER : int {
  FMOD_DSP_RESAMPLER_DEFAULT,
  FMOD_DSP_RESAMPLER_MAX = 5,
  FMOD_DSP_RESAMPLER_FORCEINT = 65536
} FMOD_DSP_RESAMPLER;

// NONE is -1, the only negative named value. FRONT_LEFT starts speaker indices at 0, and MAX (12)
// is their exclusive bound.
typedef enum FMOD_SPEAKER : int {
  FMOD_SPEAKER_NONE = -1,
  FMOD_SPEAKER_FRONT_LEFT = 0,
  FMOD_SPEAKER_MAX = 12,
  FMOD_SPEAKER_FORCEINT = 65536
} FMOD_SPEAKER;

// Mode flags are single bits combined with |; for example, FMOD_3D | FMOD_LOOP_NORMAL is 0x12.
// FMOD_DEFAULT is 0, with no bits set.
typedef unsigned int FMOD_MODE;
#define FMOD_DEFAULT 0x00000000
#define FMOD_LOOP_OFF 0x00000001
#define FMOD_LOOP_NORMAL 0x00000002
#define FMOD_LOOP_BIDI 0x00000004
#define FMOD_2D 0x00000008
#define FMOD_3D 0x00000010
#define FMOD_CREATESTREAM 0x00000080
#define FMOD_CREATESAMPLE 0x00000100
#define FMOD_OPENUSER 0x00000400
#define FMOD_OPENMEMORY 0x00000800
#define FMOD_OPENRAW 0x00001000
#define FMOD_3D_LINEARSQUAREROLLOFF 0x00400000

// Each time unit is its own bit and chooses how a position or length is measured: milliseconds,
// PCM samples or PCM bytes.
typedef unsigned int FMOD_TIMEUNIT;
#define FMOD_TIMEUNIT_MS 0x00000001
#define FMOD_TIMEUNIT_PCM 0x00000002
#define FMOD_TIMEUNIT_PCMBYTES 0x00000004

typedef unsigned int FMOD_INITFLAGS;
#define FMOD_INIT_NORMAL 0x00000000

// Debug levels are bits that can be combined; for example, ERROR | WARNING is 0x3, and NONE sets
// no bits.
typedef unsigned int FMOD_DEBUG_FLAGS;
#define FMOD_DEBUG_LEVEL_NONE 0x00000000
#define FMOD_DEBUG_LEVEL_ERROR 0x00000001
#define FMOD_DEBUG_LEVEL_WARNING 0x00000002
#define FMOD_DEBUG_LEVEL_LOG 0x00000004

typedef enum FMOD_DEBUG_MODE : int {
  FMOD_DEBUG_MODE_TTY,
  FMOD_DEBUG_MODE_FILE,
  FMOD_DEBUG_MODE_CALLBACK,
  FMOD_DEBUG_MODE_FORCEINT = 65536
} FMOD_DEBUG_MODE;

// Driver state bits can both be set; a connected default driver reports 0x3.
typedef unsigned int FMOD_DRIVER_STATE;
#define FMOD_DRIVER_STATE_CONNECTED 0x00000001
#define FMOD_DRIVER_STATE_DEFAULT 0x00000002

typedef struct FMOD_VECTOR {
  float x;
  float y;
  float z;
} FMOD_VECTOR;

// Four 12-byte vectors with no padding make the 48 bytes that the size check at the end of the
// file requires.
typedef struct FMOD_3D_ATTRIBUTES {
  FMOD_VECTOR position;
  FMOD_VECTOR velocity;
  FMOD_VECTOR forward;
  FMOD_VECTOR up;
} FMOD_3D_ATTRIBUTES;

// 4 + 2 + 2 + 8 bytes, each field already aligned, make 16 with no padding.
typedef struct FMOD_GUID {
  unsigned int Data1;
  unsigned short Data2;
  unsigned short Data3;
  unsigned char Data4[8];
} FMOD_GUID;

// Twelve 4-byte floats make the 48 bytes the size check expects, so the order of these fields must
// match FMOD's.
typedef struct FMOD_REVERB_PROPERTIES {
  float DecayTime;
  float EarlyDelay;
  float LateDelay;
  float HFReference;
  float HFDecayRatio;
  float Diffusion;
  float Density;
  float LowShelfFrequency;
  float LowShelfGain;
  float HighCut;
  float EarlyLateMix;
  float WetLevel;
} FMOD_REVERB_PROPERTIES;

// Every callback pointer type includes F_CALL, so a function with another calling convention does
// not convert to it without an explicit cast.
typedef FMOD_RESULT(F_CALL *FMOD_DEBUG_CALLBACK)(FMOD_DEBUG_FLAGS flags, const char *file, int line,
                                                 const char *func, const char *message);
typedef FMOD_RESULT(F_CALL *FMOD_SOUND_NONBLOCK_CALLBACK)(FMOD_SOUND *sound, FMOD_RESULT result);
typedef FMOD_RESULT(F_CALL *FMOD_SOUND_PCMREAD_CALLBACK)(FMOD_SOUND *sound, void *data,
                                                         unsigned int datalen);
typedef FMOD_RESULT(F_CALL *FMOD_SOUND_PCMSETPOS_CALLBACK)(FMOD_SOUND *sound, int subsound,
                                                           unsigned int position,
                                                           FMOD_TIMEUNIT postype);
typedef FMOD_RESULT(F_CALL *FMOD_FILE_OPEN_CALLBACK)(const char *name, unsigned int *filesize,
                                                     void **handle, void *userdata);
typedef FMOD_RESULT(F_CALL *FMOD_FILE_CLOSE_CALLBACK)(void *handle, void *userdata);
typedef FMOD_RESULT(F_CALL *FMOD_FILE_READ_CALLBACK)(void *handle, void *buffer,
                                                     unsigned int sizebytes,
                                                     unsigned int *bytesread, void *userdata);
typedef FMOD_RESULT(F_CALL *FMOD_FILE_SEEK_CALLBACK)(void *handle, unsigned int pos,
                                                     void *userdata);
typedef FMOD_RESULT(F_CALL *FMOD_FILE_ASYNCREAD_CALLBACK)(FMOD_ASYNCREADINFO *info, void *userdata);
typedef FMOD_RESULT(F_CALL *FMOD_FILE_ASYNCCANCEL_CALLBACK)(FMOD_ASYNCREADINFO *info,
                                                            void *userdata);

// The layout must match FMOD field for field. On 64-bit the ninth int, ASIONumChannels, ends at
// offset 36, so 4 bytes of padding put ASIOChannelList at 40. Another 2 bytes of padding follow
// profilePort, which brings the total to 96.
typedef struct FMOD_ADVANCEDSETTINGS {
  // By FMOD's convention the caller stores sizeof(FMOD_ADVANCEDSETTINGS) here, so the library can
  // tell which layout it was handed.
  int cbSize;
  int maxMPEGCodecs;
  int maxADPCMCodecs;
  int maxXMACodecs;
  int maxVorbisCodecs;
  int maxAT9Codecs;
  int maxFADPCMCodecs;
  int maxPCMCodecs;
  int ASIONumChannels;
  char **ASIOChannelList;
  FMOD_SPEAKER *ASIOSpeakerList;
  float vol0virtualvol;
  unsigned int defaultDecodeBufferSize;
  unsigned short profilePort;
  unsigned int geometryMaxFadeTime;
  float distanceFilterCenterFreq;
  int reverb3Dinstance;
  int DSPBufferPoolSize;
  FMOD_DSP_RESAMPLER resamplerMethod;
  unsigned int randomSeed;
  int maxConvolutionThreads;
} FMOD_ADVANCEDSETTINGS;

// On 64-bit, each 4-byte field followed by a pointer gets 4 bytes of padding. This happens after
// numsubsounds, inclusionlistnum, maxpolyphony and suggestedsoundtype, which grows the structure
// to 224 bytes against 144 on 32-bit.
typedef struct FMOD_CREATESOUNDEXINFO {
  // The caller sets this to sizeof(FMOD_CREATESOUNDEXINFO), following the same size-field
  // convention as cbSize in the advanced settings.
  int cbsize;
  unsigned int length;
  unsigned int fileoffset;
  int numchannels;
  int defaultfrequency;
  FMOD_SOUND_FORMAT format;
  unsigned int decodebuffersize;
  int initialsubsound;
  int numsubsounds;
  int *inclusionlist;
  int inclusionlistnum;
  FMOD_SOUND_PCMREAD_CALLBACK pcmreadcallback;
  FMOD_SOUND_PCMSETPOS_CALLBACK pcmsetposcallback;
  FMOD_SOUND_NONBLOCK_CALLBACK nonblockcallback;
  const char *dlsname;
  const char *encryptionkey;
  int maxpolyphony;
  void *userdata;
  FMOD_SOUND_TYPE suggestedsoundtype;
  FMOD_FILE_OPEN_CALLBACK fileuseropen;
  FMOD_FILE_CLOSE_CALLBACK fileuserclose;
  FMOD_FILE_READ_CALLBACK fileuserread;
  FMOD_FILE_SEEK_CALLBACK fileuserseek;
  FMOD_FILE_ASYNCREAD_CALLBACK fileuserasyncread;
  FMOD_FILE_ASYNCCANCEL_CALLBACK fileuserasynccancel;
  void *fileuserdata;
  int filebuffersize;
  FMOD_CHANNELORDER channelorder;
  FMOD_SOUNDGROUP *initialsoundgroup;
  unsigned int initialseekposition;
  FMOD_TIMEUNIT initialseekpostype;
  int ignoresetfilesystem;
  unsigned int audioqueuepolicy;
  unsigned int minmidigranularity;
  int nonblockthreadid;
  FMOD_GUID *fsbguid;
} FMOD_CREATESOUNDEXINFO;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// FMOD's published sizes for both word sizes; a wrong field type or order breaks the build here
// rather than corrupting FMOD's view of the structure at run time.
static_assert(sizeof(FMOD_ADVANCEDSETTINGS) == (sizeof(void *) == 8 ? 96 : 84));
// On 32-bit all 36 fields are 4 bytes wide, and 36 × 4 gives 144 with no padding.
static_assert(sizeof(FMOD_CREATESOUNDEXINFO) == (sizeof(void *) == 8 ? 224 : 144));
// Four vectors × three floats × 4 bytes = 48.
static_assert(sizeof(FMOD_3D_ATTRIBUTES) == 48);
static_assert(sizeof(FMOD_GUID) == 16);
static_assert(sizeof(FMOD_REVERB_PROPERTIES) == 48);
#endif
