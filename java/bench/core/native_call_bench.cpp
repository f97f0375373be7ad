// The empty native that NativeCallBench measures the library's natives against.
#include "core_NativeCallBench.h"

extern "C" JNIEXPORT jint JNICALL Java_core_NativeCallBench_emptySetVolume(JNIEnv *, jclass, jlong,
                                                                           jfloat) {
  return 0;
}
