// The simulation's text bank format, parsed whole before anything is added to a Studio system.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "studio/studio_objects.h"

namespace sim {

struct ParsedEvent {
  std::string path;
  FMOD_GUID id{};
  int length = 0;
  int cue = -1;
  int fadeOut = 0;
  std::string busPath = "bus:/";
  std::vector<ParameterDefinition> parameters;
  std::vector<TimelineMarker> markers;
};

struct ParsedBank {
  std::string name;
  std::vector<std::string> buses;
  std::vector<ParameterDefinition> globals;
  std::vector<ParsedEvent> events;
};

// Reads a whole bank text; false at the first error (the bank is then to be ignored).
bool parseBank(std::istream &in, ParsedBank &bank);

}  // namespace sim
