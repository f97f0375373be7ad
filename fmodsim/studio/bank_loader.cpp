// Reads the simulation's text bank format (docs/studio-banks.md) into a Studio system. A bank
// is parsed whole before anything is added, so a file with an error changes nothing.
#include <fstream>

#include "sim.h"
#include "studio/bank_parser.h"

namespace sim {
namespace {

Bus *findBus(StudioSystem &system, const std::string &path) {
  for (Bus *bus : system.buses) {
    if (bus->path == path) return bus;
  }
  return nullptr;
}

}  // namespace

FMOD_RESULT loadBank(StudioSystem &system, const char *filename, Bank **bank) {
  std::ifstream file(filename, std::ios::binary);
  if (!file) return FMOD_ERR_FILE_NOTFOUND;
  ParsedBank parsed;
  if (!parseBank(file, parsed)) return FMOD_ERR_FORMAT;
  for (const Bank *loaded : system.banks) {
    if (loaded->name == parsed.name) return FMOD_ERR_EVENT_ALREADY_LOADED;
  }
  // Every event plays through a bus that this bank or an earlier one declares.
  for (const ParsedEvent &event : parsed.events) {
    bool known = findBus(system, event.busPath) != nullptr;
    for (const std::string &path : parsed.buses) known = known || path == event.busPath;
    if (!known) return FMOD_ERR_FORMAT;
  }

  auto *made = create<Bank>();
  made->system = &system;
  made->name = parsed.name;
  for (const std::string &path : parsed.buses) {
    if (findBus(system, path) != nullptr) continue;  // buses are shared between banks
    auto *bus = create<Bus>();
    bus->path = path;
    system.buses.push_back(bus);
  }
  for (ParameterDefinition &parameter : parsed.globals) {
    ParameterValue value{parameter.defaultValue, parameter.defaultValue, false};
    system.globalParameters.push_back(std::move(parameter));
    system.globalValues.push_back(value);
  }
  for (ParsedEvent &event : parsed.events) {
    auto *description = create<EventDescription>();
    description->system = &system;
    description->path = std::move(event.path);
    description->id = event.id;
    description->length = event.length;
    description->cue = event.cue;
    description->fadeOut = event.fadeOut;
    description->busPath = std::move(event.busPath);
    description->parameters = std::move(event.parameters);
    description->markers = std::move(event.markers);
    made->events.push_back(description);
  }
  system.banks.push_back(made);
  *bank = made;
  return FMOD_OK;
}

}  // namespace sim
