package studio;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static studio.StudioFixture.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import support.Trace;

/** The Studio system: its second way of creation, global parameters, listeners. */
class StudioSystemTest {
  static float[] placedBeforeAnyListener;

  // The listener record lives for the process, so what it holds before any Listener3D call is
  // seen before any test of this class can have made one.
  @BeforeAll
  static void placeAnEventBeforeAnyListenerCall() {
    StudioFixture studio = StudioFixture.start();
    long instance = studio.instance("event:/SFX/Door");
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance3D(instance, 1, 2, 3));
    placedBeforeAnyListener = Sim.studioInstanceAttributes(instance);
  }

  @Test
  void beforeAnyListenerCallAPlacedEventGetsZeroVelocityForwardAndUp() {
    assertArrayEquals(new float[] {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, placedBeforeAnyListener);
  }

  @Test
  void studioCreateMakesAndInitialisesTheSystemAndReturnsIt() {
    Sim.reset();
    long system = quillonJNI.FMOD_Studio_Create();
    Trace.assertMatches("FMOD_Studio_System_Create(ADDR, 131335)",
        "FMOD_Studio_System_Initialize(" + hex(system) + ", 256, 0, 0, NULL)");
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Studio_System_FlushCommands());
    Trace.assertLines("FMOD_Studio_System_FlushCommands(" + hex(system) + ")");
  }

  @Test
  void aFailedInitialiseIsNegatedAndLeavesTheUninitialisedSystemInPlace() {
    Sim.reset();
    Sim.failNext("FMOD_Studio_System_Initialize", 28);
    assertEquals(-28L, quillonJNI.FMOD_Studio_Create());
    assertEquals(75, quillonJNI.FMOD_Studio_System_FlushCommands());  // not initialised
  }

  @Test
  void aFailedCreationIsReportedAtOnceWithoutInitialising() {
    Sim.reset();
    Sim.failNext("FMOD_Studio_System_Create", 20);
    assertEquals(-20L, quillonJNI.FMOD_Studio_Create());
    Trace.assertMatches("FMOD_Studio_System_Create(ADDR, 131335)");
  }

  @Test
  void setParameterByNameIsNegatedWhileByIdReturnsTheResultItself() {
    StudioFixture studio = StudioFixture.start();
    studio.load(StudioFixture.BANK);
    long id = Sim.malloc(8);
    Sim.putInt(id, 0x10);
    Sim.putInt(id + 4, 0x20);
    assertEquals(0, quillonJNI.FMOD_Studio_System_SetParameterByName("Weather", 0.5f, false));
    assertEquals(-74, quillonJNI.FMOD_Studio_System_SetParameterByName("Fog", 0.5f, true));
    assertEquals(0, quillonJNI.FMOD_Studio_System_SetParameterByID(id, 0.75f, true));
    Sim.putInt(id, 0x99);
    assertEquals(74, quillonJNI.FMOD_Studio_System_SetParameterByID(id, 0.75f, false));
    String system = hex(studio.studio);
    Trace.assertLines(
        "FMOD_Studio_System_SetParameterByName(" + system + ", \"Weather\", 0.5, 0)",
        "FMOD_Studio_System_SetParameterByName(" + system + ", \"Fog\", 0.5, 1)",
        "FMOD_Studio_System_SetParameterByID(" + system + ", {16,32}, 0.75, 1)",
        "FMOD_Studio_System_SetParameterByID(" + system + ", {153,32}, 0.75, 0)");
    Sim.free(id);
  }

  @Test
  void aNullNameOrAZeroIdAddressIsRefusedBeforeFmod() {
    StudioFixture.start();
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_Studio_System_SetParameterByName(null, 1, false));
    assertEquals("argument is NULL", thrown.getMessage());
    assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_Studio_System_SetParameterByID(0, 1, false));
    Trace.assertNoCalls();
  }

  @Test
  void parameterDescriptionCountIsTheCountOrMinusTheResult() {
    StudioFixture studio = StudioFixture.start();
    assertEquals(0, quillonJNI.FMOD_Studio_System_GetParameterDescriptionCount());
    studio.load(StudioFixture.BANK);
    assertEquals(2, quillonJNI.FMOD_Studio_System_GetParameterDescriptionCount());
    Sim.failNext("FMOD_Studio_System_GetParameterDescriptionCount", 30);
    assertEquals(-30, quillonJNI.FMOD_Studio_System_GetParameterDescriptionCount());
  }

  @Test
  void flushAndListenerCountReturnFmodsResult() {
    StudioFixture studio = StudioFixture.start();
    assertEquals(0, quillonJNI.FMOD_Studio_System_FlushCommands());
    assertEquals(0, quillonJNI.FMOD_Studio_SetNumListeners(2));
    assertEquals(31, quillonJNI.FMOD_Studio_SetNumListeners(9));
    String system = hex(studio.studio);
    Trace.assertLines("FMOD_Studio_System_FlushCommands(" + system + ")",
        "FMOD_Studio_System_SetNumListeners(" + system + ", 2)",
        "FMOD_Studio_System_SetNumListeners(" + system + ", 9)");
  }

  @Test
  void theListenerRecordHoldsTheLastCallEvenWhenFmodRejectsIt() {
    StudioFixture studio = StudioFixture.start();
    long instance = studio.instance("event:/SFX/Door");
    float[] first = {1, 2, 3, 4, 5, 6, 0, 0, 1, 0, 1, 0};
    float[] second = {-1, -2, -3, 7, 8, 9, 1, 0, 0, 0, 0, 1};
    assertEquals(0, listener3D(0, first));
    assertEquals(31, listener3D(1, second));  // one listener only: FMOD refuses index 1
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance3D(instance, 10, 20, 30));
    Trace.assertMatches(
        "FMOD_Studio_System_SetListenerAttributes(" + hex(studio.studio) + ", 0, ADDR, NULL)",
        "FMOD_Studio_System_SetListenerAttributes(" + hex(studio.studio) + ", 1, ADDR, NULL)",
        "FMOD_Studio_EventInstance_Set3DAttributes(" + hex(instance) + ", ADDR)");
    assertArrayEquals(first, Sim.studioListenerAttributes(studio.studio, 0));
    assertArrayEquals(new float[] {10, 20, 30, 7, 8, 9, 1, 0, 0, 0, 0, 1},
        Sim.studioInstanceAttributes(instance));
  }

  @Test
  void listenerMovesOnOneThreadNeverMixTwoRecordsInAPlacedEvent() throws Exception {
    StudioFixture studio = StudioFixture.start();
    long instance = studio.instance("event:/SFX/Door");
    Sim.setTracing(false);
    listener3D(0, new float[] {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    AtomicBoolean done = new AtomicBoolean();
    AtomicReference<Throwable> failure = new AtomicReference<>();
    Thread mover = new Thread(() -> {
      float[] a = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
      float[] b = {0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2};
      for (int i = 0; !done.get(); i++) listener3D(0, i % 2 == 0 ? a : b);
    });
    mover.start();
    try {
      for (int i = 0; i < 20000 && failure.get() == null; i++) {
        quillonJNI.FMOD_Studio_EventInstance3D(instance, 0, 0, 0);
        float[] placed = Sim.studioInstanceAttributes(instance);
        for (int k = 4; k < 12; k++) {
          if (placed[k] != placed[3]) {
            failure.set(new AssertionError("mixed record " + i + " " + java.util.Arrays.toString(placed)));
          }
        }
      }
    } finally {
      done.set(true);
      mover.join();
    }
    if (failure.get() != null) throw new AssertionError(failure.get());
  }

  static int listener3D(int listener, float[] v) {
    return quillonJNI.FMOD_Studio_Listener3D(listener, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
        v[7], v[8], v[9], v[10], v[11]);
  }
}
