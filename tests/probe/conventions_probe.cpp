// Natives of bridge.ConventionsProbe: each convention bound, exactly as the library binds its
// natives, to a probe function that traces what arrived and, for buffers, writes every byte
// it was allowed to. Also the log bridge driven directly.
#include <cstring>

#include "bridge_ConventionsProbe.h"
#include "exceptions.h"
#include "log.h"
#include "mechanical.h"
#include "sim.h"

extern "C" {

FMOD_RESULT F_CALL probeHandleAndAddress(FMOD_SYSTEM *system, float *address) {
  SIM_TRACE_AND_SCRIPT(system, address);
  return FMOD_OK;
}

FMOD_RESULT F_CALL probeValueAddresses(FMOD_MODE value4, unsigned long long value8,
                                       FMOD_DEBUG_CALLBACK callback) {
  SIM_TRACE_AND_SCRIPT(value4, value8, callback);
  return FMOD_OK;
}

FMOD_RESULT F_CALL probeScalars(unsigned int low32, int integer, float real, FMOD_BOOL flag) {
  SIM_TRACE_AND_SCRIPT(low32, integer, real, flag);
  return FMOD_OK;
}

FMOD_RESULT F_CALL probeInputString(const char *text) {
  SIM_TRACE_AND_SCRIPT(text);
  return FMOD_OK;
}

FMOD_RESULT F_CALL probeNameOutput(char *name, int length) {
  SIM_TRACE_AND_SCRIPT(name, length);
  if (name != nullptr && length > 0) std::memset(name, 'x', static_cast<size_t>(length));
  return FMOD_OK;
}

FMOD_RESULT F_CALL probeDspName(char *name) {
  SIM_TRACE_AND_SCRIPT(name);
  if (name != nullptr) std::memset(name, 'x', 32);
  return FMOD_OK;
}

FMOD_RESULT F_CALL probeClocks(unsigned long long start, unsigned long long end,
                               FMOD_BOOL stopchannels) {
  SIM_TRACE_AND_SCRIPT(start, end, stopchannels);
  return FMOD_OK;
}

}  // extern "C"

MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_handleAndAddress, probeHandleAndAddress, H, A)
MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_valueAddresses, probeValueAddresses, V4, V8, V8)
MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_scalars, probeScalars, U, I, F, B)
MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_inputString, probeInputString, S)
MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_nameOutput, probeNameOutput, N)
MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_dspName, probeDspName, N32)
MECHANICAL_NATIVE(Java_bridge_ConventionsProbe_clocks, probeClocks, C, C, V4)

extern "C" {

JNIEXPORT jboolean JNICALL Java_bridge_ConventionsProbe_setHolder(JNIEnv *env, jclass,
                                                                  jobject holder, jlong value) {
  return bridge::setHolder(env, holder, value) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_bridge_ConventionsProbe_requireNonNull(JNIEnv *env, jclass,
                                                                   jobject first, jobject second) {
  return bridge::throwIfNull(env, first, second) ? -1 : 0;
}

JNIEXPORT jlong JNICALL Java_bridge_ConventionsProbe_handleResult(JNIEnv *, jclass, jlong bits) {
  // What a native hands back for an object at the address these bits name.
  return bridge::jlongFrom(bridge::pointerFrom<void>(bits));
}

JNIEXPORT void JNICALL Java_bridge_ConventionsProbe_captureLogTarget(JNIEnv *env, jclass probe) {
  bridge::captureJavaTarget(env, probe);
}

JNIEXPORT void JNICALL Java_bridge_ConventionsProbe_log(JNIEnv *env, jclass, jstring text) {
  bridge::InputString line(env, text);
  bridgeLog("%s", line.get());
}

JNIEXPORT void JNICALL Java_bridge_ConventionsProbe_logWhileThrowing(JNIEnv *env, jclass,
                                                                     jstring text) {
  bridge::InputString line(env, text);
  bridge::throwNew(env, bridge::kIllegalStateException, "thrown before the line");
  bridgeLog("%s", line.get());
}

}  // extern "C"

extern "C" {

// Java never passes a boolean byte other than 0 or 1; native callers might.
JNIEXPORT jint JNICALL Java_bridge_ConventionsProbe_flagBooleanOf(JNIEnv *env, jclass, jint byte) {
  bridge::FlagBoolean flag(env, static_cast<jboolean>(byte));
  return static_cast<int>(flag);
}

JNIEXPORT jboolean JNICALL Java_bridge_ConventionsProbe_studioBoolOf(JNIEnv *, jclass, jint byte) {
  return bridge::studioBool(static_cast<jboolean>(byte)) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
