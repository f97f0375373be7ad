#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "jni_conventions.h"

namespace {

unsigned long long fold(std::initializer_list<int> bytes) {
  std::vector<jbyte> array;
  for (int b : bytes) array.push_back(static_cast<jbyte>(b));
  return bridge::foldBigEndian(array.data(), static_cast<jsize>(array.size()));
}

TEST(BigIntegerFold, KeepsTheLastEightBytesWithoutSignExtension) {
  EXPECT_EQ(fold({0}), 0u);
  EXPECT_EQ(fold({1, 0}), 256u);
  EXPECT_EQ(fold({0, 0x80, 0, 0, 0, 0, 0, 0, 0}), 0x8000000000000000ull);
  EXPECT_EQ(fold({0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}), ~0ull);
  EXPECT_EQ(fold({0xff}), 255u);  // -1
  EXPECT_EQ(fold({0x7f, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0, 0x11}),
            0x3456789abcdef011ull);
}

TEST(Pointers, IncomingAddressesUseTheLowBitsOfTheWordAndResultsSignExtend) {
  const jlong bits = static_cast<jlong>(0x1'8000'1234ull);
  void *pointer = bridge::pointerFrom<void>(bits);
  if (sizeof(void *) == 8) {
    EXPECT_EQ(bridge::jlongFrom(pointer), bits);
  } else {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pointer), 0x8000'1234u);
    EXPECT_EQ(bridge::jlongFrom(pointer), static_cast<jlong>(0xffff'ffff'8000'1234ull));
  }
}

// A callback crosses as an 8-byte value address, but a 32-bit process keeps it in a 4-byte
// cell: the converter reads the pointer at its own width, so a cell that ends where readable
// memory ends is read whole and nothing past it.
TEST(ValueAddress8, ReadsACallbackAtPointerWidthAndNoFurther) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  auto *pages = static_cast<unsigned char *>(
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(mprotect(pages + page, page, PROT_NONE), 0);
  unsigned char *cell = pages + page - sizeof(void *);
  const auto callback = reinterpret_cast<FMOD_DEBUG_CALLBACK>(uintptr_t{0x12345678});
  std::memcpy(cell, &callback, sizeof callback);

  bridge::ValueAddress8 converter(nullptr, bridge::jlongFrom(cell));
  ASSERT_TRUE(converter.ok());
  EXPECT_EQ(static_cast<FMOD_DEBUG_CALLBACK>(converter), callback);
  munmap(pages, 2 * page);
}

}  // namespace
