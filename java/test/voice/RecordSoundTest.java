package voice;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.Capture;
import support.CaptureCase;
import support.Holder;
import support.Trace;

/** Creating the record sound and the processing chain behind it. */
class RecordSoundTest extends CaptureCase {
  @Test
  void creationQueriesTheDriverAndMakesAOneSecondSoundAtItsRate() {
    int driver = Sim.addRecordDriver("Wideband", 16000, 1);
    long sound = quillonJNI.FMOD_System_CreateRecordSound(driver, Capture.MODE, Capture.PCM16, 48000);
    assertNotEquals(0, sound);
    List<String> addresses = Trace.assertMatches(
        "FMOD_System_GetRecordDriverInfo(ADDR, 1, NULL, 0, NULL, ADDR, NULL, ADDR, NULL)",
        "FMOD_System_CreateSound(ADDR, NULL, 1034, ADDR, ADDR)",
        "FMOD_Sound_GetLength(ADDR, ADDR, 2)",
        // The mixer's buffering: how long the far end takes from the mix to the speakers.
        "FMOD_System_GetDSPBufferSize(ADDR, ADDR, ADDR)");
    assertEquals(hex(sound), addresses.get(6));
    assertEquals(Long.decode(addresses.get(0)), Long.decode(addresses.get(3)));
    assertEquals(Long.decode(addresses.get(0)), Long.decode(addresses.get(8)));
    assertEquals(List.of(
        String.format("fmod: globalSystem = 0x%X\n", Long.decode(addresses.get(0)) & 0xFFFFFFFFL),
        "fmod: FMOD_System_GetRecordDriverInfo: nativeRate = 16000, nativeChannels = 1\n",
        "fmod: System create record sound: OK\n", "fmod: Create resampler: OK\n",
        "fmod: Create acoustic echo canceller: OK\n"), log.lines());
  }

  @Test
  void recordingFillsTheSoundAsALoopOfOneSecond() {
    int driver = Sim.addRecordDriver("Narrowband", 8000, 1);
    long sound = Capture.recording(driver, 16000);
    Holder position = new Holder();
    Sim.advance(1250);
    assertEquals(0, quillonJNI.FMOD_System_GetRecordPosition(driver, position));
    assertEquals(2000, position.value);  // 10000 samples into a sound of 8000
  }

  @Test
  void aFailedDriverQueryReturnsZeroQuietly() {
    Sim.failNext("FMOD_System_GetRecordDriverInfo", 31);
    assertEquals(0, quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000));
    Trace.assertMatches("FMOD_System_GetRecordDriverInfo(ADDR, 0, NULL, 0, NULL, ADDR, NULL, ADDR, NULL)");
    assertEquals(1, log.lines().size());  // only the globalSystem line
  }

  @Test
  void aFormatOtherThanOneToFourIsRefused() {
    for (long format : new long[] {0, 5, 0x1_0000_0002L, -2}) {
      RuntimeException thrown = assertThrows(RuntimeException.class,
          () -> quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, format, 48000));
      assertEquals("Invalid format", thrown.getMessage());
    }
  }

  @Test
  void eachSampleFormatSizesTheSound() {
    for (long format = 1; format <= 4; format++) {
      long sound = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, format, 48000);
      assertNotEquals(0, sound, "format " + format);
      assertEquals(0, quillonJNI.FMOD_RecordSound_Release(sound));
    }
  }

  @Test
  void fmodFailuresBecomeExceptions() {
    Sim.failNext("FMOD_System_CreateSound", 38);
    RuntimeException created = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000));
    assertEquals("FMOD_System_CreateSound return ERROR", created.getMessage());
    Sim.failNext("FMOD_Sound_GetLength", 19);
    RuntimeException length = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000));
    assertEquals("FMOD_Sound_GetLength return ERROR", length.getMessage());
  }

  /** A rate without a resampler is refused before FMOD creates anything, naming the rate. */
  @Test
  void ratesWithoutAResamplerAreRefusedByName() {
    int odd = Sim.addRecordDriver("Old card", 22050, 1);
    RuntimeException device = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(odd, Capture.MODE, Capture.PCM16, 48000));
    assertEquals("no resampler for a record driver rate of 22050 Hz", device.getMessage());
    RuntimeException output = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 44100));
    assertEquals("no resampler for an output rate of 44100 Hz", output.getMessage());
    RuntimeException huge = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 1L << 32));
    assertEquals("no resampler for an output rate of 0 Hz", huge.getMessage());
    for (String line : Trace.lines()) {
      assertTrue(line.startsWith("FMOD_System_GetRecordDriverInfo("), line);
    }
  }

  @Test
  void everyDeviceRateOfTheTableIsAccepted() {
    for (int rate : new int[] {48000, 44100, 32000, 24000, 16000, 8000}) {
      long sound = quillonJNI.FMOD_System_CreateRecordSound(Capture.driver(rate), Capture.MODE,
          Capture.PCM16, 48000);
      assertNotEquals(0, sound, "device rate " + rate);
    }
  }

  /** The id crosses as the low 32 bits of the Java long. */
  @Test
  void theDriverIdIsTheLow32Bits() {
    Sim.addRecordDriver("Second", 16000, 1);
    assertNotEquals(0, quillonJNI.FMOD_System_CreateRecordSound(0x7_0000_0001L, Capture.MODE, Capture.PCM16, 16000));
    Trace.assertMatches(
        "FMOD_System_GetRecordDriverInfo(ADDR, 1, NULL, 0, NULL, ADDR, NULL, ADDR, NULL)",
        "FMOD_System_CreateSound(ADDR, NULL, 1034, ADDR, ADDR)",
        "FMOD_Sound_GetLength(ADDR, ADDR, 2)",
        "FMOD_System_GetDSPBufferSize(ADDR, ADDR, ADDR)");
  }
}
