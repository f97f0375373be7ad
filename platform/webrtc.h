// What the bridge calls in WebRTC's audio processing library 0.3: the legacy echo canceller,
// gain control and voice activity detector, the signal-processing kernels the extended
// resampler builds on, and the fixed-ratio resampler class. The library's -dev package ships
// no headers for these, so they are declared here from its published interface. All C
// functions use the platform's default calling convention (no F_CALL).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Acoustic echo canceller. Samples are floats on the 16-bit scale; 80 or 160 samples per band
// per call; at 32000 Hz two bands of 16000 Hz.
enum { kAecNlpConservative = 0, kAecNlpModerate, kAecNlpAggressive };

typedef struct {
  int16_t nlpMode;
  int16_t skewMode;
  int16_t metricsMode;
  int delay_logging;
} AecConfig;

struct AecCore;

void *WebRtcAec_Create(void);
void WebRtcAec_Free(void *aecInst);
int32_t WebRtcAec_Init(void *aecInst, int32_t sampFreq, int32_t scSampFreq);
int WebRtcAec_set_config(void *handle, AecConfig config);
int32_t WebRtcAec_BufferFarend(void *aecInst, const float *farend, size_t nrOfSamples);
int32_t WebRtcAec_Process(void *aecInst, const float *const *nearend, size_t num_bands,
                          float *const *out, size_t nrOfSamples, int16_t msInSndCardBuf,
                          int32_t skew);
int32_t WebRtcAec_get_error_code(void *aecInst);
struct AecCore *WebRtcAec_aec_core(void *handle);
int WebRtcAec_system_delay(struct AecCore *self);
void WebRtcAec_enable_delay_agnostic(struct AecCore *self, int enable);
int WebRtcAec_delay_agnostic_enabled(struct AecCore *self);
void WebRtcAec_enable_extended_filter(struct AecCore *self, int enable);
int WebRtcAec_extended_filter_enabled(struct AecCore *self);

// Automatic gain control.
enum {
  kAgcModeUnchanged = 0,
  kAgcModeAdaptiveAnalog,
  kAgcModeAdaptiveDigital,
  kAgcModeFixedDigital
};

typedef struct {
  int16_t targetLevelDbfs;    // 0 (loudest) to 31 dB below full scale
  int16_t compressionGaindB;  // digital stage
  uint8_t limiterEnable;
} WebRtcAgcConfig;

void *WebRtcAgc_Create(void);
void WebRtcAgc_Free(void *agcInst);
int WebRtcAgc_Init(void *agcInst, int32_t minLevel, int32_t maxLevel, int16_t agcMode, uint32_t fs);
int WebRtcAgc_set_config(void *agcInst, WebRtcAgcConfig config);
int WebRtcAgc_AddMic(void *agcInst, int16_t *const *inMic, size_t num_bands, size_t samples);
int WebRtcAgc_Process(void *agcInst, const int16_t *const *inNear, size_t num_bands, size_t samples,
                      int16_t *const *out, int32_t inMicLevel, int32_t *outMicLevel, int16_t echo,
                      uint8_t *saturationWarning);

// Voice activity detector: 10, 20 or 30 ms frames at 8000, 16000, 32000 or 48000 Hz.
typedef struct WebRtcVadInst VadInst;

VadInst *WebRtcVad_Create(void);
void WebRtcVad_Free(VadInst *handle);
int WebRtcVad_Init(VadInst *handle);
int WebRtcVad_set_mode(VadInst *handle, int mode);
int WebRtcVad_Process(VadInst *handle, int fs, const int16_t *audio_frame, size_t frame_length);

// Signal-processing kernels. The half-band filters keep 8 int32 of state (zeroed to reset).
// DownBy2IntToShort takes Q15-with-offset input and uses it as scratch space.
// The fractional kernels are stateless: the caller keeps 8 int32 of history in front of the
// input. "Normalised" int32 is the 16-bit scale; the fractional kernels' output is Q15 with an
// offset of 16384 (take x >> 15 and saturate).
void WebRtcSpl_UpBy2ShortToInt(const int16_t *in, int32_t len, int32_t *out, int32_t *state);
void WebRtcSpl_UpBy2IntToShort(const int32_t *in, int32_t len, int16_t *out, int32_t *state);
void WebRtcSpl_DownBy2IntToShort(int32_t *in, int32_t len, int16_t *out, int32_t *state);
void WebRtcSpl_DownsampleBy2(const int16_t *in, size_t len, int16_t *out, int32_t *filtState);
void WebRtcSpl_Resample48khzTo32khz(const int32_t *In, int32_t *Out, size_t K);
void WebRtcSpl_Resample32khzTo24khz(const int32_t *In, int32_t *Out, size_t K);

// Band split of 32000 Hz audio into two 16000 Hz bands and back; each state is int32[6].
void WebRtcSpl_AnalysisQMF(const int16_t *in_data, size_t in_data_length, int16_t *low_band,
                           int16_t *high_band, int32_t *filter_state1, int32_t *filter_state2);
void WebRtcSpl_SynthesisQMF(const int16_t *low_band, const int16_t *high_band, size_t band_length,
                            int16_t *out_data, int32_t *filter_state1, int32_t *filter_state2);

#ifdef __cplusplus
}  // extern "C"

namespace webrtc {

// The common-audio fixed-ratio resampler. The caller allocates it, so the declaration keeps the
// library's private members in their order; only the member functions below are called.
class Resampler {
 public:
  Resampler();
  Resampler(int inFreq, int outFreq, int num_channels);
  ~Resampler();
  Resampler(const Resampler &) = delete;
  Resampler &operator=(const Resampler &) = delete;

  // 0 on success, -1 for an unsupported ratio (the object must not be pushed through then).
  int Reset(int inFreq, int outFreq, int num_channels);
  int ResetIfNeeded(int inFreq, int outFreq, int num_channels);
  // 0 on success; -1 (outLen untouched) for a length the mode does not accept or too small an
  // output.
  int Push(const int16_t *samplesIn, size_t lengthIn, int16_t *samplesOut, size_t maxLen,
           size_t &outLen);

 private:
  void *state1_;
  void *state2_;
  void *state3_;
  int16_t *in_buffer_;
  int16_t *out_buffer_;
  size_t in_buffer_size_;
  size_t out_buffer_size_;
  size_t in_buffer_size_max_;
  size_t out_buffer_size_max_;
  int my_in_frequency_khz_;
  int my_out_frequency_khz_;
  int my_mode_;
  int num_channels_;
  Resampler *slave_left_;
  Resampler *slave_right_;
};

static_assert(sizeof(void *) != 8 || sizeof(Resampler) == 104, "the library's object size");

}  // namespace webrtc

static_assert(sizeof(AecConfig) == 12, "the library's configuration layout");
static_assert(sizeof(WebRtcAgcConfig) == 6, "the library's configuration layout");
#endif
