// The machine-dependent JNI types and linkage for Windows builds, which Debian's JDK does not
// ship. They must match what a Windows JVM passes: jint is a 32-bit `long`, jlong a 64-bit
// integer, and natives use the standard-call convention (on i386 the callee pops its
// arguments; on x86-64 the keyword is ignored).
#pragma once

// Builds that export through a generated .def (the i386 DLL, to get `_Java_...@N` names)
// define JNIEXPORT empty on the command line.
#ifndef JNIEXPORT
#define JNIEXPORT __declspec(dllexport)
#endif
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

typedef long jint;
typedef __int64 jlong;
typedef signed char jbyte;
