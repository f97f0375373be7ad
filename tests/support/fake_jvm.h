// A Java VM stand-in for C++ tests of the code that calls into Java, without a real JVM.
//
// It knows two classes: fmod.quillonJNI (with logPutsCallback) and the Studio event callback
// class (with started, stopped and timelineMarker), records every call of those methods, and
// holds the JNI rules the bridge must keep: an environment is used only on the thread it
// belongs to and only while that thread is attached, references are used only while live (and
// local ones only on their own thread), and no Java call is made while an exception is pending.
// A JNI function outside that small set, or a broken rule, aborts the process with a message:
// the test cannot carry on past it as a real VM would not.
//
// Every function may be called from any thread. The VM lives for the whole process, as the
// bridge keeps what it looked up (classes, method IDs) for the whole process too.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace fakejvm {

// The process's one Java VM.
JavaVM *javaVm();

// Makes the calling thread a Java thread, attached as if the VM had started it, and returns its
// environment. detachJavaThread ends that before the thread ends.
JNIEnv *attachJavaThread();
void detachJavaThread();

// A local reference, on the calling Java thread, to fmod.quillonJNI: what natives receive as
// their class argument.
jclass quillonClass(JNIEnv *env);

// A new Java object of the Studio event callback class, as a local reference on the calling
// Java thread. With `stoppedThrows`, its stopped method throws an exception after being called.
jobject newCallbackObject(JNIEnv *env, bool stoppedThrows = false);
// The object a reference names, as a number unique in the process.
int objectSerial(jobject reference);

// One call of a callback object's method, as Java received it.
struct MethodCall {
  std::string method;  // "started", "stopped" or "timelineMarker"
  int object = 0;      // objectSerial of the receiver
  jlong instance = 0;
  std::string marker;  // timelineMarker's name argument
  jint position = 0;   // timelineMarker's position argument
  int thread = 0;      // ThreadRecord::serial of the calling thread
};
std::vector<MethodCall> methodCalls();  // in the order Java received them
void clearMethodCalls();

// What the VM saw of one native thread.
struct ThreadRecord {
  int serial = 0;           // in order of first sight; never reused
  bool javaThread = false;  // made by attachJavaThread rather than AttachCurrentThread
  int attaches = 0;         // AttachCurrentThread calls that attached it
  int detaches = 0;         // DetachCurrentThread calls
  bool attached = false;
  int localsMade = 0;  // local references made on it
  int liveLocals = 0;  // of those, the ones not yet deleted
};
std::vector<ThreadRecord> threads();

// Process-wide tallies.
int classLookups(const std::string &name);   // FindClass calls for that class
int methodLookups(const std::string &name);  // GetMethodID / GetStaticMethodID calls
int liveGlobalsToCallbackObjects();
int liveGlobalsToCallbackClass();
int exceptionsDescribed();

}  // namespace fakejvm
