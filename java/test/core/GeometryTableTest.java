package core;

import static core.Conformance.row;

import java.util.stream.Stream;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.TestFactory;

/** The Geometry and Reverb3D natives, all one FMOD call each, walked from their table. */
class GeometryTableTest {
  @TestFactory
  Stream<DynamicTest> everyNativeOfOneCallPassesItsArgumentsAndStopsAtAnAbsentValue() {
    return Conformance.walk(
      row("FMOD_Geometry_AddPolygon", "geometry H, directocclusion F, reverbocclusion F, doublesided V4, numvertices I, vertices A, polygonindex A"),
      row("FMOD_Geometry_GetActive", "geometry H, active A"),
      row("FMOD_Geometry_GetMaxPolygons", "geometry H, maxpolygons A, maxvertices A"),
      row("FMOD_Geometry_GetNumPolygons", "geometry H, numpolygons A"),
      row("FMOD_Geometry_GetPolygonAttributes", "geometry H, index I, directocclusion A, reverbocclusion A, doublesided A"),
      row("FMOD_Geometry_GetPolygonNumVertices", "geometry H, index I, numvertices A"),
      row("FMOD_Geometry_GetPolygonVertex", "geometry H, index I, vertexindex I, vertex A"),
      row("FMOD_Geometry_GetPosition", "geometry H, position A"),
      row("FMOD_Geometry_GetRotation", "geometry H, forward A, up A"),
      row("FMOD_Geometry_GetScale", "geometry H, scale A"),
      row("FMOD_Geometry_GetUserData", "geometry H, userdata A"),
      row("FMOD_Geometry_Release", "geometry H"),
      row("FMOD_Geometry_Save", "geometry H, data A, datasize A"),
      row("FMOD_Geometry_SetActive", "geometry H, active V4"),
      row("FMOD_Geometry_SetPolygonAttributes", "geometry H, index I, directocclusion F, reverbocclusion F, doublesided V4"),
      row("FMOD_Geometry_SetPolygonVertex", "geometry H, index I, vertexindex I, vertex A"),
      row("FMOD_Geometry_SetPosition", "geometry H, position A"),
      row("FMOD_Geometry_SetRotation", "geometry H, forward A, up A"),
      row("FMOD_Geometry_SetScale", "geometry H, scale A"),
      row("FMOD_Geometry_SetUserData", "geometry H, userdata A"),
      row("FMOD_Reverb3D_Get3DAttributes", "reverb3d H, position A, mindistance A, maxdistance A"),
      row("FMOD_Reverb3D_GetActive", "reverb3d H, active A"),
      row("FMOD_Reverb3D_GetProperties", "reverb3d H, properties A"),
      row("FMOD_Reverb3D_GetUserData", "reverb3d H, userdata A"),
      row("FMOD_Reverb3D_Release", "reverb3d H"),
      row("FMOD_Reverb3D_Set3DAttributes", "reverb3d H, position A, mindistance F, maxdistance F"),
      row("FMOD_Reverb3D_SetActive", "reverb3d H, active V4"),
      row("FMOD_Reverb3D_SetProperties", "reverb3d H, properties A"),
      row("FMOD_Reverb3D_SetUserData", "reverb3d H, userdata A"));
  }
}
