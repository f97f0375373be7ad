// The clock convention: BigInteger.toByteArray() bytes of any length folded into an unsigned
// 64-bit DSP clock, checked against the number those bytes mean, and the Clock converter
// driven through a JNIEnv that hands out the input as the byte array and can fail at each of
// its steps.
#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "jni_conventions.h"

namespace {

// The low 64 bits of the two's-complement big-endian number: byte i from the end carries
// weight 256^i, and the weights of the bytes before the last eight are multiples of 2^64.
unsigned long long lowBitsOf(const uint8_t *bytes, size_t count) {
  unsigned long long value = 0;
  for (size_t fromEnd = 0; fromEnd < count && fromEnd < 8; ++fromEnd) {
    value |= static_cast<unsigned long long>(bytes[count - 1 - fromEnd]) << (8 * fromEnd);
  }
  return value;
}

void fail(const char *what, unsigned long long got, unsigned long long expected) {
  std::fprintf(stderr, "%s: got %llu, expected %llu\n", what, got, expected);
  std::abort();
}

// Where the fake VM fails the converter's calls.
enum class Failure { none, nullReference, noMethod, methodThrows, nullArray, noElements, count };

// One conversion's VM: the BigInteger whose toByteArray answers `bytes`.
struct Vm {
  Failure failure = Failure::none;
  std::vector<jbyte> bytes;
  int elementsOut = 0;  // GetByteArrayElements not yet released
  bool threw = false;
};
Vm *vm = nullptr;

jobject fakeObject() { return reinterpret_cast<jobject>(&vm); }

jclass getObjectClass(JNIEnv *, jobject object) {
  if (object != fakeObject()) std::abort();
  return reinterpret_cast<jclass>(&vm);
}

jmethodID getMethodId(JNIEnv *, jclass, const char *name, const char *signature) {
  if (std::strcmp(name, "toByteArray") != 0 || std::strcmp(signature, "()[B") != 0) std::abort();
  if (vm->failure == Failure::noMethod) {
    vm->threw = true;  // NoSuchMethodError
    return nullptr;
  }
  return reinterpret_cast<jmethodID>(&vm);
}

// JNIEnv::CallObjectMethod passes its arguments on as a va_list.
jobject callObjectMethod(JNIEnv *, jobject object, jmethodID method, va_list) {
  if (object != fakeObject() || method == nullptr) std::abort();
  if (vm->failure == Failure::methodThrows) {
    vm->threw = true;
    return nullptr;
  }
  return vm->failure == Failure::nullArray ? nullptr : reinterpret_cast<jobject>(&vm->bytes);
}

jboolean exceptionCheck(JNIEnv *) { return vm->threw; }

jsize getArrayLength(JNIEnv *, jarray array) {
  if (array != reinterpret_cast<jarray>(&vm->bytes)) std::abort();
  return static_cast<jsize>(vm->bytes.size());
}

// A copy of exactly the array's length, so that a read past it is caught.
jbyte *getByteArrayElements(JNIEnv *, jbyteArray array, jboolean *isCopy) {
  if (array != reinterpret_cast<jbyteArray>(&vm->bytes)) std::abort();
  if (vm->failure == Failure::noElements) return nullptr;
  if (isCopy != nullptr) *isCopy = JNI_TRUE;
  auto *copy = static_cast<jbyte *>(std::malloc(vm->bytes.size() + 1));
  if (!vm->bytes.empty()) std::memcpy(copy, vm->bytes.data(), vm->bytes.size());
  ++vm->elementsOut;
  return copy;
}

void releaseByteArrayElements(JNIEnv *, jbyteArray, jbyte *elements, jint) {
  if (elements == nullptr || vm->elementsOut == 0) std::abort();
  --vm->elementsOut;
  std::free(elements);
}

JNINativeInterface_ makeTable() {
  JNINativeInterface_ table{};
  table.GetObjectClass = getObjectClass;
  table.GetMethodID = getMethodId;
  table.CallObjectMethodV = callObjectMethod;
  table.ExceptionCheck = exceptionCheck;
  table.GetArrayLength = getArrayLength;
  table.GetByteArrayElements = getByteArrayElements;
  table.ReleaseByteArrayElements = releaseByteArrayElements;
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const unsigned long long expected = lowBitsOf(data, size);
  const unsigned long long folded =
      bridge::foldBigEndian(reinterpret_cast<const jbyte *>(data), static_cast<jsize>(size));
  if (folded != expected) fail("foldBigEndian", folded, expected);

  // The converter: the input is the array; its first byte also picks where the VM fails.
  static const JNINativeInterface_ table = makeTable();
  JNIEnv env;
  env.functions = &table;
  Vm state;
  state.bytes.assign(data, data + size);
  if (size > 0) {
    state.failure = static_cast<Failure>(data[0] % static_cast<int>(Failure::count));
  }
  vm = &state;
  {
    const jobject reference = state.failure == Failure::nullReference ? nullptr : fakeObject();
    const bridge::Clock clock(&env, reference);
    const bool converted = state.failure == Failure::none;
    if (clock.ok() != converted) fail("Clock::ok", clock.ok(), converted);
    if (converted && clock.value() != expected) fail("Clock::value", clock.value(), expected);
  }
  if (state.elementsOut != 0) fail("byte array elements left unreleased", state.elementsOut, 0);
  vm = nullptr;
  return 0;
}
