// Conversion code shared by every native, kept out of line so that it exists once.
#include "jni_conventions.h"

#include <cstdlib>

namespace bridge {

ValueAddress4::ValueAddress4(JNIEnv *, jlong bits) {
  const auto *address = pointerFrom<const unsigned char>(bits);
  ok_ = address != nullptr;
  if (ok_) std::memcpy(&raw_, address, sizeof raw_);
}

InputString::InputString(JNIEnv *env, jstring string) : env_(env), string_(string) {
  if (string_ != nullptr) chars_ = env_->GetStringUTFChars(string_, nullptr);
}

InputString::~InputString() {
  if (chars_ != nullptr) env_->ReleaseStringUTFChars(string_, chars_);
}

NameOutput::NameOutput(JNIEnv *, jstring string, jint length)
    : length_(length), wanted_(string != nullptr) {
  if (!wanted_) return;
  // FMOD may write as many bytes as it is told, whatever the Java text holds. A large buffer
  // comes zeroed from calloc, which leaves pages FMOD never writes untouched: a length of 2 GiB
  // costs no more than the name FMOD writes.
  const size_t size = length > 0 ? static_cast<size_t>(length) : 1;
  if (size <= kInline) {
    buffer_ = inline_;
    std::memset(buffer_, 0, size);
  } else {
    buffer_ = static_cast<char *>(std::calloc(size, 1));
  }
}

NameOutput::~NameOutput() {
  if (buffer_ != inline_) std::free(buffer_);
}

DspNameOutput::DspNameOutput(JNIEnv *, jstring string) : string_(string) {}

unsigned long long foldBigEndian(const jbyte *bytes, jsize count) {
  unsigned long long value = 0;
  for (jsize i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

Clock::Clock(JNIEnv *env, jobject bigInteger) {
  if (bigInteger == nullptr) return;
  jclass bigIntegerClass = env->GetObjectClass(bigInteger);
  jmethodID toByteArray = env->GetMethodID(bigIntegerClass, "toByteArray", "()[B");
  if (toByteArray == nullptr) return;  // NoSuchMethodError is pending
  auto array = static_cast<jbyteArray>(env->CallObjectMethod(bigInteger, toByteArray));
  if (env->ExceptionCheck() || array == nullptr) return;
  jbyte *bytes = env->GetByteArrayElements(array, nullptr);
  if (bytes == nullptr) return;
  value_ = foldBigEndian(bytes, env->GetArrayLength(array));
  env->ReleaseByteArrayElements(array, bytes, 0);
  ok_ = true;
}

jfieldID holderField(JNIEnv *env, jobject holder) {
  return env->GetFieldID(env->GetObjectClass(holder), "value", "J");
}

bool setHolder(JNIEnv *env, jobject holder, jlong value) {
  jfieldID field = holderField(env, holder);
  if (field == nullptr) return false;
  env->SetLongField(holder, field, value);
  return true;
}

bool setIntField(JNIEnv *env, jobject object, const char *name, jint value) {
  jfieldID field = env->GetFieldID(env->GetObjectClass(object), name, "I");
  if (field == nullptr) return false;
  env->SetIntField(object, field, value);
  return true;
}

bool setStringField(JNIEnv *env, jobject object, const char *name, const char *utf8) {
  jfieldID field = env->GetFieldID(env->GetObjectClass(object), name, "Ljava/lang/String;");
  if (field == nullptr) return false;
  jstring text = env->NewStringUTF(utf8);
  if (text == nullptr) return false;
  env->SetObjectField(object, field, text);
  return true;
}

LongArrayElements::LongArrayElements(JNIEnv *env, jlongArray array)
    : env_(env), array_(array), elements_(env->GetLongArrayElements(array, nullptr)) {}

LongArrayElements::~LongArrayElements() {
  if (elements_ != nullptr) env_->ReleaseLongArrayElements(array_, elements_, mode_);
}

}  // namespace bridge
