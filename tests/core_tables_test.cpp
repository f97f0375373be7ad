// The tables of mechanical natives, included exactly as the family sources include them, listed
// instead of defined: every row names its FMOD function and the JNI name made from it, once.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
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

// The Core family whose table may hold the native `name`, or "" for a native of no Core family.
std::string familyOf(const std::string &name) {
  const auto starts = [&](const char *prefix) { return name.rfind(prefix, 0) == 0; };
  if (starts("FMOD_System_") || starts("FMOD_File_") || starts("FMOD_Memory_") ||
      starts("FMOD_Debug_")) {
    return "system";
  }
  if (starts("FMOD_Sound_") || starts("FMOD_SoundGroup_")) return "sound";
  if (starts("FMOD_Channel_") || starts("FMOD_ChannelGroup_")) return "channel";
  if (starts("FMOD_DSP_") || starts("FMOD_DSPConnection_")) return "dsp";
  if (starts("FMOD_Geometry_") || starts("FMOD_Reverb3D_")) return "geometry";
  return "";
}

bool belongs(const Row &row) { return familyOf(row.fmodName) == row.family; }

std::string contentsOf(const std::string &path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The Core families' natives, by FMOD name, as javac -h declared them from fmod.quillonJNI.
std::set<std::string> declaredCoreNatives() {
  std::set<std::string> natives;
  std::istringstream header(contentsOf(LYRE_JNI_HEADER));
  const std::string method = " * Method:";
  for (std::string line; std::getline(header, line);) {
    if (line.rfind(method, 0) != 0) continue;
    std::istringstream name(line.substr(method.size()));
    std::string fmodName;
    name >> fmodName;
    if (!familyOf(fmodName).empty()) natives.insert(fmodName);
  }
  return natives;
}

// The Java name behind a JNI name: every "_1" stands for a '_'.
std::string javaNameOf(const std::string &jniName) {
  std::string name;
  for (size_t i = 0; i < jniName.size(); ++i) {
    name += jniName[i];
    if (jniName[i] == '_' && i + 1 < jniName.size() && jniName[i + 1] == '1') ++i;
  }
  return name;
}

// The word that starts at `at` in `text` (letters, digits and '_').
std::string wordAt(const std::string &text, size_t at) {
  size_t end = at;
  while (end < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_')) {
    ++end;
  }
  return text.substr(at, end - at);
}

// The natives that the library's sources (as the build lists them) define outside the Core
// tables, by FMOD name: written out by hand, or as a row of a source's own.
std::set<std::string> nativesDefinedInSources() {
  std::set<std::string> natives;
  std::istringstream sources(contentsOf(LYRE_BRIDGE_SOURCES));
  const std::string symbol = "Java_fmod_quillonJNI_";
  const std::string row = "\nMECHANICAL(";
  for (std::string path; std::getline(sources, path);) {
    if (path.empty()) continue;
    if (path.front() != '/') path = std::string(LYRE_SOURCE_DIR) + "/" + path;
    const std::string text = contentsOf(path);
    for (size_t at = text.find("JNICALL"); at != std::string::npos;
         at = text.find("JNICALL", at + 1)) {
      const size_t name = text.find_first_not_of(" \n", at + 7);
      if (name == std::string::npos || text.compare(name, symbol.size(), symbol) != 0) continue;
      natives.insert(javaNameOf(wordAt(text, name + symbol.size())));
    }
    for (size_t at = text.find(row); at != std::string::npos; at = text.find(row, at + 1)) {
      natives.insert(wordAt(text, at + row.size()));
    }
  }
  return natives;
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

TEST(CoreTables, TheTablesHoldEveryCoreNativeThatNoSourceDefinesItself) {
  const std::set<std::string> elsewhere = nativesDefinedInSources();
  std::set<std::string> expected;
  for (const std::string &name : declaredCoreNatives()) {
    if (elsewhere.count(name) == 0) expected.insert(name);
  }
  std::set<std::string> tabled;
  for (const Row &row : rows()) tabled.insert(row.fmodName);
  EXPECT_EQ(tabled, expected);
  EXPECT_EQ(rows().size(), expected.size());
}

}  // namespace
