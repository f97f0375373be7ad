// FMOD Core: DSP units, their description and state, and DSP connections.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned int FMOD_CHANNELMASK;

typedef enum FMOD_DSP_TYPE {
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

typedef enum FMOD_DSP_PROCESS_OPERATION {
  FMOD_DSP_PROCESS_PERFORM,
  FMOD_DSP_PROCESS_QUERY
} FMOD_DSP_PROCESS_OPERATION;

typedef struct FMOD_DSP_STATE FMOD_DSP_STATE;
typedef struct FMOD_DSP_STATE_FUNCTIONS FMOD_DSP_STATE_FUNCTIONS;
typedef struct FMOD_DSP_BUFFER_ARRAY FMOD_DSP_BUFFER_ARRAY;      // crosses only by address
typedef struct FMOD_DSP_PARAMETER_DESC FMOD_DSP_PARAMETER_DESC;  // crosses only by address

typedef FMOD_RESULT(F_CALL *FMOD_DSP_CREATE_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_RELEASE_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_RESET_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_READ_CALLBACK)(FMOD_DSP_STATE *dsp_state, float *inbuffer,
                                                    float *outbuffer, unsigned int length,
                                                    int inchannels, int *outchannels);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_PROCESS_CALLBACK)(
    FMOD_DSP_STATE *dsp_state, unsigned int length, const FMOD_DSP_BUFFER_ARRAY *inbufferarray,
    FMOD_DSP_BUFFER_ARRAY *outbufferarray, FMOD_BOOL inputsidle, FMOD_DSP_PROCESS_OPERATION op);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPOSITION_CALLBACK)(FMOD_DSP_STATE *dsp_state,
                                                           unsigned int pos);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SHOULDIPROCESS_CALLBACK)(
    FMOD_DSP_STATE *dsp_state, FMOD_BOOL inputsidle, unsigned int length, FMOD_CHANNELMASK inmask,
    int inchannels, FMOD_SPEAKERMODE speakermode);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_FLOAT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                              float value);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_INT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                            int value);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_BOOL_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             FMOD_BOOL value);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SETPARAM_DATA_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             void *data, unsigned int length);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_FLOAT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                              float *value, char *valuestr);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_INT_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                            int *value, char *valuestr);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_BOOL_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             FMOD_BOOL *value, char *valuestr);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETPARAM_DATA_CALLBACK)(FMOD_DSP_STATE *dsp_state, int index,
                                                             void **data, unsigned int *length,
                                                             char *valuestr);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SYSTEM_REGISTER_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SYSTEM_DEREGISTER_CALLBACK)(FMOD_DSP_STATE *dsp_state);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_SYSTEM_MIX_CALLBACK)(FMOD_DSP_STATE *dsp_state, int stage);

typedef struct FMOD_DSP_DESCRIPTION {
  unsigned int pluginsdkversion;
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

struct FMOD_DSP_STATE {
  void *instance;
  void *plugindata;
  FMOD_CHANNELMASK channelmask;
  FMOD_SPEAKERMODE source_speakermode;
  float *sidechaindata;
  int sidechainchannels;
  FMOD_DSP_STATE_FUNCTIONS *functions;
  int systemobject;
};

typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETUSERDATA_FUNC)(FMOD_DSP_STATE *dsp_state, void **userdata);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETSAMPLERATE_FUNC)(FMOD_DSP_STATE *dsp_state, int *rate);
typedef FMOD_RESULT(F_CALL *FMOD_DSP_GETBLOCKSIZE_FUNC)(FMOD_DSP_STATE *dsp_state,
                                                        unsigned int *blocksize);

// Only the members the simulation fills are typed; the rest keep FMOD's layout as pointers.
struct FMOD_DSP_STATE_FUNCTIONS {
  void *alloc;
  void *realloc;
  void *free;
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

FMOD_RESULT F_CALL FMOD_DSP_Release(FMOD_DSP *dsp);
FMOD_RESULT F_CALL FMOD_DSP_SetBypass(FMOD_DSP *dsp, FMOD_BOOL bypass);
FMOD_RESULT F_CALL FMOD_DSP_GetBypass(FMOD_DSP *dsp, FMOD_BOOL *bypass);
FMOD_RESULT F_CALL FMOD_DSP_GetUserData(FMOD_DSP *dsp, void **userdata);
FMOD_RESULT F_CALL FMOD_DSP_SetUserData(FMOD_DSP *dsp, void *userdata);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(FMOD_DSP_DESCRIPTION) == (sizeof(void *) == 8 ? 216 : 132));
static_assert(sizeof(FMOD_DSP_STATE) == (sizeof(void *) == 8 ? 56 : 32));
static_assert(sizeof(FMOD_DSP_STATE_FUNCTIONS) == (sizeof(void *) == 8 ? 96 : 48));
#endif
