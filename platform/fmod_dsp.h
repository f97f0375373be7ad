// FMOD Core: DSP units, their description and state, and DSP connections.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

// One bit per channel position, so a mask carries any set of channels in a single 32-bit value.
typedef unsigned int FMOD_CHANNELMASK;

// The named members run from 0 to 6, and MAX is 37. Because the base type is int, unnamed values
// between them still fit, so a DSP type need not match a named member.
typedef enum FMOD_DSP_TYPE : int {
  FMOD_DSP_TYPE_UNKNOWN,
  FMOD_DSP_TYPE_MIXER,
  FMOD_DSP_TYPE_OSCILLATOR,
  FMOD_DSP_TYPE_LOWPASS,
  FMOD_DSP_TYPE_ITLOWPASS,
  FMOD_DSP_TYPE_HIGHPASS,
  FMOD_DSP_TYPE_ECHO,
  FMOD_DSP_TYPE_MAX = 37,
  FMOD_DSP_TYPE_FORCEINT = 65536
} FMOD_DSP_TYPE;

// There is no FORCEINT member, but the fixed int base type still makes this 4 bytes, matching
// FMOD. PERFORM is 0 and QUERY is 1, and the value reaches the process callback as its op
// argument.
typedef enum FMOD_DSP_PROCESS_OPERATION : int {
  FMOD_DSP_PROCESS_PERFORM,
  FMOD_DSP_PROCESS_QUERY
} FMOD_DSP_PROCESS_OPERATION;

// Defined below with FMOD's exact layout, because plugin code reads its fields directly instead of
// going through calls.
typedef struct FMOD_DSP_STATE FMOD_DSP_STATE;
typedef struct FMOD_DSP_STATE_FUNCTIONS FMOD_DSP_STATE_FUNCTIONS;
typedef struct FMOD_DSP_BUFFER_ARRAY FMOD_DSP_BUFFER_ARRAY;      // crosses only by address
typedef struct FMOD_DSP_PARAMETER_DESC FMOD_DSP_PARAMETER_DESC;  // crosses only by address
typedef struct FMOD_DSP_METERING_INFO FMOD_DSP_METERING_INFO;    // crosses only by address

// STANDARD is 0, and MAX (4) is the exclusive bound for range checks.
typedef enum FMOD_DSPCONNECTION_TYPE : int {
  FMOD_DSPCONNECTION_TYPE_STANDARD,
  FMOD_DSPCONNECTION_TYPE_SIDECHAIN,
  FMOD_DSPCONNECTION_TYPE_SEND,
  FMOD_DSPCONNECTION_TYPE_SEND_SIDECHAIN,
  FMOD_DSPCONNECTION_TYPE_MAX,
  FMOD_DSPCONNECTION_TYPE_FORCEINT = 65536
} FMOD_DSPCONNECTION_TYPE;

// Every plugin callback receives the FMOD_DSP_STATE of the instance being served and returns an
// FMOD_RESULT, so one plugin can serve many instances.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_CREATE_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_RELEASE_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_RESET_CALLBACK)(FMOD_DSP_STATE *dsp_state);
// The read callback takes the input channel count by value and reports the output channel count
// through the outchannels pointer, because output width can differ from input width.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_READ_CALLBACK)(FMOD_DSP_STATE *dsp_state, float *inbuffer,
                                                    float *outbuffer, unsigned int length,
                                                    int inchannels, int *outchannels);
// The buffer arrays cross only by address. The op argument tells whether this call only asks about
// the output format (QUERY) or actually processes audio (PERFORM), and inputsidle flags silent
// inputs.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_PROCESS_CALLBACK)(
    FMOD_DSP_STATE *dsp_state, unsigned int length, const FMOD_DSP_BUFFER_ARRAY *inbufferarray,
    FMOD_DSP_BUFFER_ARRAY *outbufferarray, FMOD_BOOL inputsidle, FMOD_DSP_PROCESS_OPERATION op);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPOSITION_CALLBACK)(FMOD_DSP_STATE *dsp_state,
                                                           unsigned int pos);
// Receives the idle flag, the block length and the input channel format without any sample data,
// so the plugin can decide from these alone.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SHOULDIPROCESS_CALLBACK)(
    FMOD_DSP_STATE *dsp_state, FMOD_BOOL inputsidle, unsigned int length, FMOD_CHANNELMASK inmask,
    int inchannels, FMOD_SPEAKERMODE speakermode);
// Parameter setters and getters address a parameter by index within the description's
// numparameters, with one callback per value kind.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_FLOAT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                              float value);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_INT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                            int value);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_BOOL_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             FMOD_BOOL value);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_DATA_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             void *data, unsigned int length);
// Getters return the value and its text form through valuestr. Unlike FMOD_DSP_GetParameterFloat,
// the callback receives no string length.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_FLOAT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                              float *value, char *valuestr);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_INT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                            int *value, char *valuestr);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_BOOL_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             FMOD_BOOL *value, char *valuestr);
// Data parameters come back as a pointer plus a byte length, both through output parameters.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_DATA_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             void **data, unsigned int *length,
                                                             char *valuestr);
// System-level hooks take the same state pointer as the per-instance callbacks; the mix hook also
// receives an int stage.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SYSTEM_REGISTER_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SYSTEM_DEREGISTER_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SYSTEM_MIX_CALLBACK)(FMOD_DSP_STATE *dsp_state, int stage);

// The size checks at the end of the file pin this layout. On 32-bit every field after the name is
// 4 bytes, so 4 + 32 + 3 × 4 + 6 × 4 + 4 + 4 + 11 × 4 = 132. On 64-bit, numparameters is followed
// by 4 bytes of padding, which gives 216.
typedef struct FMOD_DSP_DESCRIPTION {
  unsigned int pluginsdkversion;
  // The name is stored inline in 32 bytes, not as a pointer, so it adds 32 to the structure's size
  // on both word sizes.
  char name[32];
  unsigned int version;
  int numinputbuffers;
  int numoutputbuffers;
  FMOD_DSP_CREATE_CALLBACK create;
  FMOD_DSP_RELEASE_CALLBACK release;
  FMOD_DSP_RESET_CALLBACK reset;
  FMOD_DSP_READ_CALLBACK read;
  FMOD_DSP_PROCESS_CALLBACK process;
  FMOD_DSP_SETPOSITION_CALLBACK setposition;
  int numparameters;
  // Points to an array of numparameters pointers, one per parameter description, each crossing
  // only by address.
  FMOD_DSP_PARAMETER_DESC **paramdesc;
  FMOD_DSP_SETPARAM_FLOAT_CALLBACK setparameterfloat;
  FMOD_DSP_SETPARAM_INT_CALLBACK setparameterint;
  FMOD_DSP_SETPARAM_BOOL_CALLBACK setparameterbool;
  FMOD_DSP_SETPARAM_DATA_CALLBACK setparameterdata;
  FMOD_DSP_GETPARAM_FLOAT_CALLBACK getparameterfloat;
  FMOD_DSP_GETPARAM_INT_CALLBACK getparameterint;
  FMOD_DSP_GETPARAM_BOOL_CALLBACK getparameterbool;
  FMOD_DSP_GETPARAM_DATA_CALLBACK getparameterdata;
  FMOD_DSP_SHOULDIPROCESS_CALLBACK shouldiprocess;
  void *userdata;
  FMOD_DSP_SYSTEM_REGISTER_CALLBACK sys_register;
  FMOD_DSP_SYSTEM_DEREGISTER_CALLBACK sys_deregister;
  FMOD_DSP_SYSTEM_MIX_CALLBACK sys_mix;
} FMOD_DSP_DESCRIPTION;

// Handed to every callback. On 64-bit, 4 bytes of padding follow sidechainchannels and
// systemobject, which gives 56 bytes against 32 on 32-bit.
struct FMOD_DSP_STATE {
  void *instance;
  void *plugindata;
  FMOD_CHANNELMASK channelmask;
  FMOD_SPEAKERMODE source_speakermode;
  float *sidechaindata;
  int sidechainchannels;
  // The helper table through which a plugin reaches services such as the sample rate, block size
  // and user data.
  FMOD_DSP_STATE_FUNCTIONS *functions;
  int systemobject;
};

// Each helper takes the calling instance's state, so one table can serve every instance.
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETUSERDATA_FUNC)(FMOD_DSP_STATE *dsp_state, void **userdata);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETSAMPLERATE_FUNC)(FMOD_DSP_STATE *dsp_state, int *rate);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETBLOCKSIZE_FUNC)(FMOD_DSP_STATE *dsp_state,
                                                        unsigned int *blocksize);

// Only the members the simulation fills are typed; the rest keep FMOD's layout as pointers.
struct FMOD_DSP_STATE_FUNCTIONS {
  void *alloc;
  void *realloc;
  void *free;
  // Sits in FMOD's fourth slot after three untyped pointers. Typing it does not move it, because
  // every slot is pointer-sized.
  FMOD_DSP_GETSAMPLERATE_FUNC getsamplerate;
  FMOD_DSP_GETBLOCKSIZE_FUNC getblocksize;
  void *dft;
  void *pan;
  void *getspeakermode;
  void *getclock;
  void *getlistenerattributes;
  void *log;
  FMOD_DSP_GETUSERDATA_FUNC getuserdata;
};

// Declared with C linkage and F_CALL, so these names bind directly to the exports of the same name
// in fmod.dll.
FMOD_RESULT F_CALL FMOD_DSP_Release(FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_DSP_SetBypass(FMOD_DSP *dsp, FMOD_BOOL bypass);
FMOD_RESULT F_CALL FMOD_DSP_GetBypass(FMOD_DSP *dsp, FMOD_BOOL *bypass);
FMOD_RESULT F_CALL FMOD_DSP_GetUserData(FMOD_DSP *dsp, void **userdata);
FMOD_RESULT F_CALL FMOD_DSP_SetUserData(FMOD_DSP *dsp, void *userdata);
FMOD_RESULT F_CALL FMOD_DSP_GetSystemObject(FMOD_DSP *dsp, FMOD_SYSTEM **system);
// The new connection's handle comes back through connection, and type chooses standard, sidechain
// or send routing.
FMOD_RESULT F_CALL FMOD_DSP_AddInput(FMOD_DSP *dsp, FMOD_DSP *input,
                                     FMOD_DSPCONNECTION **connection, FMOD_DSPCONNECTION_TYPE type);
FMOD_RESULT F_CALL FMOD_DSP_DisconnectFrom(FMOD_DSP *dsp, FMOD_DSP *target,
                                           FMOD_DSPCONNECTION *connection);
// The two flags choose whether input links, output links or both are removed.
FMOD_RESULT F_CALL FMOD_DSP_DisconnectAll(FMOD_DSP *dsp, FMOD_BOOL inputs, FMOD_BOOL outputs);
FMOD_RESULT F_CALL FMOD_DSP_GetNumInputs(FMOD_DSP *dsp, int *numinputs);
FMOD_RESULT F_CALL FMOD_DSP_GetNumOutputs(FMOD_DSP *dsp, int *numoutputs);
// Index selects among this DSP's inputs, from 0 to the count from FMOD_DSP_GetNumInputs minus 1.
// Both the DSP and the connection come back through output parameters.
FMOD_RESULT F_CALL FMOD_DSP_GetInput(FMOD_DSP *dsp, int index, FMOD_DSP **input,
                                     FMOD_DSPCONNECTION **inputconnection);
FMOD_RESULT F_CALL FMOD_DSP_GetOutput(FMOD_DSP *dsp, int index, FMOD_DSP **output,
                                      FMOD_DSPCONNECTION **outputconnection);
FMOD_RESULT F_CALL FMOD_DSP_SetActive(FMOD_DSP *dsp, FMOD_BOOL active);
FMOD_RESULT F_CALL FMOD_DSP_GetActive(FMOD_DSP *dsp, FMOD_BOOL *active);
FMOD_RESULT F_CALL FMOD_DSP_SetWetDryMix(FMOD_DSP *dsp, float prewet, float postwet, float dry);
FMOD_RESULT F_CALL FMOD_DSP_GetWetDryMix(FMOD_DSP *dsp, float *prewet, float *postwet, float *dry);
// Channel count, mask and source speaker mode are set together, so they describe one consistent
// format.
FMOD_RESULT F_CALL FMOD_DSP_SetChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK channelmask,
                                             int numchannels, FMOD_SPEAKERMODE source_speakermode);
FMOD_RESULT F_CALL FMOD_DSP_GetChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK *channelmask,
                                             int *numchannels,
                                             FMOD_SPEAKERMODE *source_speakermode);
// Asks which format the DSP would produce for the given input format, without processing any
// audio.
FMOD_RESULT F_CALL FMOD_DSP_GetOutputChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK inmask,
                                                   int inchannels, FMOD_SPEAKERMODE inspeakermode,
                                                   FMOD_CHANNELMASK *outmask, int *outchannels,
                                                   FMOD_SPEAKERMODE *outspeakermode);
FMOD_RESULT F_CALL FMOD_DSP_Reset(FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_DSP_SetParameterFloat(FMOD_DSP *dsp, int index, float value);
FMOD_RESULT F_CALL FMOD_DSP_SetParameterInt(FMOD_DSP *dsp, int index, int value);
FMOD_RESULT F_CALL FMOD_DSP_SetParameterBool(FMOD_DSP *dsp, int index, FMOD_BOOL value);
FMOD_RESULT F_CALL FMOD_DSP_SetParameterData(FMOD_DSP *dsp, int index, void *data,
                                             unsigned int length);
// Unlike the getter callbacks, the public getters pass valuestrlen, so the callee knows the size
// of valuestr.
FMOD_RESULT F_CALL FMOD_DSP_GetParameterFloat(FMOD_DSP *dsp, int index, float *value,
                                              char *valuestr, int valuestrlen);
FMOD_RESULT F_CALL FMOD_DSP_GetParameterInt(FMOD_DSP *dsp, int index, int *value, char *valuestr,
                                            int valuestrlen);
FMOD_RESULT F_CALL FMOD_DSP_GetParameterBool(FMOD_DSP *dsp, int index, FMOD_BOOL *value,
                                             char *valuestr, int valuestrlen);
FMOD_RESULT F_CALL FMOD_DSP_GetParameterData(FMOD_DSP *dsp, int index, void **data,
                                             unsigned int *length, char *valuestr, int valuestrlen);
FMOD_RESULT F_CALL FMOD_DSP_GetNumParameters(FMOD_DSP *dsp, int *numparams);
FMOD_RESULT F_CALL FMOD_DSP_GetParameterInfo(FMOD_DSP *dsp, int index,
                                             FMOD_DSP_PARAMETER_DESC **desc);
FMOD_RESULT F_CALL FMOD_DSP_GetDataParameterIndex(FMOD_DSP *dsp, int datatype, int *index);
FMOD_RESULT F_CALL FMOD_DSP_ShowConfigDialog(FMOD_DSP *dsp, void *hwnd, FMOD_BOOL show);
FMOD_RESULT F_CALL FMOD_DSP_GetInfo(FMOD_DSP *dsp, char *name, unsigned int *version, int *channels,
                                    int *configwidth, int *configheight);
FMOD_RESULT F_CALL FMOD_DSP_GetType(FMOD_DSP *dsp, FMOD_DSP_TYPE *type);
FMOD_RESULT F_CALL FMOD_DSP_GetIdle(FMOD_DSP *dsp, FMOD_BOOL *idle);
FMOD_RESULT F_CALL FMOD_DSP_SetMeteringEnabled(FMOD_DSP *dsp, FMOD_BOOL inputEnabled,
                                               FMOD_BOOL outputEnabled);
FMOD_RESULT F_CALL FMOD_DSP_GetMeteringEnabled(FMOD_DSP *dsp, FMOD_BOOL *inputEnabled,
                                               FMOD_BOOL *outputEnabled);
FMOD_RESULT F_CALL FMOD_DSP_GetMeteringInfo(FMOD_DSP *dsp, FMOD_DSP_METERING_INFO *inputInfo,
                                            FMOD_DSP_METERING_INFO *outputInfo);

FMOD_RESULT F_CALL FMOD_DSPConnection_GetInput(FMOD_DSPCONNECTION *dspconnection, FMOD_DSP **input);
FMOD_RESULT F_CALL FMOD_DSPConnection_GetOutput(FMOD_DSPCONNECTION *dspconnection,
                                                FMOD_DSP **output);
FMOD_RESULT F_CALL FMOD_DSPConnection_SetMix(FMOD_DSPCONNECTION *dspconnection, float volume);
FMOD_RESULT F_CALL FMOD_DSPConnection_GetMix(FMOD_DSPCONNECTION *dspconnection, float *volume);
// The matrix holds outchannels rows with inchannel_hop floats between the starts of successive
// rows. For example, with 2 outputs, 6 inputs and a hop of 8, output 1's gain from input 3 sits at
// 1 × 8 + 3 = 11.
FMOD_RESULT F_CALL FMOD_DSPConnection_SetMixMatrix(FMOD_DSPCONNECTION *dspconnection, float *matrix,
                                                   int outchannels, int inchannels,
                                                   int inchannel_hop);
FMOD_RESULT F_CALL FMOD_DSPConnection_GetMixMatrix(FMOD_DSPCONNECTION *dspconnection, float *matrix,
                                                   int *outchannels, int *inchannels,
                                                   int inchannel_hop);
FMOD_RESULT F_CALL FMOD_DSPConnection_GetType(FMOD_DSPCONNECTION *dspconnection,
                                              FMOD_DSPCONNECTION_TYPE *type);
FMOD_RESULT F_CALL FMOD_DSPConnection_SetUserData(FMOD_DSPCONNECTION *dspconnection,
                                                  void *userdata);
FMOD_RESULT F_CALL FMOD_DSPConnection_GetUserData(FMOD_DSPCONNECTION *dspconnection,
                                                  void **userdata);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// On 32-bit every one of the 25 fields after the 32-byte name is 4 bytes wide, so 4 + 32 + 24 × 4
// = 132.
static_assert(sizeof(FMOD_DSP_DESCRIPTION) == (sizeof(void *) == 8 ? 216 : 132));
// On 32-bit there are eight 4-byte fields, making 32. On 64-bit the three pointers grow to 8
// bytes, and two 4-byte pads bring the total to 56.
static_assert(sizeof(FMOD_DSP_STATE) == (sizeof(void *) == 8 ? 56 : 32));
// Twelve pointer-sized slots make 12 × 4 = 48 or 12 × 8 = 96, so typing any slot never changes the
// layout.
static_assert(sizeof(FMOD_DSP_STATE_FUNCTIONS) == (sizeof(void *) == 8 ? 96 : 48));
#endif
