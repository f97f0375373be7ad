#include <gtest/gtest.h>

#include "trace.h"

namespace {

enum Colour { kRed = 3 };
int callback(int) { return 0; }

TEST(TraceFormat, FollowsTheCanonicalForm) {
  const char *text = "a\"b\\c\n\xe9";
  EXPECT_EQ(sim::formatCall("F", reinterpret_cast<void *>(0xABCDEF), static_cast<void *>(nullptr),
                            text, static_cast<const char *>(nullptr)),
            "F(0xabcdef, NULL, \"a\\\"b\\\\c\\x0a\\xe9\", NULL)");
  EXPECT_EQ(sim::formatCall("G", 0.5f, 1500.0f, -0.25f, 1e10f, 0.1f),
            "G(0.5, 1500, -0.25, 1e+10, 0.1)");
  EXPECT_EQ(sim::formatCall("H", -7, 4294967295u, 18446744073709551615ull, kRed),
            "H(-7, 4294967295, 18446744073709551615, 3)");
  EXPECT_EQ(sim::formatCall("I", FMOD_STUDIO_PARAMETER_ID{1, 4000000000u}), "I({1,4000000000})");
  EXPECT_EQ(sim::formatCall("J", &callback).substr(0, 4), "J(0x");
}

TEST(TraceFormat, CharBuffersArePointersNotText) {
  char buffer[8] = "secret";
  const std::string line = sim::formatCall("GetName", static_cast<char *>(buffer), 8);
  EXPECT_EQ(line.find("secret"), std::string::npos);
  EXPECT_EQ(line.rfind("GetName(0x", 0), 0u);
}

}  // namespace
