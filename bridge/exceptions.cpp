#include "exceptions.h"

namespace bridge {

void throwNew(JNIEnv *env, const char *className, const char *message) {
  // An exception already pending (a lookup that failed before) is the one Java sees; FindClass
  // may not be called while it is pending.
  if (env->ExceptionCheck()) return;
  jclass exceptionClass = env->FindClass(className);
  // A failed lookup has already left the VM's own error pending; that one reaches Java instead.
  if (exceptionClass != nullptr) env->ThrowNew(exceptionClass, message);
}

}  // namespace bridge
