// The log bridge: the library's own progress and error lines, delivered to the static Java
// method fmod.quillonJNI.logPutsCallback(String) as "fmod: " + text.
#pragma once

#include <jni.h>

namespace bridge {

// Remembers the Java VM, the class that receives log lines and its logPutsCallback method.
// From then on log lines reach Java. A later call replaces the earlier target.
void captureJavaTarget(JNIEnv *env, jclass logClass);

// The Java VM captured by FMOD_System_Create, or null before it has run.
JavaVM *javaVm();

}  // namespace bridge

// printf-style; at most 1023 characters of formatted text, longer output is cut. Lines are
// dropped until FMOD_System_Create has captured the Java target.
void bridgeLog(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
