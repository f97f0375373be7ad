package voice;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Capture;
import support.CaptureCase;
import support.Holder;
import support.Trace;

/** Start, stop, recording state and position, tuning, and release. */
class CaptureControlsTest extends CaptureCase {
  long system;

  @BeforeEach
  void findTheSystem() {
    quillonJNI.FMOD_System_GetRecordNumDrivers();
    system = Long.decode(Trace.lines().get(0).replaceAll(".*\\((0x[0-9a-f]+),.*", "$1"));
    Sim.clearTrace();
  }

  @Test
  void startStoresTheDriverCallsFmodAndLogs() {
    long sound = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000);
    Sim.clearTrace();
    log.clear();
    assertEquals(0, quillonJNI.FMOD_System_RecordStart(0, sound, true));
    Trace.assertLines("FMOD_System_RecordStart(" + hex(system) + ", 0, " + hex(sound) + ", 1)");
    assertEquals(List.of(String.format("fmod: GetRecordNumDrivers id = 0, sound = 0x%x loop=1\n",
        sound & 0xFFFFFFFFL)), log.lines());
    Sim.advance(10);
    assertEquals(0, Capture.pull(sound).result);  // the pipeline polls driver 0 now
  }

  @Test
  void stopKeepsThePolledDriver() {
    long sound = Capture.recording(0, 48000);
    Sim.advance(30);
    assertEquals(0, quillonJNI.FMOD_System_RecordStop(0));
    Trace.assertLines("FMOD_System_RecordStop(" + hex(system) + ", 0)");
    // What was recorded before the stop is still read; then nothing more arrives.
    int steps = 0;
    while (Capture.pull(sound).result == 0) steps++;
    assertEquals(3, steps);
    Sim.advance(100);
    assertEquals(1, Capture.pull(sound).result);
    assertEquals(31, quillonJNI.FMOD_System_RecordStop(5));
  }

  @Test
  void isRecordingPassesItsArgumentsThrough() {
    long cell = Sim.malloc(4);
    Sim.putInt(cell, 7);
    assertEquals(0, quillonJNI.FMOD_System_IsRecording(system, 0, cell));
    assertEquals(0, Sim.getInt(cell));
    Capture.recording(0, 48000);
    assertEquals(0, quillonJNI.FMOD_System_IsRecording(system, 0, cell));
    assertEquals(1, Sim.getInt(cell));
    assertEquals(30, quillonJNI.FMOD_System_IsRecording(0x7777_0000L, 0, cell));
    Trace.assertLines("FMOD_System_IsRecording(" + hex(system) + ", 0, " + hex(cell) + ")",
        "FMOD_System_IsRecording(0x77770000, 0, " + hex(cell) + ")");
    Sim.free(cell);
  }

  @Test
  void theRecordPositionGoesToTheHolderWhateverFmodSays() {
    Capture.recording(0, 48000);
    Sim.advance(250);
    Holder position = new Holder(-5);
    assertEquals(0, quillonJNI.FMOD_System_GetRecordPosition(0, position));
    assertEquals(12000, position.value);
    Trace.assertMatches("FMOD_System_GetRecordPosition(" + hex(system) + ", 0, ADDR)");
    assertEquals(31, quillonJNI.FMOD_System_GetRecordPosition(4, position));
    assertEquals(0, position.value);
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_System_GetRecordPosition(0, null));
    assertEquals("argument is NULL", thrown.getMessage());
  }

  @Test
  void theVolumeAlwaysReturnsZero() {
    assertEquals(0, quillonJNI.FMOD_System_SetRecordVolume(-7));
    assertEquals(0, quillonJNI.FMOD_System_SetRecordVolume(50));
    Capture.recording(0, 48000);
    assertEquals(0, quillonJNI.FMOD_System_SetRecordVolume(Integer.MIN_VALUE));
    assertEquals(0, quillonJNI.FMOD_System_SetRecordVolume(12));
    Trace.assertNoCalls();
  }

  @Test
  void theDetectorModeNeedsALiveDetector() {
    long sound = Capture.recording(0, 48000);
    assertEquals(0L, quillonJNI.FMOD_System_SetVADMode(2));
    assertEquals(-1L, quillonJNI.FMOD_System_SetVADMode(4));
    assertEquals(0L, quillonJNI.FMOD_System_SetVADMode(0));
    assertEquals(0, quillonJNI.FMOD_RecordSound_Release(sound));
    assertEquals(-1L, quillonJNI.FMOD_System_SetVADMode(1));
  }

  @Test
  void releaseFreesTheChainAndReleasesTheSound() {
    long sound = Capture.recording(0, 48000);
    assertEquals(0, quillonJNI.FMOD_RecordSound_Release(sound));
    Trace.assertLines("FMOD_Sound_Release(" + hex(sound) + ")");
    assertEquals(30, quillonJNI.FMOD_RecordSound_Release(sound));
    // A new record sound may follow.
    long next = Capture.recording(0, 16000);
    Sim.advance(10);
    assertEquals(320, Capture.pull(next).length.value);
  }

  @Test
  void releaseWithoutARecordSoundOnlyReleasesTheHandle() {
    assertEquals(30, quillonJNI.FMOD_RecordSound_Release(0x1234_5678L));
    Trace.assertLines("FMOD_Sound_Release(0x12345678)");
  }

  /** A second record sound replaces the first one's chain; the first sound stays Java's. */
  @Test
  void aSecondRecordSoundReplacesTheChain() {
    long first = Capture.recording(0, 48000);
    long second = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 16000);
    assertTrue(second != 0 && second != first);
    Sim.advance(20);
    assertEquals(-2, Capture.pull(second).result);  // not started
    assertEquals(0, quillonJNI.FMOD_System_RecordStart(0, second, true));
    Sim.advance(20);
    assertEquals(320, Capture.pull(second).length.value);
    assertEquals(0, quillonJNI.FMOD_RecordSound_Release(first));  // still a live sound
  }
}
