package playback;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import audio.Wav;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.TestEngine;
import support.LogLines;
import support.Trace;

/** The four raw-play natives: creation, pushing samples, the buffering period, release. */
class RawPlayTest {
  static final long STREAM_MODE = 0x480 | 0x2 | 0x8;  // OPENUSER, CREATESTREAM, LOOP_NORMAL, 2D
  LogLines log;
  String core;

  @BeforeEach
  void setUp() {
    Sim.reset();
    log = new LogLines();
    assertEquals(0, quillonJNI.FMOD_System_Create());
    core = Addresses.hex(TestEngine.createdCoreSystem());
    assertEquals(0, quillonJNI.FMOD_System_Init(32, 0, 0));
    Sim.advance(100);  // the mixer past its start, one block at a time from here on
    Sim.clearTrace();
    log.clear();
  }

  @AfterEach
  void tearDown() {
    log.close();
  }

  @Test
  void creationMakesOneMonoStreamReadThroughTheVoiceAndLogsIt() {
    long sound = quillonJNI.FMOD_System_CreateRAWPlaySound(
        0x7_0000_0000L | STREAM_MODE, 2, 0x1_0000_0000L | 16000);
    assertNotEquals(0, sound);
    Trace.assertMatches("FMOD_System_CreateSound(" + core + ", NULL, 1162, ADDR, ADDR)");
    assertEquals("mode=0x48a format=2 channels=1 frequency=16000 decodebuffersize=640 "
            + "length=6400 pcmread=yes pcmsetpos=yes",
        Sim.describeSound(sound));
    List<String> lines = log.lines();
    assertEquals(3, lines.size(), lines.toString());
    assertEquals("fmod: exinfo.defaultfrequency = 16000, exinfo.numchannels = 1\n", lines.get(0));
    assertEquals("fmod: System create raw play sound: OK\n", lines.get(1));
    assertTrue(lines.get(2).matches("fmod: Java_fmod_quillonJNI_FMOD_1System_1CreateRAWPlaySound:"
            + "\\d+ sound=0x(0x)?0*" + Addresses.hex(sound).substring(2) + "\n"),
        lines.get(2));
  }

  @Test
  void eachFormatSizesTheStreamInItsOwnBytes() {
    assertEquals("format=1 channels=1 frequency=8000 decodebuffersize=320 length=1600",
        describe(quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 1, 8000)));
    assertEquals("format=3 channels=1 frequency=44100 decodebuffersize=1764 length=26460",
        describe(quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 3, 44100)));
    assertEquals("format=4 channels=1 frequency=48000 decodebuffersize=1920 length=38400",
        describe(quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 4, 48000)));
  }

  private static String describe(long sound) {
    return Sim.describeSound(sound).replaceAll("^mode=\\S+ | pcmread.*$", "");
  }

  @Test
  void aFormatOutsidePcm8ToPcm32IsRefusedBeforeFmodIsCalled() {
    for (long format : new long[] {0, 5, -1}) {
      RuntimeException thrown = assertThrows(RuntimeException.class,
          () -> quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, format, 16000));
      assertEquals("Invalid format", thrown.getMessage());
    }
    Trace.assertNoCalls();
    assertEquals(List.of(), log.lines());
  }

  @Test
  void aFailedCreateSoundThrowsAndRegistersNothing() {
    Sim.failNext("FMOD_System_CreateSound", 19);
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 16000));
    assertEquals("FMOD_System_CreateSound return ERROR", thrown.getMessage());
    assertEquals(List.of("fmod: exinfo.defaultfrequency = 16000, exinfo.numchannels = 1\n"),
        log.lines());
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(0, new short[4], 4));
  }

  @Test
  void pushesAreCheckedBeforeAnythingIsQueued() {
    long sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 16000);
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_System_RAWPlayData(sound, null, 10));
    assertEquals("argument is NULL", thrown.getMessage());
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, new short[600], -1));
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, new short[600], 513));
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, new short[100], 101));
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound + 8, new short[100], 100));
    assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(sound, new short[512], 512));
    assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(sound, new short[0], 0));
  }

  @Test
  void whatIsPushedIsPlayedOnceInOrderAndRefusedPushesLeaveNoTrace() throws Exception {
    assertEquals(0, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(12000));
    long sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 32000);
    assertNotEquals(0, Sim.playSound(sound));
    Path wav = Files.createTempFile("rawplay", ".wav");
    Sim.recordSpeakers(wav.toString());
    Sim.advance(200);  // the voice underruns meanwhile: silence queued ahead of the data

    short[] sent = Speech.samples();
    short[] refused = new short[513];
    Arrays.fill(refused, (short) 30000);  // loud: it would show if it were ever queued
    int pushed = 0;
    for (int ms = 0; pushed < sent.length; ms++) {
      // 512 samples every 16 ms keep pace with the voice's 32000 Hz; five at once to begin
      // with give the reads, which come in decode buffers of 1280, a cushion.
      for (int piece = ms == 0 ? 5 : ms % 16 == 0 ? 1 : 0; piece > 0; piece--) {
        int count = Math.min(512, sent.length - pushed);
        short[] samples = Arrays.copyOfRange(sent, pushed, pushed + 512);
        assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(sound, samples, count));
        assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, refused, 513));
        pushed += count;
      }
      Sim.advance(1);
    }
    Sim.advance(500);
    Sim.recordSpeakers(null);

    PlayedRuns playout = PlayedRuns.of(sent, Wav.read(wav).channel(0));
    Files.delete(wav);
    assertEquals(List.of(), playout.gaps(), playout.toString());
    assertEquals(0, playout.lostAtStart());
    // When the talk stops, what is left short of a whole read gives way to silence.
    assertTrue(playout.lostAtEnd() < 1280, playout.toString());
  }

  @Test
  void theBufferingPeriodSetterKeepsItsBounds() {
    assertEquals(28, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(99));
    assertEquals(28, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(-100));
    assertEquals(0, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(100));
    assertEquals(0, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(32768));
    assertEquals(28, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(32769));
    assertEquals(28, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(40000));
    Trace.assertNoCalls();
  }

  @Test
  void releaseForgetsTheVoiceAndAlwaysReleasesTheSound() {
    long sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 16000);
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_RAWPlaySound_Release(sound));
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, new short[8], 8));
    assertEquals(30, quillonJNI.FMOD_RAWPlaySound_Release(sound));  // no longer a sound
    assertEquals(30, quillonJNI.FMOD_RAWPlaySound_Release(0x1234));  // never registered
    String handle = Addresses.hex(sound);
    Trace.assertLines("FMOD_Sound_Release(" + handle + ")", "FMOD_Sound_Release(" + handle + ")",
        "FMOD_Sound_Release(0x1234)");
  }

  @Test
  void aNewSystemForgetsEveryVoiceButLeavesTheirSounds() {
    long first = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 16000);
    long second = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 16000);
    assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(first, new short[8], 8));
    assertEquals(0, quillonJNI.FMOD_System_Create());
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(first, new short[8], 8));
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(second, new short[8], 8));
    assertTrue(Trace.lines().stream().noneMatch(line -> line.startsWith("FMOD_Sound_Release")));
    assertNotEquals("", Sim.describeSound(first));
    // Its voice gone, the sound is still released through the native.
    assertEquals(0, quillonJNI.FMOD_RAWPlaySound_Release(first));
  }
}
