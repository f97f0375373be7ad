// How Java values become FMOD arguments: one converter per convention, each written once.
//
// A converter is built from the native's Java argument(s), in parameter order. ok() tells
// whether the native may go on; when it may not, failure() is what the native returns (0 for
// a 0 value address, a null clock or an unreadable String). Whatever a converter acquired is
// released by its destructor, after the FMOD call.
//
// Converters hand their value to the FMOD call through a conversion operator that checks the
// kind of C parameter it feeds: a handle only an FMOD object pointer; an address any data
// pointer, object pointers included (the binding passes some object pointers as addresses); a
// value address an integer or enumeration of its width (the 8-byte one a callback too);
// unsigned a 32-bit integer or enumeration; int, float and clock their own types. A row whose
// tag is of the wrong kind does not compile: a handle for a structure, an address or a float
// for an integer, a value address for a structure. Two mix-ups compile all the same, because
// C++ sees the same parameter type either way: an address where a handle belongs, which passes
// the same pointer anyway, and unsigned where a 4-byte value address belongs or the reverse
// (both feed unsigned int and FMOD_BOOL), which the conformance suite catches by the values
// that reach FMOD.
#pragma once

#include <jni.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "fmod_common.h"

namespace bridge {

// Addresses cross JNI in a jlong. On a 32-bit build only the low 32 bits are the address, and
// an address handed back to Java is sign-extended, as the VM itself does.
template <class T>
T *pointerFrom(jlong bits) {
  return reinterpret_cast<T *>(static_cast<uintptr_t>(bits));
}
inline jlong jlongFrom(const void *pointer) {
  return static_cast<jlong>(reinterpret_cast<intptr_t>(pointer));
}
// Studio returns handles and failures in one long, telling them apart by the sign; there a
// 32-bit address above 2 GiB must not read as a failure, so it is widened without sign.
inline jlong nonNegativeJlongFrom(const void *pointer) {
  return static_cast<jlong>(reinterpret_cast<uintptr_t>(pointer));
}

template <class T>
inline constexpr bool isFourByteValue = (std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) ==
                                        4;

template <class T>
inline constexpr bool isFunctionPointer =
    std::is_pointer_v<T> &&std::is_function_v<std::remove_pointer_t<T>>;

template <class T, class... Objects>
inline constexpr bool isOneOf = (std::is_same_v<std::remove_cv_t<T>, Objects> || ...);

// The opaque FMOD objects that handles name.
template <class T>
inline constexpr bool isFmodObject =
    isOneOf<T, FMOD_SYSTEM, FMOD_SOUND, FMOD_CHANNELCONTROL, FMOD_CHANNEL, FMOD_CHANNELGROUP,
            FMOD_SOUNDGROUP, FMOD_REVERB3D, FMOD_DSP, FMOD_DSPCONNECTION, FMOD_POLYGON,
            FMOD_GEOMETRY, FMOD_SYNCPOINT>;

// Converters that cannot stop a native.
struct AlwaysOk {
  static constexpr bool ok() { return true; }
  static constexpr jint failure() { return 0; }
};

// handle: the address of an FMOD object.
class Handle : public AlwaysOk {
 public:
  Handle(JNIEnv *, jlong bits) : bits_(bits) {}
  template <class T>
  operator T *() const {
    static_assert(isFmodObject<T>, "a handle feeds an FMOD object pointer");
    return pointerFrom<T>(bits_);
  }

 private:
  jlong bits_;
};

// address: any pointer argument (out-parameter, structure, buffer, user data), passed through.
class Address : public AlwaysOk {
 public:
  Address(JNIEnv *, jlong bits) : bits_(bits) {}
  template <class T>
  operator T *() const {
    static_assert(!std::is_function_v<T>, "callbacks cross as value addresses");
    return pointerFrom<T>(bits_);
  }

 private:
  jlong bits_;
};

// value address, 4 bytes: a 32-bit FMOD typedef, enumeration, flag set or FMOD_BOOL read from
// native memory. Address 0 ends the native.
class ValueAddress4 {
 public:
  ValueAddress4(JNIEnv *, jlong bits);
  bool ok() const { return ok_; }
  static constexpr jint failure() { return 0; }
  template <class T>
  operator T() const {
    static_assert(isFourByteValue<T>, "a 4-byte value address feeds a 32-bit value");
    T value;
    std::memcpy(&value, &raw_, sizeof value);
    return value;
  }

 private:
  uint32_t raw_ = 0;
  bool ok_;
};

// value address, 8 bytes: an unsigned long long typedef or a callback pointer read from native
// memory. A pointer is read at its own width, so a 32-bit build never reads past a 4-byte cell.
class ValueAddress8 {
 public:
  ValueAddress8(JNIEnv *, jlong bits) : address_(pointerFrom<const unsigned char>(bits)) {}
  bool ok() const { return address_ != nullptr; }
  static constexpr jint failure() { return 0; }
  template <class T>
  operator T() const {
    static_assert(isFunctionPointer<T> || (std::is_integral_v<T> && sizeof(T) == 8),
                  "an 8-byte value address feeds a 64-bit value or a callback");
    if constexpr (isFunctionPointer<T>) {
      uintptr_t bits;
      std::memcpy(&bits, address_, sizeof bits);
      return reinterpret_cast<T>(bits);
    } else {
      T value;
      std::memcpy(&value, address_, sizeof value);
      return value;
    }
  }

 private:
  const unsigned char *address_;
};

// unsigned: the low 32 bits of a Java long, for unsigned int, flag sets and some FMOD_BOOLs.
class Unsigned : public AlwaysOk {
 public:
  Unsigned(JNIEnv *, jlong bits) : low_(static_cast<uint32_t>(bits)) {}
  template <class T>
  operator T() const {
    static_assert(isFourByteValue<T>, "unsigned feeds a 32-bit value");
    return static_cast<T>(low_);
  }

 private:
  uint32_t low_;
};

// int: a Java int, unchanged.
class Int : public AlwaysOk {
 public:
  Int(JNIEnv *, jint value) : value_(value) {}
  template <class T>
  operator T() const {
    static_assert(std::is_same_v<T, int>, "int feeds a C int");
    return value_;
  }

 private:
  jint value_;
};

// float: a Java float, unchanged.
class Float : public AlwaysOk {
 public:
  Float(JNIEnv *, jfloat value) : value_(value) {}
  template <class T>
  operator T() const {
    static_assert(std::is_same_v<T, float>, "float feeds a C float");
    return value_;
  }

 private:
  jfloat value_;
};

// flag boolean: FMOD_BOOL 1 when the Java byte is exactly 1, else 0.
class FlagBoolean : public AlwaysOk {
 public:
  FlagBoolean(JNIEnv *, jboolean value) : value_(value == 1 ? 1 : 0) {}
  template <class T>
  operator T() const {
    static_assert(std::is_same_v<T, int>, "a flag boolean feeds an FMOD_BOOL");
    return value_;
  }

 private:
  int value_;
};

// boolean (Studio's bool): true for any non-zero byte.
inline bool studioBool(jboolean value) { return value != 0; }

// input string: the String's modified UTF-8 bytes for the length of the FMOD call. A null
// String passes a null pointer; a String the VM cannot hand out ends the native.
class InputString {
 public:
  InputString(JNIEnv *env, jstring string);
  ~InputString();
  InputString(const InputString &) = delete;
  InputString &operator=(const InputString &) = delete;
  bool ok() const { return string_ == nullptr || chars_ != nullptr; }
  static constexpr jint failure() { return 0; }
  operator const char *() const { return chars_; }
  const char *get() const { return chars_; }

 private:
  JNIEnv *env_;
  jstring string_;
  const char *chars_ = nullptr;
};

// name output: a writable buffer that FMOD fills in place of the String, at least as long as
// the length FMOD is told (and at least one byte). The text does not go back to Java. A null
// String passes a null buffer with the given length.
class NameOutput {
 public:
  NameOutput(JNIEnv *, jstring string, jint length);
  ~NameOutput();
  NameOutput(const NameOutput &) = delete;
  NameOutput &operator=(const NameOutput &) = delete;
  bool ok() const { return buffer_ != nullptr || !wanted_; }
  static constexpr jint failure() { return FMOD_ERR_MEMORY; }  // no storage for the buffer
  char *buffer() const { return buffer_; }
  int length() const { return length_; }

 private:
  static constexpr int kInline = 256;
  char inline_[kInline];
  char *buffer_ = nullptr;
  int length_;
  bool wanted_;
};

// name output of a fixed size with no length argument (a DSP name: 32 bytes).
class DspNameOutput : public AlwaysOk {
 public:
  DspNameOutput(JNIEnv *, jstring string);
  char *buffer() { return string_ ? buffer_ : nullptr; }

 private:
  jstring string_;
  char buffer_[32] = {};
};

// clock: a java.math.BigInteger folded into an unsigned 64-bit DSP clock. A null reference, or
// a toByteArray call that threw, ends the native.
class Clock {
 public:
  Clock(JNIEnv *env, jobject bigInteger);
  bool ok() const { return ok_; }
  static constexpr jint failure() { return 0; }
  template <class T>
  operator T() const {
    static_assert(std::is_same_v<T, unsigned long long>, "a clock feeds an unsigned long long");
    return value_;
  }
  unsigned long long value() const { return value_; }

 private:
  unsigned long long value_ = 0;
  bool ok_ = false;
};

// BigInteger.toByteArray() bytes, most significant first, folded into 64 bits: only the last
// eight bytes survive and no byte is sign-extended.
unsigned long long foldBigEndian(const jbyte *bytes, jsize count);

// holder: sets the long field "value" of any object; false (with the VM's exception pending)
// when the field cannot be found or set.
bool setHolder(JNIEnv *env, jobject holder, jlong value);
// The holder's long field "value", looked up ahead of a call that must not fail half-way; null
// with NoSuchFieldError pending when the object has none.
jfieldID holderField(JNIEnv *env, jobject holder);

// result object: named fields of the caller's class.
bool setIntField(JNIEnv *env, jobject object, const char *name, jint value);
bool setStringField(JNIEnv *env, jobject object, const char *name, const char *utf8);

// Java arrays: a long[] held as native elements for a scope, released with the mode chosen.
class LongArrayElements {
 public:
  LongArrayElements(JNIEnv *env, jlongArray array);
  ~LongArrayElements();
  LongArrayElements(const LongArrayElements &) = delete;
  LongArrayElements &operator=(const LongArrayElements &) = delete;
  jlong *get() const { return elements_; }
  explicit operator bool() const { return elements_ != nullptr; }
  void abandon() { mode_ = JNI_ABORT; }  // release without copying back

 private:
  JNIEnv *env_;
  jlongArray array_;
  jlong *elements_;
  jint mode_ = 0;
};

}  // namespace bridge
