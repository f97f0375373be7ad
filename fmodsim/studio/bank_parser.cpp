// The simulation's text bank format (docs/studio-banks.md), read into plain values: words,
// numbers, options and statements, with every rule of the format checked here.
#include "studio/bank_parser.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

namespace sim {
namespace {

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// One line split into words. A word in double quotes may hold blanks and three escapes: a
// backslash before a quote or a backslash, and a backslash, x and two hex digits for any byte.
// A # outside quotes ends the line.
bool splitWords(const std::string &line, std::vector<std::string> &words) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      for (++i;; ++i) {
        if (i >= line.size()) return false;  // unterminated
        if (line[i] == '"') break;
        if (line[i] != '\\') {
          word += line[i];
          continue;
        }
        if (++i >= line.size()) return false;
        if (line[i] == 'x') {
          if (i + 2 >= line.size() || !isHexDigit(line[i + 1]) || !isHexDigit(line[i + 2])) {
            return false;
          }
          const char hex[3] = {line[i + 1], line[i + 2], '\0'};
          word += static_cast<char>(std::strtol(hex, nullptr, 16));
          i += 2;
        } else {
          word += line[i];
        }
      }
      ++i;
      words.push_back(std::move(word));
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      words.push_back(line.substr(start, i - start));
    }
  }
  return true;
}

// A number is decimal digits, or 0x and hexadecimal digits, optionally after a minus sign:
// every byte of the word is checked, as strtoll would take blanks, a plus sign and octal, and
// stop at a zero byte that a quoted word may hold.
std::optional<long long> integerOf(const std::string &word) {
  const size_t sign = !word.empty() && word[0] == '-' ? 1 : 0;
  const bool hex = word.compare(sign, 2, "0x") == 0 || word.compare(sign, 2, "0X") == 0;
  const size_t digits = sign + (hex ? 2 : 0);
  if (digits == word.size()) return std::nullopt;
  for (size_t i = digits; i < word.size(); ++i) {
    if (!(hex ? isHexDigit(word[i]) : isDigit(word[i]))) return std::nullopt;
  }
  errno = 0;
  const long long value = std::strtoll(word.c_str(), nullptr, hex ? 16 : 10);
  if (errno == ERANGE) return std::nullopt;
  return value;
}

// Floats as C writes them, the whole word: no leading blanks, nothing after a zero byte.
std::optional<float> floatOf(const std::string &word) {
  if (word.empty() || std::isspace(static_cast<unsigned char>(word[0]))) return std::nullopt;
  char *end = nullptr;
  const float value = std::strtof(word.c_str(), &end);
  if (end != word.c_str() + word.size()) return std::nullopt;
  return value;
}

// Whether a number read fits the field it is for: one that does not is an error, never
// wrapped into another value.
template <class T, class Value>
bool fitsField(const Value &value) {
  if constexpr (std::is_enum_v<T>) {
    return fitsField<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T> && std::is_integral_v<Value>) {
    return std::in_range<T>(value);
  } else {
    return true;
  }
}

// {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
std::optional<FMOD_GUID> guidOf(const std::string &word) {
  // The shape first: sscanf's %x would also take blanks, signs and 0x prefixes.
  if (word.size() != 38) return std::nullopt;
  for (size_t i = 1; i < 37; ++i) {
    const bool hyphen = i == 9 || i == 14 || i == 19 || i == 24;
    if (hyphen ? word[i] != '-' : !isHexDigit(word[i])) return std::nullopt;
  }
  unsigned int d1, d2, d3, b[8];
  char close = 0;
  if (word.size() != 38 ||
      std::sscanf(word.c_str(), "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x%c", &d1, &d2, &d3, &b[0],
                  &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &close) != 12 ||
      close != '}') {
    return std::nullopt;
  }
  FMOD_GUID guid{d1, static_cast<unsigned short>(d2), static_cast<unsigned short>(d3), {}};
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<unsigned char>(b[i]);
  return guid;
}

// A stable made-up identity for what a bank declares without one (FNV-1a over the text).
unsigned long long fingerprint(const std::string &text, unsigned long long seed) {
  unsigned long long hash = 14695981039346656037ull ^ seed;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

FMOD_GUID derivedGuid(const std::string &path) {
  const unsigned long long high = fingerprint(path, 1), low = fingerprint(path, 2);
  FMOD_GUID guid{static_cast<unsigned int>(high >> 32),
                 static_cast<unsigned short>(high >> 16),
                 static_cast<unsigned short>(high),
                 {}};
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<unsigned char>(low >> (56 - 8 * i));
  return guid;
}

// Keyword/value pairs after the leading words of a statement.
class Options {
 public:
  Options(const std::vector<std::string> &words, size_t first) {
    for (size_t i = first; i < words.size(); i += 2) {
      if (i + 1 >= words.size()) {
        ok_ = false;
        return;
      }
      pairs_.emplace_back(words[i], words[i + 1]);
    }
  }
  bool ok() const { return ok_; }
  // The value of `key` (removed from the pending pairs), if given.
  std::optional<std::string> take(const char *key) {
    for (auto it = pairs_.begin(); it != pairs_.end(); ++it) {
      if (it->first == key) {
        std::string value = it->second;
        pairs_.erase(it);
        return value;
      }
    }
    return std::nullopt;
  }
  bool allTaken() const { return pairs_.empty(); }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
  bool ok_ = true;
};

template <class T, class Read>
bool readOption(Options &options, const char *key, T &into, Read read) {
  auto word = options.take(key);
  if (!word) return true;
  auto value = read(*word);
  if (!value || !fitsField<T>(*value)) return false;
  into = static_cast<T>(*value);
  return true;
}

// parameter NAME [id DATA1 DATA2] [min F] [max F] [default F] [type N] [flags N] [seekspeed F]
bool parseParameter(const std::vector<std::string> &words, const std::string &owner,
                    ParameterDefinition &parameter) {
  if (words.size() < 2) return false;
  parameter.name = words[1];
  size_t first = 2;
  const unsigned long long derived = fingerprint(owner + "/" + parameter.name, 3);
  parameter.id = {static_cast<unsigned int>(derived >> 32), static_cast<unsigned int>(derived)};
  if (words.size() >= 5 && words[2] == "id") {
    auto data1 = integerOf(words[3]), data2 = integerOf(words[4]);
    if (!data1 || !data2 || !fitsField<unsigned int>(*data1) || !fitsField<unsigned int>(*data2)) {
      return false;
    }
    parameter.id = {static_cast<unsigned int>(*data1), static_cast<unsigned int>(*data2)};
    first = 5;
  }
  Options options(words, first);
  return options.ok() && readOption(options, "min", parameter.minimum, floatOf) &&
         readOption(options, "max", parameter.maximum, floatOf) &&
         readOption(options, "default", parameter.defaultValue, floatOf) &&
         readOption(options, "type", parameter.type, integerOf) &&
         readOption(options, "flags", parameter.flags, integerOf) &&
         readOption(options, "seekspeed", parameter.seekSpeed, floatOf) && options.allTaken() &&
         parameter.minimum <= parameter.defaultValue &&
         parameter.defaultValue <= parameter.maximum && parameter.seekSpeed >= 0.0f;
}

// event PATH [length MS] [bus PATH] [cue MS] [fadeout MS] [guid {...}]
bool parseEvent(const std::vector<std::string> &words, ParsedEvent &event) {
  if (words.size() < 2) return false;
  event.path = words[1];
  event.id = derivedGuid(event.path);
  Options options(words, 2);
  if (!options.ok() || !readOption(options, "length", event.length, integerOf) ||
      !readOption(options, "cue", event.cue, integerOf) ||
      !readOption(options, "fadeout", event.fadeOut, integerOf) ||
      !readOption(options, "guid", event.id, guidOf)) {
    return false;
  }
  if (auto bus = options.take("bus")) event.busPath = *bus;
  return options.allTaken() && event.length >= 0 && event.fadeOut >= 0 &&
         (event.cue < 0 || event.length == 0 || event.cue <= event.length);
}

}  // namespace

bool parseBank(std::istream &in, ParsedBank &bank) {
  std::string line;
  std::vector<std::string> words;
  while (std::getline(in, line)) {
    words.clear();
    if (!splitWords(line, words)) return false;
    if (words.empty()) continue;
    const std::string &statement = words[0];
    if (bank.name.empty()) {  // a bank file starts by naming its bank
      if (statement != "bank" || words.size() != 2 || words[1].empty()) return false;
      bank.name = words[1];
    } else if (statement == "bus" && words.size() == 2) {
      bank.buses.push_back(words[1]);
    } else if (statement == "global-parameter") {
      ParameterDefinition parameter;
      if (!parseParameter(words, bank.name, parameter)) return false;
      parameter.flags |= FMOD_STUDIO_PARAMETER_GLOBAL;
      bank.globals.push_back(std::move(parameter));
    } else if (statement == "event") {
      ParsedEvent event;
      if (!parseEvent(words, event)) return false;
      bank.events.push_back(std::move(event));
    } else if (statement == "parameter" && !bank.events.empty()) {
      ParameterDefinition parameter;
      if (!parseParameter(words, bank.events.back().path, parameter)) return false;
      bank.events.back().parameters.push_back(std::move(parameter));
    } else if (statement == "marker" && words.size() == 3 && !bank.events.empty()) {
      auto position = integerOf(words[2]);
      if (!position || *position < 0 || !fitsField<int>(*position)) return false;
      bank.events.back().markers.push_back({words[1], static_cast<int>(*position)});
    } else {
      return false;
    }
  }
  return !bank.name.empty();
}

}  // namespace sim
