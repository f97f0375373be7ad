package voice;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.Capture.Step;
import support.Capture;
import support.CaptureCase;
import support.Holder;
import support.Trace;

/** FMOD_Sound_GetData: one chunk of the record sound per call, through the processing chain. */
class CapturePipelineTest extends CaptureCase {

  /** Each device rate: what a step locks, how far it moves, what it hands Java. */
  @Test
  void eachDeviceRateStepsByItsChunk() {
    int[][] rows = {  // device rate, chunk bytes, output bytes at 48000 Hz, detector judges
      {48000, 960, 960, 1}, {44100, 882, 960, 1}, {32000, 320, 480, 0},
      {24000, 240, 480, 0}, {16000, 320, 960, 1}, {8000, 320, 1920, 1},
    };
    for (int[] row : rows) {
      Capture.system();
      long sound = Capture.recording(Capture.driver(row[0]), 48000);
      Sim.advance(100);
      Sim.clearTrace();
      Step first = Capture.pull(sound);
      Step second = Capture.pull(sound);
      assertEquals(0, first.result, "rate " + row[0]);
      assertEquals(0, second.result, "rate " + row[0]);
      assertEquals(row[2], first.length.value, "rate " + row[0]);
      if (row[3] == 1) {
        assertTrue(first.voiceActivity.value == 0 || first.voiceActivity.value == 1);
      } else {
        assertEquals(-1, first.voiceActivity.value, "no 10 ms frame at rate " + row[0]);
      }
      String handle = hex(sound);
      List<String> lines = Trace.lines();
      assertEquals(String.format("FMOD_Sound_Lock(%s, 0, %d, ", handle, row[1]),
          lines.get(1).substring(0, lines.get(1).lastIndexOf(row[1] + ", ") + (row[1] + ", ").length()));
      // The second step starts one chunk on (441 samples in 44100 mode, of which 440 are used).
      assertTrue(lines.get(4).startsWith(String.format("FMOD_Sound_Lock(%s, %d, %d, ", handle, row[1], row[1])),
          lines.get(4));
    }
  }

  @Test
  void aStepIsTheRecordPositionLockCopyUnlock() {
    long sound = Capture.recording(0, 48000);
    Sim.advance(20);
    Step step = Capture.pull(sound);
    assertEquals(0, step.result);
    String handle = hex(sound);
    List<String> pointers = Trace.assertMatches(
        "FMOD_System_GetRecordPosition(ADDR, 0, ADDR)",
        "FMOD_Sound_Lock(" + handle + ", 0, 960, ADDR, ADDR, ADDR, ADDR)",
        "FMOD_Sound_Unlock(" + handle + ", ADDR, NULL, 960, 0)");
    assertNotEquals("0x0", pointers.get(6));
  }

  @Test
  void nothingRunsBeforeRecordingStarts() {
    long sound = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000);
    Sim.advance(50);
    Sim.clearTrace();
    Step step = Capture.pull(sound);
    assertEquals(-2, step.result);
    assertEquals(-1, step.length.value);
    assertEquals(-9, step.voiceActivity.value);
    assertEquals(-9, step.level.value);
    Trace.assertNoCalls();
  }

  @Test
  void lessThanOneChunkWritesOnlyTheLength() {
    long sound = Capture.recording(0, 48000);
    assertTrue(Sim.setRecordPosition(0, 300));
    Step step = Capture.pull(sound);
    assertEquals(1, step.result);
    assertEquals(0, step.length.value);
    assertEquals(-9, step.voiceActivity.value);
    assertEquals(-9, step.level.value);
    // Read up to 9600, then 10000 recorded: 400 samples waiting, under a chunk of 480.
    assertTrue(Sim.setRecordPosition(0, 9600));
    for (int i = 0; i < 20; i++) assertEquals(0, Capture.pull(sound).result);
    assertTrue(Sim.setRecordPosition(0, 10000));
    assertEquals(1, Capture.pull(sound).result);
    assertTrue(Sim.setRecordPosition(0, 10080));
    Sim.clearTrace();
    assertEquals(0, Capture.pull(sound).result);
    assertTrue(Trace.lines().get(1).contains(", 19200, 960, "), Trace.lines().get(1));  // 9600
  }

  /** Over 50 chunks behind, the reader jumps to a multiple of two chunks below the recording. */
  @Test
  void anOverrunRestartsAtMostTwoChunksBehindTheRecording() {
    long sound = Capture.recording(0, 48000);
    assertTrue(Sim.setRecordPosition(0, 30000));
    log.clear();
    assertEquals(1, Capture.pull(sound).result);
    assertEquals(1, log.lines().size());
    assertTrue(log.lines().get(0).matches(
        "fmod: Java_fmod_quillonJNI_FMOD_1Sound_1GetData:\\d+ JNI_FMOD_Sound_GetData correct buffer\n"),
        log.lines().get(0));
    Sim.advance(5);  // 240 more samples: 480 waiting from 29760
    Sim.clearTrace();
    assertEquals(0, Capture.pull(sound).result);
    assertTrue(Trace.lines().get(1).contains(", 59520, 960, "), Trace.lines().get(1));  // 29760 * 2
  }

  /** The read position wraps with the one-second sound; a chunk never straddles its end. */
  @Test
  void theReadPositionWrapsAtTheEndOfTheSound() {
    long sound = Capture.recording(0, 48000);
    assertTrue(Sim.setRecordPosition(0, 47600));
    assertEquals(1, Capture.pull(sound).result);  // overrun: the reader goes to 47040
    assertTrue(Sim.setRecordPosition(0, 100));     // 1060 waiting, across the end
    Sim.clearTrace();
    assertEquals(0, Capture.pull(sound).result);
    assertEquals(0, Capture.pull(sound).result);
    assertEquals(1, Capture.pull(sound).result);
    List<String> lines = Trace.lines();
    assertTrue(lines.get(1).contains(", 94080, 960, "), lines.get(1));  // 47040
    assertTrue(lines.get(4).contains(", 95040, 960, "), lines.get(4));  // 47520, then on to 0
    Sim.advance(10);
    Sim.clearTrace();
    assertEquals(0, Capture.pull(sound).result);
    assertTrue(Trace.lines().get(1).contains(", 0, 960, "), Trace.lines().get(1));
  }

  @Test
  void nullArgumentsThrowAndConsumeNothing() {
    long sound = Capture.recording(0, 48000);
    Sim.advance(20);
    Holder h = new Holder();
    byte[] data = new byte[4096];
    Object[][] cases = {{null, h, h, h}, {data, null, h, h}, {data, h, null, h}, {data, h, h, null}};
    for (Object[] c : cases) {
      NullPointerException thrown = assertThrows(NullPointerException.class,
          () -> quillonJNI.FMOD_Sound_GetData(sound, (byte[]) c[0], c[1], c[2], c[3]));
      assertEquals("argument is NULL", thrown.getMessage());
    }
    Trace.assertNoCalls();
    Capture.pull(sound);
    assertTrue(Trace.lines().get(1).contains(", 0, 960, "));  // the first chunk is still there
  }

  /**
   * An array shorter than a step's output, or a holder without a long value, throws before the
   * chunk is taken: no holder is written and the next good call gets the same chunk.
   */
  @Test
  void aShortArrayOrAHolderWithoutValueThrowsAndConsumesNothing() {
    long sound = Capture.recording(0, 48000);  // 960 bytes a step
    Sim.advance(20);
    Holder length = new Holder(-1);
    ArrayIndexOutOfBoundsException shortArray = assertThrows(ArrayIndexOutOfBoundsException.class,
        () -> quillonJNI.FMOD_Sound_GetData(sound, new byte[959], length, new Holder(), new Holder()));
    assertEquals("data holds 959 bytes, one capture step delivers 960", shortArray.getMessage());
    Object noValue = new Object() { public int value; };
    Object[][] holders = {{noValue, length, length}, {length, noValue, length}, {length, length, noValue}};
    for (Object[] h : holders) {
      assertThrows(NoSuchFieldError.class,
          () -> quillonJNI.FMOD_Sound_GetData(sound, new byte[960], h[0], h[1], h[2]));
    }
    assertEquals(-1, length.value);
    Trace.assertNoCalls();
    Step step = Capture.pull(sound);
    assertEquals(0, step.result);
    assertEquals(960, step.length.value);
    assertTrue(Trace.lines().get(1).contains(", 0, 960, "));  // the first chunk is still there
  }

  @Test
  void holdersAreCheckedBeforeTheRecordingIs() {
    long sound = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000);
    assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_Sound_GetData(sound, new byte[10], null, null, null));
  }

  @Test
  void aStartOnADriverFmodRejectsPollsItAndReturnsFmodsError() {
    long sound = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000);
    assertEquals(31, quillonJNI.FMOD_System_RecordStart(9, sound, true));
    log.clear();
    Sim.clearTrace();
    Step step = Capture.pull(sound);
    assertEquals(31, step.result);
    Trace.assertMatches("FMOD_System_GetRecordPosition(ADDR, 9, ADDR)");
    assertTrue(log.lines().get(0).matches("fmod: Java_fmod_quillonJNI_FMOD_1Sound_1GetData:\\d+ "
        + "ERROR FMOD_System_GetRecordPosition \\(31\\)\n"), log.lines().get(0));
  }

  @Test
  void aFailedLockIsLoggedAndReturned() {
    long sound = Capture.recording(0, 48000);
    Sim.advance(20);
    Sim.failNext("FMOD_Sound_Lock", 46);
    log.clear();
    assertEquals(46, Capture.pull(sound).result);
    assertTrue(log.lines().get(0).contains(" ERROR FMOD_Sound_Lock (46)\n"));
    assertEquals(0, Capture.pull(sound).result);  // the chunk is still there
  }

  @Test
  void stepsAfterReleaseOrAFailedCreationReturnMinusTwo() {
    long sound = Capture.recording(0, 48000);
    Sim.advance(20);
    assertEquals(0, quillonJNI.FMOD_RecordSound_Release(sound));
    Sim.clearTrace();
    assertEquals(-2, Capture.pull(sound).result);
    Trace.assertNoCalls();

    long again = Capture.recording(0, 48000);
    Sim.failNext("FMOD_Sound_GetLength", 19);
    assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000));
    Sim.advance(20);
    Sim.clearTrace();
    assertEquals(-2, Capture.pull(again).result);
    Trace.assertNoCalls();
  }

  /** Speech comes through at the output rate, little-endian, with voice detected. */
  @Test
  void speechReachesJavaAsLittleEndianPcmAtTheOutputRate() {
    Sim.setNearTalker(Capture.speech("pipeline-talker", "-v en-gb+f3 -s 170",
        "Hello there, can you hear me clearly now?"), -6);
    long sound = Capture.recording(0, 16000);
    int voiced = 0, steps = 0;
    double loudest = -200;
    for (int ms = 0; ms < 2500; ms += 10) {
      Sim.advance(10);
      Step step;
      while ((step = Capture.pull(sound)).result == 0) {
        steps++;
        assertEquals(320, step.length.value);
        voiced += step.voiceActivity.value == 1 ? 1 : 0;
        short[] samples = step.samples();
        loudest = Math.max(loudest, Capture.levelDbfs(samples, 0, samples.length));
        // Bytes and samples agree: low byte first.
        assertEquals((short) ((step.data[1] << 8) | (step.data[0] & 0xFF)), samples[0]);
      }
    }
    assertEquals(250, steps);
    assertTrue(voiced > 50, "voiced steps: " + voiced);
    assertTrue(loudest > -35, "loudest step: " + loudest);
  }

  /** The meter follows peaks at once, falls by a tenth per step, and never goes below 0. */
  @Test
  void theLevelMeterFallsByATenthPerStepAndRestsAtZero() {
    short[] tone = new short[48000];
    for (int i = 0; i < tone.length; i++) tone[i] = (short) Math.round(20000 * Math.sin(2 * Math.PI * 1000 * i / 48000.0));
    long sound = Capture.recording(0, 48000);
    Sim.setNearTalker(Capture.wav("meter-tone.wav", 48000, tone), 0);
    long[] levels = new long[300];
    int n = 0;
    for (int ms = 0; ms < 3000 && n < levels.length; ms += 10) {
      Sim.advance(10);
      Step step;
      while (n < levels.length && (step = Capture.pull(sound)).result == 0) levels[n++] = step.level.value;
    }
    assertEquals(levels.length, n);
    long loudest = 0;
    for (int i = 0; i < 100; i++) loudest = Math.max(loudest, levels[i]);
    assertTrue(loudest >= 2, "loudest " + loudest);
    // From 1.1 s on the room is silent: every 10 steps take one unit off, down to 0.
    int fall = 110;
    for (int i = fall; i + 10 < n && levels[i] > 1; i++) assertEquals(levels[i] - 1, levels[i + 10], "step " + i);
    for (int i = fall; i < n; i++) assertTrue(levels[i] >= 0);
    assertEquals(0, levels[n - 1]);
  }
}
