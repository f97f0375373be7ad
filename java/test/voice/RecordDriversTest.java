package voice;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.CaptureCase;
import support.RecordDriverInfo;
import support.Trace;

/** Listing and describing record drivers. */
class RecordDriversTest extends CaptureCase {
  @Test
  void theNumberOfDriversIsFmodsCount() {
    assertEquals(1, quillonJNI.FMOD_System_GetRecordNumDrivers());
    Sim.addRecordDriver("Headset", 16000, 1);
    Sim.addRecordDriver("Webcam", 32000, 2);
    assertEquals(3, quillonJNI.FMOD_System_GetRecordNumDrivers());
    Trace.assertMatches("FMOD_System_GetRecordNumDrivers(ADDR, ADDR, ADDR)",
        "FMOD_System_GetRecordNumDrivers(ADDR, ADDR, ADDR)");
  }

  @Test
  void aFailedCountIsLoggedAndReadsZero() {
    Sim.failNext("FMOD_System_GetRecordNumDrivers", 57);
    assertEquals(0, quillonJNI.FMOD_System_GetRecordNumDrivers());
    List<String> lines = log.lines();
    assertEquals(1, lines.size());
    assertEquals(true, lines.get(0).matches(
        "fmod: Java_fmod_quillonJNI_FMOD_1System_1GetRecordNumDrivers:\\d+ ERROR: "
            + "FMOD_System_GetRecordNumDrivers return 57\n"), lines.get(0));
  }

  @Test
  void aDriverIsDescribedInTheResultObject() {
    int id = Sim.addRecordDriver("USB microphone", 44100, 2);
    RecordDriverInfo info = new RecordDriverInfo();
    assertEquals(0, quillonJNI.FMOD_System_GetRecordDriverInfo(id, info));
    assertEquals(id, info.id);
    assertEquals("USB microphone", info.name);
    assertEquals(0x5EC0D001, info.guid);  // Data1 of the simulation's GUID for driver 1
    assertEquals(44100, info.systemrate);
    assertEquals(3, info.speakermode);  // stereo
    assertEquals(2, info.speakerchannels);
    Trace.assertMatches("FMOD_System_GetRecordDriverInfo(ADDR, 1, ADDR, 64, ADDR, ADDR, ADDR, ADDR, ADDR)");
  }

  @Test
  void aRejectedIdStillWritesTheIdAndZeroedValues() {
    RecordDriverInfo info = new RecordDriverInfo();
    assertEquals(31, quillonJNI.FMOD_System_GetRecordDriverInfo(7, info));
    assertEquals(7, info.id);
    assertEquals("", info.name);
    assertEquals(0, info.guid);
    assertEquals(0, info.systemrate);
    assertEquals(0, info.speakermode);
    assertEquals(0, info.speakerchannels);
  }

  @Test
  void aNameThatFillsTheBufferIsCutNeverReadPast() {
    int id = Sim.addRecordDriver("M".repeat(100), 48000, 1);
    RecordDriverInfo info = new RecordDriverInfo();
    assertEquals(0, quillonJNI.FMOD_System_GetRecordDriverInfo(id, info));
    assertEquals("M".repeat(63), info.name);
  }

  @Test
  void aNullInfoObjectThrowsBeforeFmodIsAsked() {
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_System_GetRecordDriverInfo(0, null));
    assertEquals("argument is NULL", thrown.getMessage());
    Trace.assertNoCalls();
  }

  /** An info object without the fields: the lookup's error reaches Java, nothing crashes. */
  @Test
  void anInfoObjectWithoutTheFieldsGetsNoSuchFieldError() {
    assertThrows(NoSuchFieldError.class, () -> quillonJNI.FMOD_System_GetRecordDriverInfo(0, "text"));
  }
}
