// FMOD Core: occlusion Geometry and 3D Reverb zones.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

// Ends the use of this geometry handle; no FMOD_Geometry_ call below may be given the same pointer
// once it returns.
FMOD_RESULT F_CALL FMOD_Geometry_Release(FMOD_GEOMETRY *geometry);
// Adds one polygon built from the first numvertices points of vertices and writes its index
// through polygonindex. That index is the index argument of every polygon call below.
// directocclusion and reverbocclusion set how strongly the polygon blocks the direct sound and its
// reverb, and doublesided decides whether its back face blocks as well.
FMOD_RESULT F_CALL FMOD_Geometry_AddPolygon(FMOD_GEOMETRY *geometry, float directocclusion,
                                            float reverbocclusion, FMOD_BOOL doublesided,
                                            int numvertices, const FMOD_VECTOR *vertices,
                                            int *polygonindex);
FMOD_RESULT F_CALL FMOD_Geometry_GetNumPolygons(FMOD_GEOMETRY *geometry, int *numpolygons);
// Reports the polygon and vertex capacities the geometry was created with, which bound what
// AddPolygon can still add. GetNumPolygons tells how much of the polygon capacity is used.
FMOD_RESULT F_CALL FMOD_Geometry_GetMaxPolygons(FMOD_GEOMETRY *geometry, int *maxpolygons,
                                                int *maxvertices);
FMOD_RESULT F_CALL FMOD_Geometry_GetPolygonNumVertices(FMOD_GEOMETRY *geometry, int index,
                                                       int *numvertices);
// vertexindex counts within the polygon chosen by index, from zero up to one less than
// GetPolygonNumVertices reports; a triangle takes 0, 1 and 2.
FMOD_RESULT F_CALL FMOD_Geometry_SetPolygonVertex(FMOD_GEOMETRY *geometry, int index,
                                                  int vertexindex, const FMOD_VECTOR *vertex);
FMOD_RESULT F_CALL FMOD_Geometry_GetPolygonVertex(FMOD_GEOMETRY *geometry, int index,
                                                  int vertexindex, FMOD_VECTOR *vertex);
// Replaces the three settings AddPolygon took, for a polygon already added.
FMOD_RESULT F_CALL FMOD_Geometry_SetPolygonAttributes(FMOD_GEOMETRY *geometry, int index,
                                                      float directocclusion, float reverbocclusion,
                                                      FMOD_BOOL doublesided);
FMOD_RESULT F_CALL FMOD_Geometry_GetPolygonAttributes(FMOD_GEOMETRY *geometry, int index,
                                                      float *directocclusion,
                                                      float *reverbocclusion,
                                                      FMOD_BOOL *doublesided);
FMOD_RESULT F_CALL FMOD_Geometry_SetActive(FMOD_GEOMETRY *geometry, FMOD_BOOL active);
FMOD_RESULT F_CALL FMOD_Geometry_GetActive(FMOD_GEOMETRY *geometry, FMOD_BOOL *active);
// forward and up orient the whole geometry. With SetPosition and SetScale they place its polygons
// in the world, while the vertices given to AddPolygon and SetPolygonVertex stay in the geometry's
// own space.
FMOD_RESULT F_CALL FMOD_Geometry_SetRotation(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *forward,
                                             const FMOD_VECTOR *up);
FMOD_RESULT F_CALL FMOD_Geometry_GetRotation(FMOD_GEOMETRY *geometry, FMOD_VECTOR *forward,
                                             FMOD_VECTOR *up);
FMOD_RESULT F_CALL FMOD_Geometry_SetPosition(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *position);
FMOD_RESULT F_CALL FMOD_Geometry_GetPosition(FMOD_GEOMETRY *geometry, FMOD_VECTOR *position);
FMOD_RESULT F_CALL FMOD_Geometry_SetScale(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *scale);
FMOD_RESULT F_CALL FMOD_Geometry_GetScale(FMOD_GEOMETRY *geometry, FMOD_VECTOR *scale);
// Writes the geometry in a form that can be loaded later into data and reports the byte count
// through datasize, so a caller can learn the size before supplying a buffer.
FMOD_RESULT F_CALL FMOD_Geometry_Save(FMOD_GEOMETRY *geometry, void *data, int *datasize);
FMOD_RESULT F_CALL FMOD_Geometry_SetUserData(FMOD_GEOMETRY *geometry, void *userdata);
FMOD_RESULT F_CALL FMOD_Geometry_GetUserData(FMOD_GEOMETRY *geometry, void **userdata);

FMOD_RESULT F_CALL FMOD_Reverb3D_Release(FMOD_REVERB3D *reverb3d);
// position centres the reverb zone; within mindistance its properties apply fully, and between
// mindistance and maxdistance they fade out.
FMOD_RESULT F_CALL FMOD_Reverb3D_Set3DAttributes(FMOD_REVERB3D *reverb3d,
                                                 const FMOD_VECTOR *position, float mindistance,
                                                 float maxdistance);
FMOD_RESULT F_CALL FMOD_Reverb3D_Get3DAttributes(FMOD_REVERB3D *reverb3d, FMOD_VECTOR *position,
                                                 float *mindistance, float *maxdistance);
FMOD_RESULT F_CALL FMOD_Reverb3D_SetProperties(FMOD_REVERB3D *reverb3d,
                                               const FMOD_REVERB_PROPERTIES *properties);
FMOD_RESULT F_CALL FMOD_Reverb3D_GetProperties(FMOD_REVERB3D *reverb3d,
                                               FMOD_REVERB_PROPERTIES *properties);
FMOD_RESULT F_CALL FMOD_Reverb3D_SetActive(FMOD_REVERB3D *reverb3d, FMOD_BOOL active);
FMOD_RESULT F_CALL FMOD_Reverb3D_GetActive(FMOD_REVERB3D *reverb3d, FMOD_BOOL *active);
FMOD_RESULT F_CALL FMOD_Reverb3D_SetUserData(FMOD_REVERB3D *reverb3d, void *userdata);
FMOD_RESULT F_CALL FMOD_Reverb3D_GetUserData(FMOD_REVERB3D *reverb3d, void **userdata);

#ifdef __cplusplus
}
#endif
