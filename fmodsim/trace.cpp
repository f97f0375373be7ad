#include "trace.h"

#include <cstdio>
#include <mutex>

namespace sim {

std::atomic<bool> tracing{true};

namespace {
std::mutex traceMutex;
std::vector<std::string> lines;
}  // namespace

void appendText(std::string &out, const char *text) {
  if (text == nullptr) {
    out += "NULL";
    return;
  }
  out += '"';
  for (const char *p = text; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20 || byte > 0x7e) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += static_cast<char>(byte);
    }
  }
  out += '"';
}

void appendPointer(std::string &out, const void *pointer) {
  if (pointer == nullptr) {
    out += "NULL";
    return;
  }
  char text[2 + 2 * sizeof(void *) + 1];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
  out += text;
}

void appendFloat(std::string &out, float value) {
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void record(std::string line) {
  std::lock_guard lock(traceMutex);
  lines.push_back(std::move(line));
}

std::vector<std::string> traceLines() {
  std::lock_guard lock(traceMutex);
  return lines;
}

void clearTrace() {
  std::lock_guard lock(traceMutex);
  lines.clear();
}

}  // namespace sim
