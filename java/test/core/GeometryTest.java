package core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.Engine;
import support.Trace;

/** Geometry and Reverb3D natives on live objects: value addresses and round trips. */
class GeometryTest {
  long system;
  long geometry;
  long cells;
  long wall;  // four vertices of a square at z = 5, facing the origin

  @BeforeEach
  void setUp() {
    system = Engine.start();
    cells = Sim.malloc(512);
    assertEquals(0, quillonJNI.FMOD_System_CreateGeometry(system, 4, 16, cells));
    geometry = Addresses.readPointer(cells);
    wall = cells + 256;
    float[] square = {-1, -1, 5, -1, 1, 5, 1, 1, 5, 1, -1, 5};
    for (int i = 0; i < square.length; i++) Sim.putFloat(wall + 4L * i, square[i]);
    Sim.clearTrace();
  }

  @AfterEach
  void tearDown() {
    Sim.free(cells);
  }

  long cell(long offset, int value) {
    Sim.putInt(cells + offset, value);
    return cells + offset;
  }

  float[] occlusion() {
    long listener = cells + 128;
    long source = cells + 144;
    for (int i = 0; i < 3; i++) Sim.putFloat(listener + 4L * i, 0);
    Sim.putFloat(source, 0);
    Sim.putFloat(source + 4, 0);
    Sim.putFloat(source + 8, 10);
    assertEquals(0, quillonJNI.FMOD_System_GetGeometryOcclusion(system, listener, source,
        cells + 160, cells + 164));
    return new float[] {Sim.getFloat(cells + 160), Sim.getFloat(cells + 164)};
  }

  @Test
  void anAbsentDoubleSidedFlagAddsNoPolygonAndWritesNoIndex() {
    Sim.putInt(cells + 16, -7);
    assertEquals(0, quillonJNI.FMOD_Geometry_AddPolygon(geometry, 0.75f, 0.5f, 0, 4, wall,
        cells + 16));
    Trace.assertNoCalls();
    assertEquals(-7, Sim.getInt(cells + 16));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetNumPolygons(geometry, cells));
    assertEquals(0, Sim.getInt(cells));
  }

  @Test
  void polygonsReadBackAndOccludeWhatIsBehindThem() {
    assertEquals(0, quillonJNI.FMOD_Geometry_AddPolygon(geometry, 0.75f, 0.5f, cell(8, 1), 4,
        wall, cells + 16));
    assertEquals(0, Sim.getInt(cells + 16));
    Trace.assertLines("FMOD_Geometry_AddPolygon(" + hex(geometry) + ", 0.75, 0.5, 1, 4, "
        + hex(wall) + ", " + hex(cells + 16) + ")");
    assertEquals(0, quillonJNI.FMOD_Geometry_GetPolygonNumVertices(geometry, 0, cells));
    assertEquals(4, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetPolygonVertex(geometry, 0, 2, cells));
    assertEquals(1f, Sim.getFloat(cells));
    assertEquals(5f, Sim.getFloat(cells + 8));
    assertEquals(0.75f, occlusion()[0]);
    assertEquals(0.5f, occlusion()[1]);

    assertEquals(0, quillonJNI.FMOD_Geometry_SetActive(geometry, cell(8, 0)));
    assertEquals(0.0f, occlusion()[0], "an inactive geometry occludes nothing");
    assertEquals(0, quillonJNI.FMOD_Geometry_SetActive(geometry, cell(8, 1)));
    Sim.putFloat(cells + 32, 50);
    Sim.putFloat(cells + 36, 0);
    Sim.putFloat(cells + 40, 0);
    assertEquals(0, quillonJNI.FMOD_Geometry_SetPosition(geometry, cells + 32));
    assertEquals(0.0f, occlusion()[0], "moved out of the way");
  }

  @Test
  void aOneSidedPolygonOnlyOccludesFromItsFront() {
    assertEquals(0, quillonJNI.FMOD_Geometry_AddPolygon(geometry, 0.75f, 0.5f, cell(8, 0), 4,
        wall, 0));
    float front = occlusion()[0];
    Sim.putFloat(cells + 32, 0);
    Sim.putFloat(cells + 36, 0);
    Sim.putFloat(cells + 40, -1);  // turned round: facing away from the origin
    Sim.putFloat(cells + 44, 0);
    Sim.putFloat(cells + 48, 1);
    Sim.putFloat(cells + 52, 0);
    assertEquals(0, quillonJNI.FMOD_Geometry_SetRotation(geometry, cells + 32, cells + 44));
    float back = occlusion()[0];
    assertEquals(0.75f, Math.max(front, back));
    assertEquals(0.0f, Math.min(front, back));
  }

  @Test
  void anAbsentDoubleSidedFlagLeavesThePolygonAsItWas() {
    assertEquals(0, quillonJNI.FMOD_Geometry_AddPolygon(geometry, 0.75f, 0.5f, cell(8, 1), 4,
        wall, 0));
    assertEquals(0, quillonJNI.FMOD_Geometry_SetPolygonAttributes(geometry, 0, 0.25f, 0.125f, 0));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetPolygonAttributes(geometry, 0, cells, cells + 4,
        cells + 8));
    assertEquals(0.75f, Sim.getFloat(cells));
    assertEquals(0.5f, Sim.getFloat(cells + 4));
    assertEquals(1, Sim.getInt(cells + 8));
    assertEquals(0, quillonJNI.FMOD_Geometry_SetPolygonAttributes(geometry, 0, 0.25f, 0.125f,
        cell(16, 0)));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetPolygonAttributes(geometry, 0, cells, cells + 4,
        cells + 8));
    assertEquals(0.25f, Sim.getFloat(cells));
    assertEquals(0, Sim.getInt(cells + 8));
  }

  @Test
  void savedGeometryLoadsBackWhole() {
    assertEquals(0, quillonJNI.FMOD_Geometry_AddPolygon(geometry, 0.75f, 0.5f, cell(8, 1), 4,
        wall, 0));
    assertEquals(0, quillonJNI.FMOD_Geometry_Save(geometry, 0, cells));
    int size = Sim.getInt(cells);
    long saved = Sim.malloc(size);
    assertEquals(0, quillonJNI.FMOD_Geometry_Save(geometry, saved, cells));
    assertEquals(0, quillonJNI.FMOD_System_LoadGeometry(system, saved, size, cells + 8));
    long loaded = Addresses.readPointer(cells + 8);
    assertEquals(0, quillonJNI.FMOD_Geometry_GetMaxPolygons(loaded, cells, cells + 4));
    assertEquals(4, Sim.getInt(cells));
    assertEquals(16, Sim.getInt(cells + 4));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetPolygonVertex(loaded, 0, 3, cells));
    assertEquals(-1f, Sim.getFloat(cells + 4));
    assertEquals(19, quillonJNI.FMOD_System_LoadGeometry(system, saved, size - 1, cells + 8));
    Sim.free(saved);
  }

  @Test
  void reverbZonesPassTheirDistancesUnchangedAndKeepWhatIsSet() {
    assertEquals(0, quillonJNI.FMOD_System_CreateReverb3D(system, cells));
    long reverb = Addresses.readPointer(cells);
    for (int i = 0; i < 3; i++) Sim.putFloat(cells + 16 + 4L * i, 2.5f * (i + 1));
    assertEquals(0, quillonJNI.FMOD_Reverb3D_Set3DAttributes(reverb, cells + 16, 1.5f, 20f));
    Sim.clearTrace();
    assertEquals(31, quillonJNI.FMOD_Reverb3D_Set3DAttributes(reverb, cells + 16, 30f, 2f));
    Trace.assertLines("FMOD_Reverb3D_Set3DAttributes(" + hex(reverb) + ", " + hex(cells + 16)
        + ", 30, 2)");
    assertEquals(0, quillonJNI.FMOD_Reverb3D_Get3DAttributes(reverb, cells + 32, cells + 44,
        cells + 48));
    assertEquals(7.5f, Sim.getFloat(cells + 40));
    assertEquals(1.5f, Sim.getFloat(cells + 44));
    assertEquals(20f, Sim.getFloat(cells + 48));

    assertEquals(0, quillonJNI.FMOD_Reverb3D_SetActive(reverb, cell(8, 0)));
    assertEquals(0, quillonJNI.FMOD_Reverb3D_SetActive(reverb, 0));
    assertEquals(0, quillonJNI.FMOD_Reverb3D_GetActive(reverb, cells + 8));
    assertEquals(0, Sim.getInt(cells + 8));

    long properties = cells + 64;
    for (int i = 0; i < 12; i++) Sim.putFloat(properties + 4L * i, i * 0.5f);
    assertEquals(0, quillonJNI.FMOD_Reverb3D_SetProperties(reverb, properties));
    assertEquals(0, quillonJNI.FMOD_Reverb3D_GetProperties(reverb, cells + 128));
    for (int i = 0; i < 12; i++) assertEquals(i * 0.5f, Sim.getFloat(cells + 128 + 4L * i));
  }

  @Test
  void anAbsentActiveFlagLeavesTheGeometryAsItWas() {
    assertEquals(0, quillonJNI.FMOD_Geometry_SetActive(geometry, cell(8, 0)));
    assertEquals(0, quillonJNI.FMOD_Geometry_SetActive(geometry, 0));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetActive(geometry, cells));
    assertEquals(0, Sim.getInt(cells));
    for (int i = 0; i < 3; i++) Sim.putFloat(cells + 16 + 4L * i, 2f);
    assertEquals(0, quillonJNI.FMOD_Geometry_SetScale(geometry, cells + 16));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetScale(geometry, cells + 32));
    assertEquals(2f, Sim.getFloat(cells + 40));
  }
}
