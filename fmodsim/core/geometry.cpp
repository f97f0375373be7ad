// Occlusion geometry, as the simulation keeps it: polygons with their occlusion and vertices,
// and where the geometry stands in the world, stored as given and answered back. Nothing is
// computed from them: the simulated world occludes nothing. Saved geometry uses a format of the
// simulation's own.
#include <cstring>

#include "access.h"
#include "core/core_objects.h"
#include "sim.h"

namespace sim {
namespace {

[[maybe_unused]] const bool installed = [] {
  setFactory(Kind::Geometry, [] { return std::unique_ptr<Object>(new Geometry); });
  return true;
}();

// The saved form: maxPolygons, maxVertices, polygon count, then per polygon direct and reverb
// occlusion, double-sidedness, vertex count and the vertices.
template <class T>
void put(std::vector<unsigned char> &out, const T &value) {
  const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

std::vector<unsigned char> save(const Geometry &geometry) {
  std::vector<unsigned char> out;
  put(out, geometry.maxPolygons);
  put(out, geometry.maxVertices);
  put(out, static_cast<int>(geometry.polygons.size()));
  for (const Polygon &polygon : geometry.polygons) {
    put(out, polygon.directOcclusion);
    put(out, polygon.reverbOcclusion);
    put(out, polygon.doubleSided ? 1 : 0);
    put(out, static_cast<int>(polygon.vertices.size()));
    for (const FMOD_VECTOR &vertex : polygon.vertices) put(out, vertex);
  }
  return out;
}

struct Reader {
  const unsigned char *at;
  const unsigned char *end;
  template <class T>
  bool get(T &value) {
    if (static_cast<size_t>(end - at) < sizeof value) return false;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return true;
  }
};

bool load(const unsigned char *data, int size, Geometry &geometry) {
  Reader in{data, data + size};
  int polygons = 0;
  if (!in.get(geometry.maxPolygons) || !in.get(geometry.maxVertices) || !in.get(polygons) ||
      polygons < 0 || polygons > geometry.maxPolygons) {
    return false;
  }
  for (int i = 0; i < polygons; ++i) {
    Polygon polygon;
    int doubleSided = 0, vertices = 0;
    if (!in.get(polygon.directOcclusion) || !in.get(polygon.reverbOcclusion) ||
        !in.get(doubleSided) || !in.get(vertices) || vertices < 3 ||
        vertices > geometry.maxVertices) {
      return false;
    }
    polygon.doubleSided = doubleSided != 0;
    polygon.vertices.resize(static_cast<size_t>(vertices));
    for (FMOD_VECTOR &vertex : polygon.vertices) {
      if (!in.get(vertex)) return false;
    }
    geometry.polygons.push_back(std::move(polygon));
  }
  return in.at == in.end && geometry.vertexCount() <= geometry.maxVertices;
}

// The polygon at `index`, or null.
Polygon *polygonAt(Geometry &geometry, int index) {
  return index >= 0 && static_cast<size_t>(index) < geometry.polygons.size()
             ? &geometry.polygons[static_cast<size_t>(index)]
             : nullptr;
}

FMOD_VECTOR *vertexAt(Geometry &geometry, int index, int vertexindex) {
  Polygon *polygon = polygonAt(geometry, index);
  if (polygon == nullptr || vertexindex < 0 ||
      static_cast<size_t>(vertexindex) >= polygon->vertices.size()) {
    return nullptr;
  }
  return &polygon->vertices[static_cast<size_t>(vertexindex)];
}

}  // namespace

int Geometry::vertexCount() const {
  int count = 0;
  for (const Polygon &polygon : polygons) count += static_cast<int>(polygon.vertices.size());
  return count;
}

}  // namespace sim

using sim::Geometry;

extern "C" {

FMOD_RESULT F_CALL FMOD_System_CreateGeometry(FMOD_SYSTEM *system, int maxpolygons, int maxvertices,
                                              FMOD_GEOMETRY **geometry) {
  SIM_ENTER(system, maxpolygons, maxvertices, geometry);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (maxpolygons <= 0 || maxvertices <= 0 || geometry == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto *made = sim::create<Geometry>();
    made->system = &object;
    made->maxPolygons = maxpolygons;
    made->maxVertices = maxvertices;
    *geometry = sim::handleOf<FMOD_GEOMETRY>(made);
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_LoadGeometry(FMOD_SYSTEM *system, const void *data, int datasize,
                                            FMOD_GEOMETRY **geometry) {
  SIM_ENTER(system, data, datasize, geometry);
  return sim::with<sim::System>(system, [&](sim::System &object) {
    if (data == nullptr || datasize <= 0 || geometry == nullptr) return FMOD_ERR_INVALID_PARAM;
    auto loaded = std::make_unique<Geometry>();
    loaded->system = &object;
    if (!sim::load(static_cast<const unsigned char *>(data), datasize, *loaded)) {
      return FMOD_ERR_FORMAT;
    }
    *geometry = static_cast<FMOD_GEOMETRY *>(sim::adopt(std::move(loaded)));
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_System_GetGeometryOcclusion(FMOD_SYSTEM *system,
                                                    const FMOD_VECTOR *listener,
                                                    const FMOD_VECTOR *source, float *direct,
                                                    float *reverb) {
  SIM_ENTER(system, listener, source, direct, reverb);
  return sim::with<sim::System>(system, [&](sim::System &) {
    if (listener == nullptr || source == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(direct, 0.0f, reverb, 0.0f);  // nothing in the way
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_Release(FMOD_GEOMETRY *geometry) {
  SIM_ENTER(geometry);
  return sim::with<Geometry>(geometry, [&](Geometry &object) { sim::retire(&object); });
}

FMOD_RESULT F_CALL FMOD_Geometry_AddPolygon(FMOD_GEOMETRY *geometry, float directocclusion,
                                            float reverbocclusion, FMOD_BOOL doublesided,
                                            int numvertices, const FMOD_VECTOR *vertices,
                                            int *polygonindex) {
  SIM_ENTER(geometry, directocclusion, reverbocclusion, doublesided, numvertices, vertices,
            polygonindex);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    if (numvertices < 3 || vertices == nullptr) return FMOD_ERR_INVALID_PARAM;
    if (static_cast<int>(object.polygons.size()) >= object.maxPolygons ||
        object.vertexCount() + numvertices > object.maxVertices) {
      return FMOD_ERR_MEMORY;  // the geometry was made for fewer
    }
    object.polygons.push_back(
        {directocclusion, reverbocclusion, doublesided != 0, {vertices, vertices + numvertices}});
    if (polygonindex != nullptr) *polygonindex = static_cast<int>(object.polygons.size()) - 1;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetNumPolygons(FMOD_GEOMETRY *geometry, int *numpolygons) {
  SIM_ENTER(geometry, numpolygons);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    return sim::answer(numpolygons, static_cast<int>(object.polygons.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetMaxPolygons(FMOD_GEOMETRY *geometry, int *maxpolygons,
                                                int *maxvertices) {
  SIM_ENTER(geometry, maxpolygons, maxvertices);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    return sim::answer(maxpolygons, object.maxPolygons, maxvertices, object.maxVertices);
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetPolygonNumVertices(FMOD_GEOMETRY *geometry, int index,
                                                       int *numvertices) {
  SIM_ENTER(geometry, index, numvertices);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    const sim::Polygon *polygon = sim::polygonAt(object, index);
    if (polygon == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(numvertices, static_cast<int>(polygon->vertices.size()));
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetPolygonVertex(FMOD_GEOMETRY *geometry, int index,
                                                  int vertexindex, const FMOD_VECTOR *vertex) {
  SIM_ENTER(geometry, index, vertexindex, vertex);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    FMOD_VECTOR *target = sim::vertexAt(object, index, vertexindex);
    if (target == nullptr || vertex == nullptr) return FMOD_ERR_INVALID_PARAM;
    *target = *vertex;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetPolygonVertex(FMOD_GEOMETRY *geometry, int index,
                                                  int vertexindex, FMOD_VECTOR *vertex) {
  SIM_ENTER(geometry, index, vertexindex, vertex);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    const FMOD_VECTOR *source = sim::vertexAt(object, index, vertexindex);
    if (source == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(vertex, *source);
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetPolygonAttributes(FMOD_GEOMETRY *geometry, int index,
                                                      float directocclusion, float reverbocclusion,
                                                      FMOD_BOOL doublesided) {
  SIM_ENTER(geometry, index, directocclusion, reverbocclusion, doublesided);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    sim::Polygon *polygon = sim::polygonAt(object, index);
    if (polygon == nullptr) return FMOD_ERR_INVALID_PARAM;
    polygon->directOcclusion = directocclusion;
    polygon->reverbOcclusion = reverbocclusion;
    polygon->doubleSided = doublesided != 0;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetPolygonAttributes(FMOD_GEOMETRY *geometry, int index,
                                                      float *directocclusion,
                                                      float *reverbocclusion,
                                                      FMOD_BOOL *doublesided) {
  SIM_ENTER(geometry, index, directocclusion, reverbocclusion, doublesided);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    const sim::Polygon *polygon = sim::polygonAt(object, index);
    if (polygon == nullptr) return FMOD_ERR_INVALID_PARAM;
    return sim::answer(directocclusion, polygon->directOcclusion, reverbocclusion,
                       polygon->reverbOcclusion, doublesided, polygon->doubleSided);
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetActive(FMOD_GEOMETRY *geometry, FMOD_BOOL active) {
  SIM_ENTER(geometry, active);
  return sim::with<Geometry>(geometry, [&](Geometry &object) { object.active = active != 0; });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetActive(FMOD_GEOMETRY *geometry, FMOD_BOOL *active) {
  SIM_ENTER(geometry, active);
  return sim::with<Geometry>(geometry,
                             [&](Geometry &object) { return sim::answer(active, object.active); });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetRotation(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *forward,
                                             const FMOD_VECTOR *up) {
  SIM_ENTER(geometry, forward, up);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    if (forward == nullptr || up == nullptr) return FMOD_ERR_INVALID_PARAM;
    object.forward = *forward;
    object.up = *up;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetRotation(FMOD_GEOMETRY *geometry, FMOD_VECTOR *forward,
                                             FMOD_VECTOR *up) {
  SIM_ENTER(geometry, forward, up);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    return sim::answer(forward, object.forward, up, object.up);
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetPosition(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *position) {
  SIM_ENTER(geometry, position);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    if (position == nullptr) return FMOD_ERR_INVALID_PARAM;
    object.position = *position;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetPosition(FMOD_GEOMETRY *geometry, FMOD_VECTOR *position) {
  SIM_ENTER(geometry, position);
  return sim::with<Geometry>(
      geometry, [&](Geometry &object) { return sim::answer(position, object.position); });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetScale(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *scale) {
  SIM_ENTER(geometry, scale);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    if (scale == nullptr) return FMOD_ERR_INVALID_PARAM;
    object.scale = *scale;
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetScale(FMOD_GEOMETRY *geometry, FMOD_VECTOR *scale) {
  SIM_ENTER(geometry, scale);
  return sim::with<Geometry>(geometry,
                             [&](Geometry &object) { return sim::answer(scale, object.scale); });
}

FMOD_RESULT F_CALL FMOD_Geometry_Save(FMOD_GEOMETRY *geometry, void *data, int *datasize) {
  SIM_ENTER(geometry, data, datasize);
  return sim::with<Geometry>(geometry, [&](Geometry &object) {
    if (datasize == nullptr) return FMOD_ERR_INVALID_PARAM;
    // Without storage the caller learns the size it needs.
    const std::vector<unsigned char> saved = sim::save(object);
    *datasize = static_cast<int>(saved.size());
    if (data != nullptr) std::memcpy(data, saved.data(), saved.size());
    return FMOD_OK;
  });
}

FMOD_RESULT F_CALL FMOD_Geometry_SetUserData(FMOD_GEOMETRY *geometry, void *userdata) {
  SIM_ENTER(geometry, userdata);
  return sim::with<Geometry>(geometry, [&](Geometry &object) { object.userData = userdata; });
}

FMOD_RESULT F_CALL FMOD_Geometry_GetUserData(FMOD_GEOMETRY *geometry, void **userdata) {
  SIM_ENTER(geometry, userdata);
  return sim::with<Geometry>(
      geometry, [&](Geometry &object) { return sim::answer(userdata, object.userData); });
}

}  // extern "C"
