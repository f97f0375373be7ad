// Smoke run of a Windows bridge DLL (under wine in `make windows`): loads it beside the
// simulated FMOD's fmod.dll and fmodstudio.dll, resolves every export by name, and calls a few
// natives the way a JVM would, through a minimal JNIEnv of its own. Prints "smoke: ok" last,
// and only when every step passed.
//
// Usage: smoke_loader BRIDGE_DLL
#include <jni.h>
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "fmod_common.h"

namespace {

[[noreturn]] void fail(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::fputs("smoke: FAILED: ", stdout);
  std::vprintf(format, arguments);
  std::fputs("\n", stdout);
  va_end(arguments);
  std::fflush(stdout);
  std::exit(1);
}

void expect(long actual, long wanted, const char *what) {
  if (actual != wanted) fail("%s returned %ld, expected %ld", what, actual, wanted);
  std::printf("smoke: %s = %ld\n", what, actual);
}

// --- A JNIEnv with just what the natives called here use -------------------------------------

std::vector<std::string> javaLog;  // lines delivered to logPutsCallback
std::deque<std::string> strings;   // every NewStringUTF, alive until exit
int logClassToken, logMethodToken;

// Every function-table slot the smoke run does not offer names itself when called.
template <size_t slot>
void JNICALL unexpectedJniCall() {
  fail("the bridge made a JNI call the smoke run does not offer (table slot %zu)", slot);
}
template <class Table, size_t... slot>
void trapEverySlot(Table &table, std::index_sequence<slot...>) {
  auto **slots = reinterpret_cast<void **>(&table);
  ((slots[slot] = reinterpret_cast<void *>(&unexpectedJniCall<slot>)), ...);
}
template <class Table>
void trapEverySlot(Table &table) {
  trapEverySlot(table, std::make_index_sequence<sizeof(Table) / sizeof(void *)>());
}

jint JNICALL getJavaVm(JNIEnv *, JavaVM **vm);
jobject JNICALL newGlobalRef(JNIEnv *, jobject object) { return object; }
void JNICALL deleteRef(JNIEnv *, jobject) {}
jclass JNICALL findClass(JNIEnv *, const char *) {
  return reinterpret_cast<jclass>(&logClassToken);
}
jint JNICALL throwNew(JNIEnv *, jclass, const char *message) {
  fail("the bridge threw \"%s\"", message);  // none of the smoke calls may
}
jthrowable JNICALL exceptionOccurred(JNIEnv *) { return nullptr; }
void JNICALL exceptionClear(JNIEnv *) {}
jboolean JNICALL exceptionCheck(JNIEnv *) { return JNI_FALSE; }
jmethodID JNICALL getStaticMethodId(JNIEnv *, jclass, const char *name, const char *signature) {
  if (std::strcmp(name, "logPutsCallback") != 0 ||
      std::strcmp(signature, "(Ljava/lang/String;)V") != 0) {
    fail("GetStaticMethodID(%s, %s)", name, signature);
  }
  return reinterpret_cast<jmethodID>(&logMethodToken);
}
jstring JNICALL newStringUtf(JNIEnv *, const char *utf) {
  return reinterpret_cast<jstring>(&strings.emplace_back(utf));
}
// C++ callers reach the va_list form through JNIEnv's inline CallStaticVoidMethod.
void JNICALL callStaticVoidMethodV(JNIEnv *, jclass, jmethodID method, va_list arguments) {
  if (method != reinterpret_cast<jmethodID>(&logMethodToken)) fail("an unknown static method");
  javaLog.push_back(*reinterpret_cast<std::string *>(va_arg(arguments, jstring)));
}

JNINativeInterface_ functions = [] {
  JNINativeInterface_ table;
  trapEverySlot(table);
  table.GetJavaVM = getJavaVm;
  table.NewGlobalRef = newGlobalRef;
  table.DeleteGlobalRef = deleteRef;
  table.DeleteLocalRef = deleteRef;
  table.FindClass = findClass;
  table.ThrowNew = throwNew;
  table.ExceptionOccurred = exceptionOccurred;
  table.ExceptionClear = exceptionClear;
  table.ExceptionCheck = exceptionCheck;
  table.GetStaticMethodID = getStaticMethodId;
  table.NewStringUTF = newStringUtf;
  table.CallStaticVoidMethodV = callStaticVoidMethodV;
  return table;
}();
JNIEnv env{&functions};

jint JNICALL attachCurrentThread(JavaVM *, void **penv, void *) {
  *penv = &env;
  return JNI_OK;
}
jint JNICALL getEnv(JavaVM *vm, void **penv, jint) {
  return attachCurrentThread(vm, penv, nullptr);
}
JNIInvokeInterface_ invokeFunctions = [] {
  JNIInvokeInterface_ table;
  trapEverySlot(table);
  table.AttachCurrentThread = attachCurrentThread;
  table.GetEnv = getEnv;
  return table;
}();
JavaVM vm{&invokeFunctions};

jint JNICALL getJavaVm(JNIEnv *, JavaVM **result) {
  *result = &vm;
  return JNI_OK;
}

jclass quillonClass = reinterpret_cast<jclass>(&logClassToken);

// --- Natives by the name a JVM of this word size looks up ------------------------------------

// Bytes of arguments a standard-call function pops: each argument rounded up to 4 bytes.
template <class... Args>
constexpr int stackBytes = ((static_cast<int>(sizeof(Args) + 3) / 4 * 4) + ... + 0);

HMODULE bridge;

// GetProcAddress as the function type the caller knows it to be (or null).
template <class Function>
Function procedure(HMODULE module, const char *name) {
  return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

template <class... Args>
auto native(const char *shortName) {
  using Function = jint(JNICALL *)(JNIEnv *, jclass, Args...);
  std::string symbol = std::string("Java_fmod_quillonJNI_") + shortName;
  if (sizeof(void *) == 4) {
    // The i386 name carries the byte count of the arguments: the loader's own prototype must
    // agree with the bridge's, or the stack would be unbalanced after the call.
    symbol = "_" + symbol + "@" + std::to_string(stackBytes<JNIEnv *, jclass, Args...>);
  }
  auto function = procedure<Function>(bridge, symbol.c_str());
  if (function == nullptr) fail("no export %s", symbol.c_str());
  return function;
}

size_t resolveEveryExport() {
  const auto *base = reinterpret_cast<const unsigned char *>(bridge);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (directory.Size == 0) fail("the DLL has no export directory");
  const auto *exports =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + directory.VirtualAddress);
  const auto *names = reinterpret_cast<const DWORD *>(base + exports->AddressOfNames);
  const char *prefix = sizeof(void *) == 4 ? "_Java_fmod_quillonJNI_" : "Java_fmod_quillonJNI_";
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    const char *name = reinterpret_cast<const char *>(base + names[i]);
    if (std::strncmp(name, prefix, std::strlen(prefix)) != 0) fail("unexpected export %s", name);
    if (GetProcAddress(bridge, name) == nullptr) fail("GetProcAddress(%s) failed", name);
  }
  return exports->NumberOfNames;
}

jlong javaLong(const void *pointer) {
  return static_cast<jlong>(reinterpret_cast<intptr_t>(pointer));
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) fail("usage: smoke_loader BRIDGE_DLL");
  bridge = LoadLibraryA(argv[1]);
  if (bridge == nullptr) fail("LoadLibrary(%s): error %lu", argv[1], GetLastError());
  std::printf("smoke: resolved %u exports of %s by name\n",
              static_cast<unsigned>(resolveEveryExport()), argv[1]);

  expect(native<>("FMOD_1System_1Create")(&env, quillonClass), FMOD_OK, "FMOD_System_Create");
  if (javaLog.size() != 2 || javaLog[0] != "fmod: Java loging: OK\n" ||
      javaLog[1] != "fmod: System Create: OK\n") {
    fail("log lines to Java: %zu, not the two of a successful creation", javaLog.size());
  }
  expect(native<jint, jlong, jlong>("FMOD_1System_1Init")(&env, quillonClass, 32, 0, 0), FMOD_OK,
         "FMOD_System_Init");
  expect(native<>("FMOD_1System_1Update")(&env, quillonClass), FMOD_OK, "FMOD_System_Update");

  // A Core native on a system made straight in fmod.dll: the handle crosses as a Java long.
  using CreateSystem = FMOD_RESULT(F_CALL *)(FMOD_SYSTEM **);
  auto createSystem = procedure<CreateSystem>(GetModuleHandleA("fmod.dll"), "FMOD_System_Create");
  if (createSystem == nullptr) fail("fmod.dll has no FMOD_System_Create");
  FMOD_SYSTEM *system = nullptr;
  expect(createSystem(&system), FMOD_OK, "fmod.dll FMOD_System_Create");
  jlong handle = javaLong(system);
  // A 32-bit bridge uses only the low 32 bits of a handle.
  if (sizeof(void *) == 4) handle |= static_cast<jlong>(0x7FFFFFFF00000000LL);
  auto release = native<jlong>("FMOD_1System_1Release");
  expect(native<jlong>("FMOD_1System_1Close")(&env, quillonClass, handle), FMOD_OK,
         "FMOD_System_Close");
  expect(release(&env, quillonClass, handle), FMOD_OK, "FMOD_System_Release");
  expect(release(&env, quillonClass, handle), FMOD_ERR_INVALID_HANDLE, "FMOD_System_Release again");

  // Value addresses: cells at the very end of a readable page, so reading past a cell faults.
  auto debugInitialize = native<jlong, jlong, jlong, jstring>("FMOD_1Debug_1Initialize");
  auto *pages = static_cast<unsigned char *>(
      VirtualAlloc(nullptr, 8192, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD previous;
  if (pages == nullptr || !VirtualProtect(pages + 4096, 4096, PAGE_NOACCESS, &previous)) {
    fail("no guarded pages");
  }
  unsigned char *callbackCell = pages + 4096 - sizeof(void *);
  unsigned char *modeCell = callbackCell - 4;
  unsigned char *flagsCell = modeCell - 4;
  const int flags = FMOD_DEBUG_LEVEL_LOG, mode = FMOD_DEBUG_MODE_CALLBACK;
  std::memcpy(flagsCell, &flags, 4);
  std::memcpy(modeCell, &mode, 4);
  std::memset(callbackCell, 0, sizeof(void *));
  // FMOD refuses callback mode without a callback: proof that the call got there.
  expect(debugInitialize(&env, quillonClass, javaLong(flagsCell), javaLong(modeCell),
                         javaLong(callbackCell), nullptr),
         FMOD_ERR_INVALID_PARAM, "FMOD_Debug_Initialize with a null callback");
  expect(
      debugInitialize(&env, quillonClass, 0, javaLong(modeCell), javaLong(callbackCell), nullptr),
      0, "FMOD_Debug_Initialize with flags address 0");

  std::puts("smoke: ok");
  return 0;
}
