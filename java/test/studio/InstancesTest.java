package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static studio.StudioFixture.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import support.Trace;

/** Driving an event instance through its life. */
class InstancesTest {
  static final int PLAYING = 0, SUSTAINING = 1, STOPPED = 2, STARTING = 3, STOPPING = 4;
  StudioFixture studio;
  long door;

  @BeforeEach
  void setUp() {
    studio = StudioFixture.start();
    door = studio.instance("event:/SFX/Door");
  }

  @AfterEach
  void tearDown() {
    Sim.capturedStdout();  // a failed assertion must not leave standard output captured
  }

  static void assertRuntime(String message, Executable call) {
    assertEquals(message, assertThrows(RuntimeException.class, call).getMessage());
  }

  @Test
  void anInstancePlaysAlongSimulatedTimePausesAndEnds() {
    assertEquals(0, quillonJNI.FMOD_Studio_StartEvent(door));
    assertEquals(STARTING, quillonJNI.FMOD_Studio_GetPlaybackState(door));
    Sim.advance(40);  // the tick that starts it plays its first millisecond
    assertEquals(PLAYING, quillonJNI.FMOD_Studio_GetPlaybackState(door));
    assertEquals(40L, quillonJNI.FMOD_Studio_GetTimelinePosition(door));
    quillonJNI.FMOD_Studio_EventInstance_SetPaused(door, true);
    Sim.advance(10);
    assertTrue(quillonJNI.FMOD_Studio_EventInstance_GetPaused(door));
    assertEquals(40L, quillonJNI.FMOD_Studio_GetTimelinePosition(door));
    quillonJNI.FMOD_Studio_EventInstance_SetPaused(door, false);
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetTimelinePosition(door, 90));
    Sim.advance(10);  // the door is 100 ms long
    assertEquals(STOPPED, quillonJNI.FMOD_Studio_GetPlaybackState(door));
    String h = hex(door);
    Trace.assertMatches("FMOD_Studio_EventInstance_Start(" + h + ")",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_GetTimelinePosition(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_SetPaused(" + h + ", 1)",
        "FMOD_Studio_EventInstance_GetPaused(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_GetTimelinePosition(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_SetPaused(" + h + ", 0)",
        "FMOD_Studio_EventInstance_SetTimelinePosition(" + h + ", 90)",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + h + ", ADDR)");
  }

  @Test
  void aCueHoldsTheTimelineUntilTriggeredAndStopCanFadeOut() {
    long loop = studio.instance("event:/Music/Loop");
    quillonJNI.FMOD_Studio_StartEvent(loop);
    Sim.advance(60);
    assertEquals(SUSTAINING, quillonJNI.FMOD_Studio_GetPlaybackState(loop));
    assertEquals(50L, quillonJNI.FMOD_Studio_GetTimelinePosition(loop));
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_TriggerCue(loop));
    Sim.advance(10);
    assertEquals(PLAYING, quillonJNI.FMOD_Studio_GetPlaybackState(loop));
    assertEquals(60L, quillonJNI.FMOD_Studio_GetTimelinePosition(loop));
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_Stop(loop, false));
    Sim.advance(10);
    assertEquals(STOPPING, quillonJNI.FMOD_Studio_GetPlaybackState(loop));
    Sim.advance(10);
    assertEquals(STOPPED, quillonJNI.FMOD_Studio_GetPlaybackState(loop));
    quillonJNI.FMOD_Studio_StartEvent(loop);
    Sim.advance(5);
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_Stop(loop, true));
    Sim.advance(1);
    assertEquals(STOPPED, quillonJNI.FMOD_Studio_GetPlaybackState(loop));
    Trace.assertMatches("FMOD_Studio_EventInstance_Stop(" + hex(loop) + ", 1)",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + hex(loop) + ", ADDR)");
  }

  @Test
  void aReleasedInstanceIsDestroyedOnceItHasStopped() {
    long description = studio.event("event:/SFX/Door");
    quillonJNI.FMOD_Studio_StartEvent(door);
    assertEquals(0, quillonJNI.FMOD_Studio_ReleaseEventInstance(door));
    Sim.advance(50);
    assertEquals(1, quillonJNI.FMOD_Studio_EventDescription_GetInstanceCount(description));
    Sim.advance(60);
    Sim.awaitStudioCallbacks();
    assertEquals(0, quillonJNI.FMOD_Studio_EventDescription_GetInstanceCount(description));
    assertEquals(30, quillonJNI.FMOD_Studio_StartEvent(door));  // the handle is stale now
  }

  @Test
  void theNullTestedNativesRefuseAZeroHandleOrNameBeforeFmod() {
    List<Executable> calls = List.of(
        () -> quillonJNI.FMOD_Studio_EventInstance_Stop(0, true),
        () -> quillonJNI.FMOD_Studio_ReleaseEventInstance(0),
        () -> quillonJNI.FMOD_Studio_EventInstance3D(0, 1, 2, 3),
        () -> quillonJNI.FMOD_Studio_GetPlaybackState(0),
        () -> quillonJNI.FMOD_Studio_EventInstance_SetVolume(0, 1),
        () -> quillonJNI.FMOD_Studio_EventInstance_GetVolume(0),
        () -> quillonJNI.FMOD_Studio_EventInstance_SetParameterByName(0, "Speed", 1),
        () -> quillonJNI.FMOD_Studio_EventInstance_SetParameterByName(door, null, 1),
        () -> quillonJNI.FMOD_Studio_GetParameter(0, "Speed"),
        () -> quillonJNI.FMOD_Studio_GetParameter(door, null),
        () -> quillonJNI.FMOD_Studio_EventInstance_SetParameterByID(door, 0, 1, false));
    for (Executable call : calls) {
      assertEquals("argument is NULL", assertThrows(NullPointerException.class, call).getMessage());
    }
    Trace.assertNoCalls();
  }

  @Test
  void theOtherInstanceNativesPassAZeroHandleToFmod() {
    assertEquals(30, quillonJNI.FMOD_Studio_StartEvent(0));
    assertEquals(30, quillonJNI.FMOD_Studio_EventInstance_SetTimelinePosition(0, 5));
    assertEquals(30, quillonJNI.FMOD_Studio_EventInstance_TriggerCue(0));
    assertEquals(0L, quillonJNI.FMOD_Studio_GetTimelinePosition(0));
    assertRuntime("getPaused() != FMOD_OK", () -> quillonJNI.FMOD_Studio_EventInstance_GetPaused(0));
    Trace.assertMatches("FMOD_Studio_EventInstance_Start(NULL)",
        "FMOD_Studio_EventInstance_SetTimelinePosition(NULL, 5)",
        "FMOD_Studio_EventInstance_TriggerCue(NULL)",
        "FMOD_Studio_EventInstance_GetTimelinePosition(NULL, ADDR)",
        "FMOD_Studio_EventInstance_GetPaused(NULL, ADDR)");
  }

  @Test
  void aFailedQueryGivesTheStoppedStateAndTimelineZero() {
    quillonJNI.FMOD_Studio_StartEvent(door);
    Sim.advance(20);
    Sim.failNext("FMOD_Studio_EventInstance_GetPlaybackState", 30);
    assertEquals(STOPPED, quillonJNI.FMOD_Studio_GetPlaybackState(door));
    Sim.failNext("FMOD_Studio_EventInstance_GetTimelinePosition", 30);
    assertEquals(0L, quillonJNI.FMOD_Studio_GetTimelinePosition(door));
    assertEquals(PLAYING, quillonJNI.FMOD_Studio_GetPlaybackState(door));
  }

  @Test
  void propertiesZeroToFiveReachFmodAndOthersAreAnInvalidEnum() {
    quillonJNI.FMOD_Studio_EventInstance_SetProperty(door, 5, 2.5f);
    quillonJNI.FMOD_Studio_EventInstance_SetProperty(door, 0, 1);
    assertRuntime("invalid enum", () -> quillonJNI.FMOD_Studio_EventInstance_SetProperty(door, 6, 1));
    assertRuntime("invalid enum", () -> quillonJNI.FMOD_Studio_EventInstance_SetProperty(door, -1, 1));
    Trace.assertLines("FMOD_Studio_EventInstance_SetProperty(" + hex(door) + ", 5, 2.5)",
        "FMOD_Studio_EventInstance_SetProperty(" + hex(door) + ", 0, 1)");
    assertEquals(2.5f, Sim.studioInstanceProperty(door, 5));
    Sim.failNext("FMOD_Studio_EventInstance_SetProperty", 30);
    assertRuntime("setProperty() != FMOD_OK",
        () -> quillonJNI.FMOD_Studio_EventInstance_SetProperty(door, 1, 1));
  }

  @Test
  void aFailedPausePrintsTheResultOnItsOwnLineThenThrows() {
    Sim.captureStdout();
    quillonJNI.FMOD_Studio_EventInstance_SetPaused(door, true);
    assertRuntime("setPaused() != FMOD_OK",
        () -> quillonJNI.FMOD_Studio_EventInstance_SetPaused(0x7777_0000L, true));
    assertEquals("30\n", Sim.capturedStdout());
  }

  @Test
  void volumeIsTheInstancesOwnNotTheFinalVolume() {
    long sfx = quillonJNI.FMOD_Studio_System_GetBus("bus:/SFX");
    quillonJNI.FMOD_Studio_Bus_SetVolume(sfx, 0.5f);
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetVolume(door, 0.75f));
    assertEquals(0.75f, quillonJNI.FMOD_Studio_EventInstance_GetVolume(door));
    assertEquals(31, quillonJNI.FMOD_Studio_EventInstance_SetVolume(door, -1));
    Trace.assertMatches("FMOD_Studio_EventInstance_SetVolume(" + hex(door) + ", 0.75)",
        "FMOD_Studio_EventInstance_GetVolume(" + hex(door) + ", ADDR, NULL)",
        "FMOD_Studio_EventInstance_SetVolume(" + hex(door) + ", -1)");
    Sim.failNext("FMOD_Studio_EventInstance_GetVolume", 30);
    assertRuntime("getVolume() != FMOD_OK", () -> quillonJNI.FMOD_Studio_EventInstance_GetVolume(door));
  }

  @Test
  void getParameterReturnsTheValueSetNeverTheFinalValue() {
    // Speed seeks at 10 per second: right after a set its final value still lags behind.
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetParameterByName(door, "Speed", 5));
    assertEquals(5.0f, quillonJNI.FMOD_Studio_GetParameter(door, "Speed"));
    Sim.advance(100);
    assertEquals(5.0f, quillonJNI.FMOD_Studio_GetParameter(door, "Speed"));
    assertEquals(0.0f, quillonJNI.FMOD_Studio_GetParameter(door, "Nothing"));
    Trace.assertMatches(
        "FMOD_Studio_EventInstance_SetParameterByName(" + hex(door) + ", \"Speed\", 5, 0)",
        "FMOD_Studio_EventInstance_GetParameterByName(" + hex(door) + ", \"Speed\", ADDR, ADDR)",
        "FMOD_Studio_EventInstance_GetParameterByName(" + hex(door) + ", \"Speed\", ADDR, ADDR)",
        "FMOD_Studio_EventInstance_GetParameterByName(" + hex(door) + ", \"Nothing\", ADDR, ADDR)");
  }

  @Test
  void setParameterByNameIsNegatedWhileByIdReturnsTheResultItself() {
    long id = Sim.malloc(8);
    Sim.putInt(id, 3);
    Sim.putInt(id + 4, 4);
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetParameterByID(door, id, 1, true));
    assertEquals(-74, quillonJNI.FMOD_Studio_EventInstance_SetParameterByName(door, "Pitch", 1));
    Sim.putInt(id, 5);
    assertEquals(74, quillonJNI.FMOD_Studio_EventInstance_SetParameterByID(door, id, 1, false));
    Trace.assertLines(
        "FMOD_Studio_EventInstance_SetParameterByID(" + hex(door) + ", {3,4}, 1, 1)",
        "FMOD_Studio_EventInstance_SetParameterByName(" + hex(door) + ", \"Pitch\", 1, 0)",
        "FMOD_Studio_EventInstance_SetParameterByID(" + hex(door) + ", {5,4}, 1, 0)");
    assertFalse(quillonJNI.FMOD_Studio_EventInstance_GetPaused(door));
    Sim.free(id);
  }
}
