#include "fake_jvm.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace fakejvm {
namespace {

constexpr char kCallbackClass[] = "fmod/fmod/FMOD_STUDIO_EVENT_CALLBACK";
constexpr char kQuillonClass[] = "fmod/quillonJNI";

[[noreturn]] void die(const char *format, ...) {
  std::fputs("fake JVM: ", stderr);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::abort();
}

enum class Kind { kClass, kCallback, kString, kThrowable };

struct Object {
  Kind kind;
  std::string text;  // a class's name, a string's characters, a throwable's class name
  int serial = 0;
  bool stoppedThrows = false;
};

struct Thread;

struct Reference {
  Object *object;
  Thread *owner;  // the thread of a local reference; null for a global one
  bool live = true;
};

struct Thread {
  JNIEnv env;
  ThreadRecord record;
  Object *pending = nullptr;  // the pending exception
};

struct Method {
  const char *className;
  const char *name;
  const char *signature;
  bool isStatic;
};
constexpr Method kStarted{kCallbackClass, "started", "(J)V", false};
constexpr Method kStopped{kCallbackClass, "stopped", "(J)V", false};
constexpr Method kTimelineMarker{kCallbackClass, "timelineMarker", "(JLjava/lang/String;I)V",
                                 false};
constexpr Method kLogPuts{kQuillonClass, "logPutsCallback", "(Ljava/lang/String;)V", true};
constexpr const Method *kMethods[] = {&kStarted, &kStopped, &kTimelineMarker, &kLogPuts};

// The VM's whole state, under one lock. Deques keep objects, references and threads where they
// are for the life of the process, so a stale reference is reported rather than followed into
// freed memory.
struct Vm {
  std::mutex mutex;
  std::deque<Object> objects;
  std::deque<Reference> references;
  std::deque<Thread> threads;
  Object *callbackClass = nullptr;
  Object *quillonClass = nullptr;
  std::vector<MethodCall> calls;
  std::map<std::string, int> classLookups;
  std::map<std::string, int> methodLookups;
  int described = 0;

  JNINativeInterface_ functions{};
  JNIInvokeInterface_ invokeFunctions{};
  JavaVM javaVm{};
};
Vm &vm();

// The calling thread's record, if the VM has seen it. Trivially destructible, so it can still be
// read from other thread-exit handlers (the bridge detaches from one).
thread_local Thread *current = nullptr;

using Lock = std::lock_guard<std::mutex>;

Object &newObject(Vm &state, Kind kind, std::string text) {
  state.objects.push_back(
      Object{kind, std::move(text), static_cast<int>(state.objects.size()) + 1});
  return state.objects.back();
}

template <class Ref>
Ref newReference(Vm &state, Object &object, Thread *owner) {
  state.references.push_back(Reference{&object, owner});
  if (owner != nullptr) {
    ++owner->record.localsMade;
    ++owner->record.liveLocals;
  }
  return reinterpret_cast<Ref>(&state.references.back());
}

Thread &currentOrNew(Vm &state) {
  if (current == nullptr) {
    Thread &made = state.threads.emplace_back();
    made.env.functions = &state.functions;
    made.record.serial = static_cast<int>(state.threads.size());
    current = &made;
  }
  return *current;
}

// The thread that `env` belongs to, which must be the calling one and attached.
Thread &threadOf(JNIEnv *env, const char *function) {
  Thread *thread = current;
  if (thread == nullptr || env != &thread->env) {
    die("%s: an environment used on a thread it does not belong to", function);
  }
  if (!thread->record.attached) die("%s: called on a detached thread", function);
  return *thread;
}

void requireNoPending(const Thread &thread, const char *function) {
  if (thread.pending != nullptr) {
    die("%s called while %s is pending", function, thread.pending->text.c_str());
  }
}

Reference &referenceOf(jobject handle, const Thread &thread, const char *function) {
  if (handle == nullptr) die("%s given a null reference", function);
  auto &reference = *reinterpret_cast<Reference *>(handle);
  if (!reference.live) die("%s given a deleted reference", function);
  if (reference.owner != nullptr && reference.owner != &thread) {
    die("%s given another thread's local reference", function);
  }
  return reference;
}

void throwNew(Vm &state, Thread &thread, const char *className) {
  thread.pending = &newObject(state, Kind::kThrowable, className);
}

// The JNI functions the fake offers.

jint JNICALL getJavaVm(JNIEnv *env, JavaVM **javaVm) {
  Vm &state = vm();
  Lock lock(state.mutex);
  threadOf(env, "GetJavaVM");
  *javaVm = &state.javaVm;
  return JNI_OK;
}

jclass JNICALL findClass(JNIEnv *env, const char *name) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "FindClass");
  requireNoPending(thread, "FindClass");
  ++state.classLookups[name];
  Object *found = std::strcmp(name, kCallbackClass) == 0  ? state.callbackClass
                  : std::strcmp(name, kQuillonClass) == 0 ? state.quillonClass
                                                          : nullptr;
  if (found == nullptr) {
    throwNew(state, thread, "java/lang/NoClassDefFoundError");
    return nullptr;
  }
  return newReference<jclass>(state, *found, &thread);
}

jmethodID lookUpMethod(JNIEnv *env, jclass type, const char *name, const char *signature,
                       bool isStatic, const char *function) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, function);
  requireNoPending(thread, function);
  const Object &named = *referenceOf(type, thread, function).object;
  if (named.kind != Kind::kClass) die("%s given an object that is not a class", function);
  ++state.methodLookups[name];
  for (const Method *method : kMethods) {
    if (method->isStatic == isStatic && named.text == method->className &&
        std::strcmp(name, method->name) == 0 && std::strcmp(signature, method->signature) == 0) {
      return reinterpret_cast<jmethodID>(const_cast<Method *>(method));
    }
  }
  throwNew(state, thread, "java/lang/NoSuchMethodError");
  return nullptr;
}
jmethodID JNICALL getMethodId(JNIEnv *env, jclass type, const char *name, const char *signature) {
  return lookUpMethod(env, type, name, signature, false, "GetMethodID");
}
jmethodID JNICALL getStaticMethodId(JNIEnv *env, jclass type, const char *name,
                                    const char *signature) {
  return lookUpMethod(env, type, name, signature, true, "GetStaticMethodID");
}

jobject JNICALL newGlobalRef(JNIEnv *env, jobject reference) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "NewGlobalRef");
  requireNoPending(thread, "NewGlobalRef");
  if (reference == nullptr) return nullptr;
  return newReference<jobject>(state, *referenceOf(reference, thread, "NewGlobalRef").object,
                               nullptr);
}

// Only callback objects are instances of a class here (the callback class): the bridge asks
// before it registers one.
jboolean JNICALL isInstanceOf(JNIEnv *env, jobject reference, jclass type) {
  Lock lock(vm().mutex);
  Thread &thread = threadOf(env, "IsInstanceOf");
  requireNoPending(thread, "IsInstanceOf");
  const Object &named = *referenceOf(type, thread, "IsInstanceOf").object;
  if (named.kind != Kind::kClass) die("IsInstanceOf given an object that is not a class");
  if (reference == nullptr) return JNI_TRUE;
  const Object &object = *referenceOf(reference, thread, "IsInstanceOf").object;
  return object.kind == Kind::kCallback && object.text == named.text ? JNI_TRUE : JNI_FALSE;
}

// Both deletions are allowed while an exception is pending.
void JNICALL deleteGlobalRef(JNIEnv *env, jobject reference) {
  Lock lock(vm().mutex);
  Thread &thread = threadOf(env, "DeleteGlobalRef");
  if (reference == nullptr) return;
  Reference &deleted = referenceOf(reference, thread, "DeleteGlobalRef");
  if (deleted.owner != nullptr) die("DeleteGlobalRef given a local reference");
  deleted.live = false;
}

void JNICALL deleteLocalRef(JNIEnv *env, jobject reference) {
  Lock lock(vm().mutex);
  Thread &thread = threadOf(env, "DeleteLocalRef");
  if (reference == nullptr) return;
  Reference &deleted = referenceOf(reference, thread, "DeleteLocalRef");
  if (deleted.owner == nullptr) die("DeleteLocalRef given a global reference");
  deleted.live = false;
  --thread.record.liveLocals;
}

jstring JNICALL newStringUtf(JNIEnv *env, const char *text) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "NewStringUTF");
  requireNoPending(thread, "NewStringUTF");
  if (text == nullptr) die("NewStringUTF given a null pointer");
  return newReference<jstring>(state, newObject(state, Kind::kString, text), &thread);
}

void JNICALL callVoidMethodV(JNIEnv *env, jobject receiver, jmethodID methodId, va_list arguments) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "CallVoidMethod");
  requireNoPending(thread, "CallVoidMethod");
  const Object &object = *referenceOf(receiver, thread, "CallVoidMethod").object;
  const auto *method = reinterpret_cast<const Method *>(methodId);
  if (method != &kStarted && method != &kStopped && method != &kTimelineMarker) {
    die("CallVoidMethod given a method ID that is not a callback method");
  }
  if (object.kind != Kind::kCallback) die("CallVoidMethod on an object of another class");
  MethodCall call;
  call.method = method->name;
  call.object = object.serial;
  call.instance = va_arg(arguments, jlong);
  call.thread = thread.record.serial;
  if (method == &kTimelineMarker) {
    const Object &name = *referenceOf(va_arg(arguments, jobject), thread, "CallVoidMethod").object;
    if (name.kind != Kind::kString) die("timelineMarker given a name that is not a String");
    call.marker = name.text;
    call.position = va_arg(arguments, jint);
  }
  state.calls.push_back(call);
  if (method == &kStopped && object.stoppedThrows) {
    throwNew(state, thread, "java/lang/IllegalStateException");
  }
}
void JNICALL callVoidMethod(JNIEnv *env, jobject receiver, jmethodID methodId, ...) {
  va_list arguments;
  va_start(arguments, methodId);
  callVoidMethodV(env, receiver, methodId, arguments);
  va_end(arguments);
}

jboolean JNICALL exceptionCheck(JNIEnv *env) {
  Lock lock(vm().mutex);
  return threadOf(env, "ExceptionCheck").pending != nullptr ? JNI_TRUE : JNI_FALSE;
}

jthrowable JNICALL exceptionOccurred(JNIEnv *env) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "ExceptionOccurred");
  if (thread.pending == nullptr) return nullptr;
  return newReference<jthrowable>(state, *thread.pending, &thread);
}

// As in a real VM, describing the exception also clears it.
void JNICALL exceptionDescribe(JNIEnv *env) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "ExceptionDescribe");
  if (thread.pending == nullptr) return;
  std::fprintf(stderr, "fake JVM: Exception in thread %d %s (thrown by the test, on purpose)\n",
               thread.record.serial, thread.pending->text.c_str());
  ++state.described;
  thread.pending = nullptr;
}

void JNICALL exceptionClear(JNIEnv *env) {
  Lock lock(vm().mutex);
  threadOf(env, "ExceptionClear").pending = nullptr;
}

// The invocation interface.

jint JNICALL getEnv(JavaVM *, void **environment, jint version) {
  Lock lock(vm().mutex);
  switch (version) {
    case JNI_VERSION_1_1:
    case JNI_VERSION_1_2:
    case JNI_VERSION_1_4:
    case JNI_VERSION_1_6:
    case JNI_VERSION_1_8:
      break;
    default:
      *environment = nullptr;
      return JNI_EVERSION;
  }
  Thread *thread = current;
  if (thread == nullptr || !thread->record.attached) {
    *environment = nullptr;
    return JNI_EDETACHED;
  }
  *environment = &thread->env;
  return JNI_OK;
}

// Attaching an attached thread hands back its environment and counts nothing, as in a real VM.
jint JNICALL attachCurrentThread(JavaVM *, void **environment, void *) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = currentOrNew(state);
  if (!thread.record.attached) {
    thread.record.attached = true;
    ++thread.record.attaches;
  }
  *environment = &thread.env;
  return JNI_OK;
}

// Every call counts, so a thread detached twice shows in its record.
jint JNICALL detachCurrentThread(JavaVM *) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = currentOrNew(state);
  ++thread.record.detaches;
  thread.record.attached = false;
  return JNI_OK;
}

// Any function table entry the fake does not offer: the index is the one the JNI specification
// gives each function.
template <size_t Index>
void JNICALL unexpectedFunction() {
  die("the function at index %zu of the JNI function table was called; the fake offers only "
      "the calls the bridge is expected to make",
      Index);
}
template <class Table, size_t... Index>
void fillWithUnexpected(Table &table, std::index_sequence<Index...>) {
  using Entry = void(JNICALL *)();
  const Entry entries[] = {&unexpectedFunction<Index>...};
  static_assert(sizeof entries == sizeof table);
  std::memcpy(static_cast<void *>(&table), entries, sizeof table);
}
template <class Table>
void fillWithUnexpected(Table &table) {
  fillWithUnexpected(table, std::make_index_sequence<sizeof(Table) / sizeof(void (*)())>());
}

Vm *build() {
  auto *state = new Vm;  // never destroyed: threads may call in while the process exits
  fillWithUnexpected(state->functions);
  JNINativeInterface_ &f = state->functions;
  f.GetJavaVM = getJavaVm;
  f.FindClass = findClass;
  f.GetMethodID = getMethodId;
  f.GetStaticMethodID = getStaticMethodId;
  f.NewGlobalRef = newGlobalRef;
  f.IsInstanceOf = isInstanceOf;
  f.DeleteGlobalRef = deleteGlobalRef;
  f.DeleteLocalRef = deleteLocalRef;
  f.NewStringUTF = newStringUtf;
  f.CallVoidMethod = callVoidMethod;
  f.CallVoidMethodV = callVoidMethodV;
  f.ExceptionCheck = exceptionCheck;
  f.ExceptionOccurred = exceptionOccurred;
  f.ExceptionDescribe = exceptionDescribe;
  f.ExceptionClear = exceptionClear;

  fillWithUnexpected(state->invokeFunctions);
  state->invokeFunctions.GetEnv = getEnv;
  state->invokeFunctions.AttachCurrentThread = attachCurrentThread;
  state->invokeFunctions.DetachCurrentThread = detachCurrentThread;
  state->javaVm.functions = &state->invokeFunctions;

  state->callbackClass = &newObject(*state, Kind::kClass, kCallbackClass);
  state->quillonClass = &newObject(*state, Kind::kClass, kQuillonClass);
  return state;
}

Vm &vm() {
  static Vm &state = *build();
  return state;
}

template <class Count>
int countLive(Count counted) {
  Vm &state = vm();
  Lock lock(state.mutex);
  int live = 0;
  for (const Reference &reference : state.references) {
    if (reference.live && reference.owner == nullptr && counted(*reference.object)) ++live;
  }
  return live;
}

}  // namespace

JavaVM *javaVm() { return &vm().javaVm; }

JNIEnv *attachJavaThread() {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = currentOrNew(state);
  if (thread.record.attached) die("attachJavaThread on a thread already attached");
  thread.record.javaThread = true;
  thread.record.attached = true;
  return &thread.env;
}

void detachJavaThread() {
  Lock lock(vm().mutex);
  if (current == nullptr || !current->record.javaThread) {
    die("detachJavaThread on a thread that attachJavaThread did not attach");
  }
  current->record.attached = false;
}

jclass quillonClass(JNIEnv *env) {
  Vm &state = vm();
  Lock lock(state.mutex);
  return newReference<jclass>(state, *state.quillonClass, &threadOf(env, "quillonClass"));
}

jobject newCallbackObject(JNIEnv *env, bool stoppedThrows) {
  Vm &state = vm();
  Lock lock(state.mutex);
  Thread &thread = threadOf(env, "newCallbackObject");
  Object &object = newObject(state, Kind::kCallback, kCallbackClass);
  object.stoppedThrows = stoppedThrows;
  return newReference<jobject>(state, object, &thread);
}

int objectSerial(jobject reference) {
  Lock lock(vm().mutex);
  return reinterpret_cast<const Reference *>(reference)->object->serial;
}

std::vector<MethodCall> methodCalls() {
  Vm &state = vm();
  Lock lock(state.mutex);
  return state.calls;
}

void clearMethodCalls() {
  Vm &state = vm();
  Lock lock(state.mutex);
  state.calls.clear();
}

std::vector<ThreadRecord> threads() {
  Vm &state = vm();
  Lock lock(state.mutex);
  std::vector<ThreadRecord> records;
  for (const Thread &thread : state.threads) records.push_back(thread.record);
  return records;
}

int classLookups(const std::string &name) {
  Vm &state = vm();
  Lock lock(state.mutex);
  return state.classLookups[name];
}

int methodLookups(const std::string &name) {
  Vm &state = vm();
  Lock lock(state.mutex);
  return state.methodLookups[name];
}

int liveGlobalsToCallbackObjects() {
  return countLive([](const Object &object) { return object.kind == Kind::kCallback; });
}

int liveGlobalsToCallbackClass() {
  const Object *callbackClass = vm().callbackClass;
  return countLive([&](const Object &object) { return &object == callbackClass; });
}

int exceptionsDescribed() {
  Vm &state = vm();
  Lock lock(state.mutex);
  return state.described;
}

}  // namespace fakejvm
