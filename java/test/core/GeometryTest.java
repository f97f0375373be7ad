package core;

import static org.junit.jupiter.api.Assertions.assertEquals;

import fmod.quillonJNI;
import fmodsim.Sim;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.TestEngine;
import support.Trace;

/** Geometry and Reverb3D natives on live objects: an absent value address ends the native. */
class GeometryTest {
  long system;
  long geometry;
  long cells;
  long wall;  // four vertices of a square at z = 5

  @BeforeEach
  void setUp() {
    system = TestEngine.start();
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
  void anAbsentActiveFlagLeavesTheGeometryAsItWas() {
    assertEquals(0, quillonJNI.FMOD_Geometry_SetActive(geometry, cell(8, 0)));
    assertEquals(0, quillonJNI.FMOD_Geometry_SetActive(geometry, 0));
    assertEquals(0, quillonJNI.FMOD_Geometry_GetActive(geometry, cells));
    assertEquals(0, Sim.getInt(cells));
  }

  @Test
  void anAbsentActiveFlagLeavesTheReverbZoneAsItWas() {
    assertEquals(0, quillonJNI.FMOD_System_CreateReverb3D(system, cells));
    long reverb = Addresses.readPointer(cells);
    assertEquals(0, quillonJNI.FMOD_Reverb3D_SetActive(reverb, cell(8, 0)));
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Reverb3D_SetActive(reverb, 0));
    Trace.assertNoCalls();
    assertEquals(0, quillonJNI.FMOD_Reverb3D_GetActive(reverb, cells + 8));
    assertEquals(0, Sim.getInt(cells + 8));
  }
}
