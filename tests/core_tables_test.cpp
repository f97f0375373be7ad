// The tables of mechanical natives, included exactly as the family sources include them, listed
// instead of defined: every row names its FMOD function and the JNI name made from it, once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Row {
  std::string fmodName;
  std::string jniName;
  std::string family;  // which table holds it
};

#define MECHANICAL(fmodName, jniName, ...) {#fmodName, #jniName, kFamily},

std::vector<Row> rows() {
  std::vector<Row> all;
  {
    constexpr const char *kFamily = "system";
    all.insert(all.end(), {
#include "core/system.def"
                          });
  }
  {
    constexpr const char *kFamily = "sound";
    all.insert(all.end(), {
#include "core/sound.def"
                          });
  }
  {
    constexpr const char *kFamily = "channel";
    all.insert(all.end(), {
#include "core/channel.def"
                          });
  }
  {
    constexpr const char *kFamily = "dsp";
    all.insert(all.end(), {
#include "core/dsp.def"
                          });
  }
  {
    constexpr const char *kFamily = "geometry";
    all.insert(all.end(), {
#include "core/geometry.def"
                          });
  }
  return all;
}

#undef MECHANICAL

// The JNI short name of a method: every '_' written "_1".
std::string jniNameOf(const std::string &name) {
  std::string escaped;
  for (char c : name) escaped += c == '_' ? std::string("_1") : std::string(1, c);
  return escaped;
}

// The FMOD object families each table may hold.
bool belongs(const Row &row) {
  const auto starts = [&](const char *prefix) { return row.fmodName.rfind(prefix, 0) == 0; };
  if (row.family == "system") {
    return starts("FMOD_System_") || starts("FMOD_File_") || starts("FMOD_Memory_");
  }
  if (row.family == "sound") return starts("FMOD_Sound_") || starts("FMOD_SoundGroup_");
  if (row.family == "channel") return starts("FMOD_Channel_") || starts("FMOD_ChannelGroup_");
  if (row.family == "dsp") return starts("FMOD_DSP_") || starts("FMOD_DSPConnection_");
  return starts("FMOD_Geometry_") || starts("FMOD_Reverb3D_");
}

TEST(CoreTables, EveryJniNameIsItsFmodNameEscaped) {
  for (const Row &row : rows()) EXPECT_EQ(row.jniName, jniNameOf(row.fmodName));
}

TEST(CoreTables, EveryNativeIsInItsFamilysTableOnce) {
  std::set<std::string> seen;
  for (const Row &row : rows()) {
    EXPECT_TRUE(belongs(row)) << row.fmodName << " in the " << row.family << " table";
    EXPECT_TRUE(seen.insert(row.fmodName).second) << row.fmodName << " twice";
  }
}

TEST(CoreTables, TheTablesHoldEveryOneCallNative) {
  // 360 Core natives, less the ten composed System natives and the eleven written out: the
  // Sound lock pair, mode setter and length query, and seven Channel natives.
  EXPECT_EQ(rows().size(), 360u - 10u - 11u);
}

}  // namespace
