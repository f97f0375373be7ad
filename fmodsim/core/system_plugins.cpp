// The System's file system hooks, network settings and plug-ins, stored as given and answered
// back. The simulation runs no foreign code: a plug-in "loaded" from a file or registered as a
// codec is listed and never asked; a DSP plug-in registered from a description makes DSPs with
// that description.
#include <algorithm>
#include <cstring>
#include <limits>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

constexpr unsigned int kPluginHandleBase = 0x00100000;  // distinguishes handles from counts

Plugin *pluginOf(System &system, unsigned int handle) {
  for (Plugin &plugin : system.plugins) {
    if (plugin.handle == handle) return &plugin;
  }
  return nullptr;
}

unsigned int addPlugin(System &system, Plugin plugin) {
  plugin.handle = kPluginHandleBase + system.nextPluginHandle++;
  system.plugins.push_back(std::move(plugin));
  return system.plugins.back().handle;
}

}  // namespace
}  // namespace sim

using sim::Plugin;
using sim::System;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_SetFileSystem(FMOD_SYSTEM *system, FMOD_FILE_OPEN_CALLBACK useropen,
                                             FMOD_FILE_CLOSE_CALLBACK userclose,
                                             FMOD_FILE_READ_CALLBACK userread,
                                             FMOD_FILE_SEEK_CALLBACK userseek,
                                             FMOD_FILE_ASYNCREAD_CALLBACK userasyncread,
                                             FMOD_FILE_ASYNCCANCEL_CALLBACK userasynccancel,
                                             int blockalign) {
  SIM_ENTER(system, useropen, userclose, userread, userseek, userasyncread, userasynccancel,
            blockalign);
  return sim::with<System>(system, [&](System &object) {
    if (blockalign < -1) return FMOD_ERR_INVALID_PARAM;
    object.fileSystem = {useropen,      userclose,       userread,  userseek,
                         userasyncread, userasynccancel, blockalign};
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_AttachFileSystem(FMOD_SYSTEM *system,
                                                FMOD_FILE_OPEN_CALLBACK useropen,
                                                FMOD_FILE_CLOSE_CALLBACK userclose,
                                                FMOD_FILE_READ_CALLBACK userread,
                                                FMOD_FILE_SEEK_CALLBACK userseek) {
  SIM_ENTER(system, useropen, userclose, userread, userseek);
  return sim::with<System>(system, [&](System &object) {
    object.attachedFileSystem = {useropen, userclose, userread, userseek};
  });
}

FMOD_RESULT F_CALL FMOD_System_SetNetworkProxy(FMOD_SYSTEM *system, const char *proxy) {
  SIM_ENTER(system, proxy);
  return sim::with<System>(system,
                           [&](System &object) { object.networkProxy = proxy ? proxy : ""; });
}

FMOD_RESULT F_CALL FMOD_System_GetNetworkProxy(FMOD_SYSTEM *system, char *proxy, int proxylen) {
  SIM_ENTER(system, proxy, proxylen);
  return sim::with<System>(system, [&](System &object) {
    return sim::answerName(proxy, proxylen, object.networkProxy);
  });
}

FMOD_RESULT F_CALL FMOD_System_SetNetworkTimeout(FMOD_SYSTEM *system, int timeout) {
  SIM_ENTER(system, timeout);
  return sim::with<System>(system, [&](System &object) {
    return sim::storeInRange(object.networkTimeout, timeout, 0, std::numeric_limits<int>::max());
  });
}

FMOD_RESULT F_CALL FMOD_System_GetNetworkTimeout(FMOD_SYSTEM *system, int *timeout) {
  SIM_ENTER(system, timeout);
  return sim::with<System>(
      system, [&](System &object) { return sim::answer(timeout, object.networkTimeout); });
}

FMOD_RESULT F_CALL FMOD_System_SetPluginPath(FMOD_SYSTEM *system, const char *path) {
  SIM_ENTER(system, path);
  return sim::with<System>(system, [&](System &object) {
    if (path == nullptr) return FMOD_ERR_INVALID_PARAM;
    object.pluginPath = path;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_LoadPlugin(FMOD_SYSTEM *system, const char *filename,
                                          unsigned int *handle, unsigned int priority) {
  SIM_ENTER(system, filename, handle, priority);
  return sim::with<System>(system, [&](System &object) {
    if (filename == nullptr) return FMOD_ERR_INVALID_PARAM;
    Plugin plugin;
    plugin.name = filename;
    const unsigned int made = sim::addPlugin(object, plugin);
    if (handle != nullptr) *handle = made;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_UnloadPlugin(FMOD_SYSTEM *system, unsigned int handle) {
  SIM_ENTER(system, handle);
  return sim::with<System>(system, [&](System &object) {
    if (sim::pluginOf(object, handle) == nullptr) return FMOD_ERR_INVALID_PARAM;
    object.plugins.remove_if([&](const Plugin &plugin) { return plugin.handle == handle; });
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetNumPlugins(FMOD_SYSTEM *system, FMOD_PLUGINTYPE plugintype,
                                             int *numplugins) {
  SIM_ENTER(system, plugintype, numplugins);
  return sim::with<System>(system, [&](System &object) {
    const auto count =
        std::count_if(object.plugins.begin(), object.plugins.end(),
                      [&](const Plugin &plugin) { return plugin.type == plugintype; });
    return sim::answer(numplugins, static_cast<int>(count));
  });
}

FMOD_RESULT F_CALL FMOD_System_GetPluginHandle(FMOD_SYSTEM *system, FMOD_PLUGINTYPE plugintype,
                                               int index, unsigned int *handle) {
  SIM_ENTER(system, plugintype, index, handle);
  return sim::with<System>(system, [&](System &object) {
    if (index < 0) return FMOD_ERR_INVALID_PARAM;  // counting down from it would overflow
    int position = 0;
    for (const Plugin &plugin : object.plugins) {
      if (plugin.type == plugintype && position++ == index) {
        return sim::answer(handle, plugin.handle);
      }
    }
    return FMOD_ERR_INVALID_PARAM;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetPluginInfo(FMOD_SYSTEM *system, unsigned int handle,
                                             FMOD_PLUGINTYPE *plugintype, char *name, int namelen,
                                             unsigned int *version) {
  SIM_ENTER(system, handle, plugintype, name, namelen, version);
  return sim::with<System>(system, [&](System &object) {
    const Plugin *plugin = sim::pluginOf(object, handle);
    if (plugin == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (name != nullptr && sim::answerName(name, namelen, plugin->name) != FMOD_OK) {
      return FMOD_ERR_INVALID_PARAM;
    }
    sim::answer(plugintype, plugin->type, version, plugin->version);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_SetOutputByPlugin(FMOD_SYSTEM *system, unsigned int handle) {
  SIM_ENTER(system, handle);
  return sim::with<System>(system, [&](System &object) { object.outputPlugin = handle; });
}

FMOD_RESULT F_CALL FMOD_System_GetOutputByPlugin(FMOD_SYSTEM *system, unsigned int *handle) {
  SIM_ENTER(system, handle);
  return sim::with<System>(
      system, [&](System &object) { return sim::answer(handle, object.outputPlugin); });
}

FMOD_RESULT F_CALL FMOD_System_RegisterCodec(FMOD_SYSTEM *system,
                                             FMOD_CODEC_DESCRIPTION *description,
                                             unsigned int *handle, unsigned int priority) {
  SIM_ENTER(system, description, handle, priority);
  return sim::with<System>(system, [&](System &object) {
    if (description == nullptr) return FMOD_ERR_INVALID_PARAM;
    Plugin codec;
    codec.type = FMOD_PLUGINTYPE_CODEC;
    const unsigned int made = sim::addPlugin(object, codec);
    if (handle != nullptr) *handle = made;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_RegisterDSP(FMOD_SYSTEM *system,
                                           const FMOD_DSP_DESCRIPTION *description,
                                           unsigned int *handle) {
  SIM_ENTER(system, description, handle);
  return sim::with<System>(system, [&](System &object) {
    if (description == nullptr) return FMOD_ERR_INVALID_PARAM;
    Plugin dsp;
    dsp.description = *description;
    dsp.name.assign(description->name, strnlen(description->name, sizeof description->name));
    dsp.version = description->version;
    const unsigned int made = sim::addPlugin(object, dsp);
    if (handle != nullptr) *handle = made;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_CreateDSPByPlugin(FMOD_SYSTEM *system, unsigned int handle,
                                                 FMOD_DSP **dsp) {
  SIM_ENTER(system, handle, dsp);
  return sim::with<System>(system, [&](System &object) {
    const Plugin *plugin = sim::pluginOf(object, handle);
    if (plugin == nullptr || plugin->type != FMOD_PLUGINTYPE_DSP || dsp == nullptr) {
      return FMOD_ERR_INVALID_PARAM;
    }
    sim::Dsp *made = sim::makeDsp(&object);
    made->description = plugin->description;
    *dsp = sim::handleOf<FMOD_DSP>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetDSPInfoByPlugin(FMOD_SYSTEM *system, unsigned int handle,
                                                  const FMOD_DSP_DESCRIPTION **description) {
  SIM_ENTER(system, handle, description);
  return sim::with<System>(system, [&](System &object) {
    const Plugin *plugin = sim::pluginOf(object, handle);
    if (plugin == nullptr || plugin->type != FMOD_PLUGINTYPE_DSP) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(description, &plugin->description);
  });
}

}  // extern "C"
