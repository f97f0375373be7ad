package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static studio.StudioFixture.WIDE;
import static studio.StudioFixture.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Trace;

/** Looking events up and querying their descriptions. */
class EventsTest {
  StudioFixture studio;

  @BeforeEach
  void setUp() {
    studio = StudioFixture.start();
    studio.load(StudioFixture.BANK);
  }

  @Test
  void anEventIsFoundByPathAndAnUnknownOneComesBackNegated() {
    long door = quillonJNI.FMOD_Studio_GetEvent("event:/SFX/Door");
    assertTrue(door != 0);
    assertEquals(-74L, quillonJNI.FMOD_Studio_GetEvent("event:/SFX/Window"));
    Trace.assertMatches("FMOD_Studio_System_GetEvent(" + hex(studio.studio) + ", \"event:/SFX/Door\", ADDR)",
        "FMOD_Studio_System_GetEvent(" + hex(studio.studio) + ", \"event:/SFX/Window\", ADDR)");
    Sim.clearTrace();
    NullPointerException thrown =
        assertThrows(NullPointerException.class, () -> quillonJNI.FMOD_Studio_GetEvent(null));
    assertEquals("argument is NULL", thrown.getMessage());
    Trace.assertNoCalls();
  }

  @Test
  void instancesAndSampleDataComeBackAsHandlesOrNegatedResults() {
    long door = studio.event("event:/SFX/Door");
    long instance = quillonJNI.FMOD_Studio_CreateEventInstance(door);
    assertTrue(instance != 0 && instance != door);
    assertEquals(-30L, quillonJNI.FMOD_Studio_CreateEventInstance(0));
    assertEquals(0, quillonJNI.FMOD_Studio_LoadEventSampleData(door));
    Sim.failNext("FMOD_Studio_EventDescription_LoadSampleData", 43);
    assertEquals(-43, quillonJNI.FMOD_Studio_LoadEventSampleData(door));
    assertEquals(1, quillonJNI.FMOD_Studio_EventDescription_GetInstanceCount(door));
    Sim.failNext("FMOD_Studio_EventDescription_GetInstanceCount", 30);
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_Studio_EventDescription_GetInstanceCount(door));
    assertEquals("getInstanceCount() != FMOD_OK", thrown.getMessage());
  }

  @Test
  void theIdComesInANewGuidBlockZeroFilledWhenFmodFails() {
    long event = studio.event("event:/Pinned");
    long block = quillonJNI.FMOD_Studio_EventDescription_GetID(event);
    assertEquals(0x01234567, Sim.getInt(block));
    assertEquals((short) 0x89ab, (short) Sim.getInt(block + 4));
    assertEquals((short) 0xcdef, (short) (Sim.getInt(block + 4) >>> 16));
    assertEquals(0xefcdab8967452301L, Sim.getLong(block + 8));  // Data4, byte by byte
    Sim.failNext("FMOD_Studio_EventDescription_GetID", 30);
    long failed = quillonJNI.FMOD_Studio_EventDescription_GetID(event);
    assertNotEquals(block, failed);
    assertEquals(0L, Sim.getLong(failed));
    assertEquals(0L, Sim.getLong(failed + 8));
    quillonJNI.FMOD_Studio_ParameterDescription_Free(block);
    quillonJNI.FMOD_Studio_ParameterDescription_Free(failed);
  }

  @Test
  void lengthAndCueAreFmodsAnswerOrTheirPresetValues() {
    long door = studio.event("event:/SFX/Door");
    long loop = studio.event("event:/Music/Loop");
    assertEquals(100L, quillonJNI.FMOD_Studio_EventDescription_GetLength(door));
    assertFalse(quillonJNI.FMOD_Studio_EventDescription_HasCue(door));
    assertTrue(quillonJNI.FMOD_Studio_EventDescription_HasCue(loop));
    Sim.failNext("FMOD_Studio_EventDescription_GetLength", 30);
    assertEquals(-1L, quillonJNI.FMOD_Studio_EventDescription_GetLength(door));
    Sim.failNext("FMOD_Studio_EventDescription_HasCue", 30);
    assertFalse(quillonJNI.FMOD_Studio_EventDescription_HasCue(loop));
  }

  @Test
  void aPathOf255BytesComesBackWholeAndALongerOneFails() {
    String fits = "event:/" + "a".repeat(242) + "/\u00dcber";  // 255 bytes in UTF-8
    String tooLong = "event:/" + "b".repeat(249);  // 256 bytes
    assertEquals(255, fits.getBytes(java.nio.charset.StandardCharsets.UTF_8).length);
    studio.load("bank \"Paths\"\nbus \"bus:/\"\nevent \"" + fits.replace("\u00dc", "\\xc3\\x9c")
        + "\"\nevent \"" + tooLong + "\"\n");
    assertEquals(fits, quillonJNI.FMOD_Studio_EventDescription_GetPath(studio.event(fits)));
    long longer = studio.event(tooLong);
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_Studio_EventDescription_GetPath(longer));
    assertEquals("getPath() != FMOD_OK", thrown.getMessage());
    long fitting = studio.event(fits);
    Sim.failNext("FMOD_Studio_EventDescription_GetPath", 74);
    assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_Studio_EventDescription_GetPath(fitting));
  }

  @Test
  void parameterDescriptionsComeInSeparateBlocksWithEveryField() {
    long door = studio.event("event:/SFX/Door");
    assertEquals(2, quillonJNI.FMOD_Studio_EventDescription_GetParameterDescriptionCount(door));
    long speed = quillonJNI.FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(door, 0);
    long size = quillonJNI.FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(door, 1);
    long again = quillonJNI.FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(door, 0);
    assertTrue(speed != size && speed != again);
    assertEquals("Speed", quillonJNI.FMOD_Studio_ParameterDescription_GetName(speed));
    assertEquals("Size", quillonJNI.FMOD_Studio_ParameterDescription_GetName(size));
    int id = WIDE ? 8 : 4;
    assertEquals(3, Sim.getInt(size + id));
    assertEquals(4, Sim.getInt(size + id + 4));
    assertEquals(0.0f, Sim.getFloat(size + id + 8));   // minimum
    assertEquals(3.0f, Sim.getFloat(size + id + 12));  // maximum
    assertEquals(2.0f, Sim.getFloat(size + id + 16));  // default
    assertEquals(8, quillonJNI.FMOD_Studio_ParameterDescription_GetFlags(size));
    quillonJNI.FMOD_Studio_ParameterDescription_Free(speed);
    assertEquals("Speed", quillonJNI.FMOD_Studio_ParameterDescription_GetName(again));
    assertEquals(-31L,
        quillonJNI.FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(door, 2));
    Sim.failNext("FMOD_Studio_EventDescription_GetParameterDescriptionCount", 30);
    assertEquals(-30, quillonJNI.FMOD_Studio_EventDescription_GetParameterDescriptionCount(door));
    quillonJNI.FMOD_Studio_ParameterDescription_Free(size);
    quillonJNI.FMOD_Studio_ParameterDescription_Free(again);
  }
}
