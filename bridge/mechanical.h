// A mechanical native in one line:
//
//   MECHANICAL(FMOD_Channel_SetVolume, FMOD_1Channel_1SetVolume, H, F)
//
// defines Java_fmod_quillonJNI_FMOD_1Channel_1SetVolume(JNIEnv *, jclass, jlong, jfloat), which
// converts its arguments strictly in parameter order (the first converter that fails ends the
// native with its failure value), calls FMOD_Channel_SetVolume once and returns its result
// code. Tags, in the order of the FMOD function's parameters:
//
//   H   handle            jlong      FMOD object pointer
//   A   address           jlong      any pointer, passed through
//   V4  value address     jlong      32-bit value read at the address; 0 returns 0
//   V8  value address     jlong      64-bit value or callback read at the address; 0 returns 0
//   U   unsigned          jlong      low 32 bits
//   I   int               jint       int
//   F   float             jfloat     float
//   B   flag boolean      jboolean   FMOD_BOOL 1 for a byte of 1, else 0
//   S   input string      jstring    const char *; null passes null; unreadable returns 0
//   N   name output       jstring, jint   writable buffer and its length
//   N32 DSP name output   jstring    32-byte writable buffer, no length argument
//   C   clock             BigInteger unsigned long long; null returns 0
//
// The compiler checks each tag against the kind of C parameter it feeds (bridge/jni_conventions.h
// says which mix-ups it cannot see) and the row against the declaration that javac -h generated
// from fmod.quillonJNI.
#pragma once

#include "jni_conventions.h"

// Java parameter(s) of each tag.
#define BRIDGE_JAVA_H(a) jlong a
#define BRIDGE_JAVA_A(a) jlong a
#define BRIDGE_JAVA_V4(a) jlong a
#define BRIDGE_JAVA_V8(a) jlong a
#define BRIDGE_JAVA_U(a) jlong a
#define BRIDGE_JAVA_I(a) jint a
#define BRIDGE_JAVA_F(a) jfloat a
#define BRIDGE_JAVA_B(a) jboolean a
#define BRIDGE_JAVA_S(a) jstring a
#define BRIDGE_JAVA_N(a) jstring a, jint a##Length
#define BRIDGE_JAVA_N32(a) jstring a
#define BRIDGE_JAVA_C(a) jobject a

// Converter of each tag, and what it is built from.
#define BRIDGE_CONVERTER_H(a) bridge::Handle, a
#define BRIDGE_CONVERTER_A(a) bridge::Address, a
#define BRIDGE_CONVERTER_V4(a) bridge::ValueAddress4, a
#define BRIDGE_CONVERTER_V8(a) bridge::ValueAddress8, a
#define BRIDGE_CONVERTER_U(a) bridge::Unsigned, a
#define BRIDGE_CONVERTER_I(a) bridge::Int, a
#define BRIDGE_CONVERTER_F(a) bridge::Float, a
#define BRIDGE_CONVERTER_B(a) bridge::FlagBoolean, a
#define BRIDGE_CONVERTER_S(a) bridge::InputString, a
#define BRIDGE_CONVERTER_N(a) bridge::NameOutput, a, a##Length
#define BRIDGE_CONVERTER_N32(a) bridge::DspNameOutput, a
#define BRIDGE_CONVERTER_C(a) bridge::Clock, a

// C argument(s) each converter hands to FMOD.
#define BRIDGE_C_ARG_H(c) c
#define BRIDGE_C_ARG_A(c) c
#define BRIDGE_C_ARG_V4(c) c
#define BRIDGE_C_ARG_V8(c) c
#define BRIDGE_C_ARG_U(c) c
#define BRIDGE_C_ARG_I(c) c
#define BRIDGE_C_ARG_F(c) c
#define BRIDGE_C_ARG_B(c) c
#define BRIDGE_C_ARG_S(c) c
#define BRIDGE_C_ARG_N(c) c.buffer(), c.length()
#define BRIDGE_C_ARG_N32(c) c.buffer()
#define BRIDGE_C_ARG_C(c) c

#define BRIDGE_PARAM(i, tag) , BRIDGE_JAVA_##tag(a##i)
#define BRIDGE_CONVERT(i, tag) BRIDGE_CONVERT_(c##i, BRIDGE_CONVERTER_##tag(a##i))
#define BRIDGE_CONVERT_(c, ...) BRIDGE_CONVERT__(c, __VA_ARGS__)
#define BRIDGE_CONVERT__(c, Converter, ...) \
  Converter c{env, __VA_ARGS__};            \
  if (!c.ok()) return c.failure();
#define BRIDGE_ARG(i, tag) BRIDGE_C_ARG_##tag(c##i)

// Apply m(index, tag) to each tag, separated by sep().
#define BRIDGE_NOTHING()
#define BRIDGE_COMMA() ,
#define BRIDGE_EACH_1(m, s, t1) m(1, t1)
#define BRIDGE_EACH_2(m, s, t1, t2) BRIDGE_EACH_1(m, s, t1) s() m(2, t2)
#define BRIDGE_EACH_3(m, s, t1, t2, t3) BRIDGE_EACH_2(m, s, t1, t2) s() m(3, t3)
#define BRIDGE_EACH_4(m, s, t1, t2, t3, t4) BRIDGE_EACH_3(m, s, t1, t2, t3) s() m(4, t4)
#define BRIDGE_EACH_5(m, s, t1, t2, t3, t4, t5) BRIDGE_EACH_4(m, s, t1, t2, t3, t4) s() m(5, t5)
#define BRIDGE_EACH_6(m, s, t1, t2, t3, t4, t5, t6) \
  BRIDGE_EACH_5(m, s, t1, t2, t3, t4, t5) s() m(6, t6)
#define BRIDGE_EACH_7(m, s, t1, t2, t3, t4, t5, t6, t7) \
  BRIDGE_EACH_6(m, s, t1, t2, t3, t4, t5, t6) s() m(7, t7)
#define BRIDGE_EACH_8(m, s, t1, t2, t3, t4, t5, t6, t7, t8) \
  BRIDGE_EACH_7(m, s, t1, t2, t3, t4, t5, t6, t7) s() m(8, t8)
#define BRIDGE_EACH_9(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9) \
  BRIDGE_EACH_8(m, s, t1, t2, t3, t4, t5, t6, t7, t8) s() m(9, t9)
#define BRIDGE_EACH_10(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10) \
  BRIDGE_EACH_9(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9) s() m(10, t10)
#define BRIDGE_EACH_11(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11) \
  BRIDGE_EACH_10(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10) s() m(11, t11)
#define BRIDGE_EACH_12(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12) \
  BRIDGE_EACH_11(m, s, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11) s() m(12, t12)
#define BRIDGE_COUNT(...) BRIDGE_COUNT_(__VA_ARGS__, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define BRIDGE_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, n, ...) n
#define BRIDGE_CAT(a, b) BRIDGE_CAT_(a, b)
#define BRIDGE_CAT_(a, b) a##b
#define BRIDGE_EACH(m, s, ...) \
  BRIDGE_CAT(BRIDGE_EACH_, BRIDGE_COUNT(__VA_ARGS__))(m, s, __VA_ARGS__)

// The whole native under its exported JNI symbol (tests bind probe classes the same way).
#define MECHANICAL_NATIVE(jniSymbol, fmodName, ...)                                 \
  extern "C" JNIEXPORT jint JNICALL jniSymbol(                                      \
      JNIEnv *env, jclass BRIDGE_EACH(BRIDGE_PARAM, BRIDGE_NOTHING, __VA_ARGS__)) { \
    BRIDGE_EACH(BRIDGE_CONVERT, BRIDGE_NOTHING, __VA_ARGS__)                        \
    return fmodName(BRIDGE_EACH(BRIDGE_ARG, BRIDGE_COMMA, __VA_ARGS__));            \
  }

#define MECHANICAL(fmodName, jniName, ...) \
  MECHANICAL_NATIVE(Java_fmod_quillonJNI_##jniName, fmodName, __VA_ARGS__)
