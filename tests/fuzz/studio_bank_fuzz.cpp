// The simulated Studio's bank parser on arbitrary text: a parsed bank or a failure, never a
// crash or a leak. A bank it accepts keeps the format's rules, and written back as bank text
// (every word quoted and escaped) it parses again to the same bank.
//
// An input that starts with a zero byte (no bank text does) is one word instead, read the way
// docs/studio-banks.md describes it: as the text between the quotes of a bank's name (three
// escapes), as a marker's position (a decimal or 0x hexadecimal number that fits the position)
// and as an event's identity (a GUID in braces).
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "studio/bank_parser.h"

namespace {

void fail(const char *what, const std::string &about) {
  std::fprintf(stderr, "%s: %s\n", what, about.c_str());
  std::abort();
}

// A word in double quotes, with the format's three escapes.
std::string quoted(const std::string &word) {
  std::string text = "\"";
  for (unsigned char c : word) {
    if (c == '"' || c == '\\') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      text += escape;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text + "\"";
}

// Enough digits to read back the same float.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string parameterText(const sim::ParameterDefinition &p) {
  return quoted(p.name) + " id " + std::to_string(p.id.data1) + " " + std::to_string(p.id.data2) +
         " min " + number(p.minimum) + " max " + number(p.maximum) + " default " +
         number(p.defaultValue) + " type " + std::to_string(static_cast<int>(p.type)) + " flags " +
         std::to_string(p.flags) + " seekspeed " + number(p.seekSpeed);
}

std::string bankText(const sim::ParsedBank &bank) {
  std::string text = "bank " + quoted(bank.name) + "\n";
  for (const std::string &bus : bank.buses) text += "bus " + quoted(bus) + "\n";
  for (const auto &global : bank.globals)
    text += "global-parameter " + parameterText(global) + "\n";
  for (const sim::ParsedEvent &event : bank.events) {
    const FMOD_GUID &g = event.id;
    char guid[40];
    std::snprintf(guid, sizeof guid, "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}", g.Data1,
                  g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                  g.Data4[5], g.Data4[6], g.Data4[7]);
    text += "event " + quoted(event.path) + " length " + std::to_string(event.length) + " bus " +
            quoted(event.busPath) + " cue " + std::to_string(event.cue) + " fadeout " +
            std::to_string(event.fadeOut) + " guid " + guid + "\n";
    for (const auto &parameter : event.parameters) {
      text += "parameter " + parameterText(parameter) + "\n";
    }
    for (const sim::TimelineMarker &marker : event.markers) {
      text += "marker " + quoted(marker.name) + " " + std::to_string(marker.position) + "\n";
    }
  }
  return text;
}

void checkParameter(const sim::ParameterDefinition &p, const std::string &text) {
  if (!(p.minimum <= p.defaultValue && p.defaultValue <= p.maximum) || !(p.seekSpeed >= 0.0f)) {
    fail("a parameter outside its own range was accepted", text);
  }
}

void checkRules(const sim::ParsedBank &bank, const std::string &text) {
  if (bank.name.empty()) fail("a bank without a name was accepted", text);
  for (const auto &global : bank.globals) {
    checkParameter(global, text);
    if ((global.flags & FMOD_STUDIO_PARAMETER_GLOBAL) == 0) fail("a global without GLOBAL", text);
  }
  for (const sim::ParsedEvent &event : bank.events) {
    if (event.length < 0 || event.fadeOut < 0 ||
        (event.cue >= 0 && event.length > 0 && event.cue > event.length)) {
      fail("an event with an impossible timeline was accepted", text);
    }
    for (const auto &parameter : event.parameters) checkParameter(parameter, text);
    for (const sim::TimelineMarker &marker : event.markers) {
      if (marker.position < 0) fail("a marker before the timeline's start", text);
    }
  }
}

bool sameParameter(const sim::ParameterDefinition &a, const sim::ParameterDefinition &b) {
  return a.name == b.name && a.id.data1 == b.id.data1 && a.id.data2 == b.id.data2 &&
         a.minimum == b.minimum && a.maximum == b.maximum && a.defaultValue == b.defaultValue &&
         a.type == b.type && a.flags == b.flags && a.seekSpeed == b.seekSpeed;
}

template <class T, class Same>
bool sameList(const std::vector<T> &a, const std::vector<T> &b, Same same) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

bool sameBank(const sim::ParsedBank &a, const sim::ParsedBank &b) {
  const auto sameEvent = [](const sim::ParsedEvent &x, const sim::ParsedEvent &y) {
    return x.path == y.path && std::memcmp(&x.id, &y.id, sizeof x.id) == 0 &&
           x.length == y.length && x.cue == y.cue && x.fadeOut == y.fadeOut &&
           x.busPath == y.busPath && sameList(x.parameters, y.parameters, sameParameter) &&
           sameList(x.markers, y.markers, [](const auto &m, const auto &n) {
             return m.name == n.name && m.position == n.position;
           });
  };
  return a.name == b.name && a.buses == b.buses && sameList(a.globals, b.globals, sameParameter) &&
         sameList(a.events, b.events, sameEvent);
}

// The format's numbers: decimal digits or 0x and hexadecimal digits, optionally negative.
std::optional<long long> documentedInteger(const std::string &word) {
  size_t at = word.size() > 0 && word[0] == '-' ? 1 : 0;
  const bool negative = at == 1;
  int base = 10;
  if (word.compare(at, 2, "0x") == 0 || word.compare(at, 2, "0X") == 0) {
    base = 16;
    at += 2;
  }
  if (at == word.size()) return std::nullopt;
  unsigned long long magnitude = 0;
  for (; at < word.size(); ++at) {
    const auto c = static_cast<unsigned char>(word[at]);
    if (base == 10 ? !std::isdigit(c) : !std::isxdigit(c)) return std::nullopt;
    const unsigned digit = std::isdigit(c) ? c - '0' : (std::tolower(c) - 'a' + 10);
    if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / base) {
      return std::nullopt;  // beyond any field
    }
    magnitude = magnitude * base + digit;
  }
  if (magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
    return std::nullopt;
  }
  const auto value = static_cast<long long>(magnitude);
  return negative ? -value : value;
}

// The text between a word's quotes: \" and \\ stand for themselves, \x and two hexadecimal
// digits for any byte. Null for text the format does not allow there, or that ends the word early.
std::optional<std::string> documentedQuotedText(const std::string &raw) {
  std::string word;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '"' || raw[i] == '\n') return std::nullopt;
    if (raw[i] != '\\') {
      word += raw[i];
      continue;
    }
    if (++i == raw.size()) return std::nullopt;
    if (raw[i] != 'x') {
      word += raw[i];
      continue;
    }
    if (i + 2 >= raw.size() || !std::isxdigit(static_cast<unsigned char>(raw[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
      return std::nullopt;
    }
    word += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return word;
}

// {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}, each x a hexadecimal digit.
std::optional<FMOD_GUID> documentedGuid(const std::string &word) {
  if (word.size() != 38 || word.front() != '{' || word.back() != '}') return std::nullopt;
  std::string digits;
  for (size_t i = 1; i < 37; ++i) {
    const bool hyphen = i == 9 || i == 14 || i == 19 || i == 24;
    if (hyphen ? word[i] != '-' : !std::isxdigit(static_cast<unsigned char>(word[i]))) {
      return std::nullopt;
    }
    if (!hyphen) digits += word[i];
  }
  const auto hex = [&](size_t at, size_t count) {
    return std::stoull(digits.substr(at, count), nullptr, 16);
  };
  FMOD_GUID guid{static_cast<unsigned int>(hex(0, 8)),
                 static_cast<unsigned short>(hex(8, 4)),
                 static_cast<unsigned short>(hex(12, 4)),
                 {}};
  for (size_t i = 0; i < 8; ++i) guid.Data4[i] = static_cast<unsigned char>(hex(16 + 2 * i, 2));
  return guid;
}

void checkWord(const std::string &word) {
  sim::ParsedBank bank;
  // As a bank's name, between quotes.
  if (word.find('\n') == std::string::npos) {
    std::istringstream named("bank \"" + word + "\"\n");
    const bool parsed = sim::parseBank(named, bank);
    const std::optional<std::string> expected = documentedQuotedText(word);
    if (expected && !expected->empty()) {
      if (!parsed || bank.name != *expected) fail("a quoted word read otherwise", word);
    } else if (expected && parsed) {
      fail("an empty bank name was accepted", word);
    } else if (!expected && parsed && word.find('"') == std::string::npos) {
      fail("a quoted word the format does not allow was accepted", word);
    }
  }
  // As a marker's position.
  bank = {};
  std::istringstream marked("bank \"N\"\nevent \"e\"\nmarker \"m\" " + quoted(word) + "\n");
  const bool parsed = sim::parseBank(marked, bank);
  const std::optional<long long> expected = documentedInteger(word);
  const bool fits = expected && *expected >= 0 && *expected <= std::numeric_limits<int>::max();
  if (parsed != fits) {
    fail(parsed ? "a position the format does not allow" : "a position refused", word);
  }
  if (parsed && bank.events[0].markers[0].position != *expected) {
    fail("a position read otherwise", word);
  }
  // As an event's identity.
  bank = {};
  std::istringstream identified("bank \"N\"\nevent \"e\" guid " + quoted(word) + "\n");
  const bool identifiedParsed = sim::parseBank(identified, bank);
  const std::optional<FMOD_GUID> guid = documentedGuid(word);
  if (identifiedParsed != guid.has_value()) {
    fail(identifiedParsed ? "an identity the format does not allow" : "an identity refused", word);
  }
  if (guid && std::memcmp(&bank.events[0].id, &*guid, sizeof *guid) != 0) {
    fail("an identity read otherwise", word);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 0 && data[0] == 0) {
    checkWord(std::string(reinterpret_cast<const char *>(data + 1), size - 1));
    return 0;
  }
  const std::string text(reinterpret_cast<const char *>(data), size);
  std::istringstream in(text);
  sim::ParsedBank bank;
  if (!sim::parseBank(in, bank)) return 0;
  checkRules(bank, text);

  const std::string written = bankText(bank);
  std::istringstream again(written);
  sim::ParsedBank reread;
  if (!sim::parseBank(again, reread)) fail("its own bank text was refused", written);
  // Global parameters come back with GLOBAL already set, which parsing adds again: no change.
  if (!sameBank(bank, reread)) fail("its own bank text reads as another bank", written);
  return 0;
}
