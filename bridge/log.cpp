#include "log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace bridge {
namespace {

// Written by FMOD_System_Create before other natives run. The VM pointer is published last
// (release) so that a thread that sees it also sees the class and method stored before it.
std::atomic<JavaVM *> logVm{nullptr};
jclass logClass = nullptr;
jmethodID logMethod = nullptr;

constexpr char kPrefix[] = "fmod: ";
constexpr size_t kLineBuffer = 1024;  // 1023 characters and the terminator

void deliver(JNIEnv *env, const char *text) {
  char line[sizeof kPrefix - 1 + kLineBuffer];
  std::memcpy(line, kPrefix, sizeof kPrefix - 1);
  std::strcpy(line + sizeof kPrefix - 1, text);

  // A line logged while an exception is pending (the version check throws and creation goes
  // on, or logPutsCallback itself threw) would otherwise mean JNI calls that the rules forbid.
  // Set the exception aside, deliver the line, and throw it again so that Java still sees it.
  jthrowable pending = env->ExceptionOccurred();
  if (pending != nullptr) env->ExceptionClear();

  jstring string = env->NewStringUTF(line);
  if (string != nullptr) {
    env->CallStaticVoidMethod(logClass, logMethod, string);
    // Checked here so the native that logged may go on with its own JNI calls; an exception
    // the callback threw stays pending for that native to see.
    env->ExceptionCheck();
    env->DeleteLocalRef(string);
  }

  if (pending != nullptr) {
    env->ExceptionClear();  // what logPutsCallback threw gives way to the caller's exception
    env->Throw(pending);
    env->DeleteLocalRef(pending);
  }
}

}  // namespace

void captureJavaTarget(JNIEnv *env, jclass calling) {
  JavaVM *vm = nullptr;
  env->GetJavaVM(&vm);
  if (logClass != nullptr) env->DeleteGlobalRef(logClass);
  logClass = static_cast<jclass>(env->NewGlobalRef(calling));
  logMethod = env->GetStaticMethodID(calling, "logPutsCallback", "(Ljava/lang/String;)V");
  logVm.store(vm, std::memory_order_release);
}

JavaVM *javaVm() { return logVm.load(std::memory_order_acquire); }

}  // namespace bridge

void bridgeLog(const char *format, ...) {
  char text[bridge::kLineBuffer];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);

  JavaVM *vm = bridge::javaVm();
  if (vm == nullptr) return;
  // Every caller is a native running on a Java thread: this returns that thread's environment
  // and attaches nothing new.
  JNIEnv *env = nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void **>(&env), nullptr) != JNI_OK) return;
  if (env == nullptr || bridge::logClass == nullptr || bridge::logMethod == nullptr) return;
  bridge::deliver(env, text);
}
