package playback;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import audio.Wav;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.LogLines;

/**
 * Speech pushed in 20 ms pieces whose arrival jitters, played through the simulated mixer and
 * compared with what went in: every sample heard was pushed, in order, once; what is lost is
 * only what the jitter rule drops, and silence is heard only where the rule inserts it.
 */
class RawPlayJitterTest {
  static final long STREAM_MODE = 0x480 | 0x2 | 0x8;
  static final int PIECE = 640;  // 20 ms at 32000 Hz
  static final int READ = 2560;  // bytes per read: the 40 ms decode buffer at 32000 Hz
  LogLines log;
  Path wav;

  @BeforeEach
  void setUp() throws Exception {
    Sim.reset();
    log = new LogLines();  // keeps the library's lines out of the test output
    assertEquals(0, quillonJNI.FMOD_System_Create());
    assertEquals(0, quillonJNI.FMOD_System_Init(32, 0, 0));
    Sim.advance(100);
    wav = Files.createTempFile("jitter", ".wav");
  }

  @AfterEach
  void tearDown() throws Exception {
    Sim.setRealtime(false, 1);
    Sim.recordSpeakers(null);
    Files.deleteIfExists(wav);
    log.close();
  }

  /** A voice at the mixer's rate, playing, with the speakers recorded. */
  long playingVoice(int period) {
    assertEquals(0, quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(period));
    long sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, Speech.RATE);
    assertNotEquals(0, Sim.playSound(sound));
    Sim.recordSpeakers(wav.toString());
    return sound;
  }

  /** Pushes piece n (two calls of 320 samples, the most one call takes). */
  static void push(long sound, short[] sent, int n) {
    for (int from = n * PIECE; from < Math.min(sent.length, (n + 1) * PIECE); from += 320) {
      int count = Math.min(320, sent.length - from);
      short[] samples = Arrays.copyOfRange(sent, from, from + 320);
      assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(sound, samples, count));
    }
  }

  /** Plays the pieces in simulated time, piece n arriving at arrivals[n] ms. */
  PlayedRuns playInSimulatedTime(long sound, short[] sent, long[] arrivals) throws Exception {
    int next = 0;
    for (long ms = 0; next < arrivals.length; ms++) {
      while (next < arrivals.length && arrivals[next] <= ms) push(sound, sent, next++);
      Sim.advance(1);
    }
    Sim.advance(600);
    Sim.recordSpeakers(null);
    return PlayedRuns.of(sent, Wav.read(wav).channel(0));
  }

  static int pieces(short[] sent) {
    return (sent.length + PIECE - 1) / PIECE;
  }

  /** Arrival times, in order: a piece never overtakes the one sent before it. */
  static long[] inOrder(long[] arrivals) {
    for (int n = 1; n < arrivals.length; n++) arrivals[n] = Math.max(arrivals[n], arrivals[n - 1]);
    return arrivals;
  }

  /** An underrun's mark: less than one read lost before it, a read and a period of silence. */
  static void assertUnderrun(PlayedRuns.Gap gap, int period, PlayedRuns playout) {
    assertTrue(gap.lost() < READ / 2, "lost " + gap.lost() + "\n" + playout);
    assertTrue(gap.silence() >= (READ + period) / 2, "silence " + gap.silence() + "\n" + playout);
  }

  @Test
  void uniformJitterWithinThePeriodLosesNothingOnceTheBufferHasFilled() throws Exception {
    final int period = 9600;  // 150 ms: more than the 60 ms of jitter and a read's irregularity
    long sound = playingVoice(period);
    short[] sent = Speech.samples();
    Random random = new Random(3);
    long[] arrivals = new long[pieces(sent)];
    for (int n = 0; n < arrivals.length; n++) arrivals[n] = 20L * n + random.nextInt(61);
    PlayedRuns playout = playInSimulatedTime(sound, sent, inOrder(arrivals));

    // At most one underrun, while the first pieces arrive on top of too little silence; after
    // it the period covers the jitter, so nothing else is lost and no silence interrupts.
    List<PlayedRuns.Gap> gaps = playout.gaps();
    assertTrue(gaps.size() <= 1, playout.toString());
    for (PlayedRuns.Gap gap : gaps) assertUnderrun(gap, period, playout);
    assertTrue(playout.lostAtStart() < READ / 2, playout.toString());
    assertTrue(playout.lostAtEnd() < READ / 2, playout.toString());
    assertTrue(playout.heardSamples() > sent.length - 2 * READ, playout.toString());
  }

  @Test
  void aStallUnderrunsAndTheBurstAfterItIsCutBackToThePeriod() throws Exception {
    final int period = 6400;  // 100 ms
    long sound = playingVoice(period);
    short[] sent = Speech.samples();
    // On time, except the pieces of 2.0 s to 2.3 s: held back, they all arrive at 2.3 s.
    long[] arrivals = new long[pieces(sent)];
    for (int n = 0; n < arrivals.length; n++) arrivals[n] = 20L * n;
    for (int n = 100; n < 115; n++) arrivals[n] = 2300;
    PlayedRuns playout = playInSimulatedTime(sound, sent, arrivals);

    final int stallStart = 100 * PIECE;
    final int burstEnd = 115 * PIECE;
    List<PlayedRuns.Gap> stall = new ArrayList<>();
    for (PlayedRuns.Gap gap : playout.gaps()) {
      if (gap.sentEnd() <= stallStart && gap.sentNext() > stallStart) {
        stall.add(gap);
      } else {
        assertUnderrun(gap, period, playout);  // the start's, while the buffer first fills
      }
    }
    assertTrue(playout.gaps().size() <= 2, playout.toString());
    assertEquals(1, stall.size(), playout.toString());
    PlayedRuns.Gap gap = stall.get(0);
    // The stall: what was queued short of a read goes, then silence until the burst...
    assertTrue(stallStart - gap.sentEnd() < READ / 2, playout.toString());
    assertTrue(gap.silence() >= (READ + period) / 2, playout.toString());
    // ...which, far more than twice the period, is cut to its newest period's worth (16-bit
    // samples: half as many as the period's bytes).
    assertTrue(gap.sentNext() >= burstEnd - period / 2, playout.toString());
    assertTrue(gap.sentNext() < burstEnd, playout.toString());
    assertTrue(playout.lostAtStart() < READ / 2, playout.toString());
    assertTrue(playout.lostAtEnd() < READ / 2, playout.toString());
  }

  @Test
  void inRealTimeTheSpeechComesThroughInOrder() throws Exception {
    long sound = playingVoice(16000);  // 250 ms: room for a busy machine's scheduling
    short[] sent = Arrays.copyOf(Speech.samples(), 3 * Speech.RATE);
    Random random = new Random(5);
    Sim.setRealtime(true, 1.0);
    long start = System.nanoTime();
    for (int n = 0; n < pieces(sent); n++) {
      long due = start + (20L * n + random.nextInt(31)) * 1_000_000L;
      long wait = due - System.nanoTime();
      if (wait > 0) Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
      push(sound, sent, n);
    }
    Thread.sleep(800);
    Sim.setRealtime(false, 1);
    Sim.recordSpeakers(null);

    PlayedRuns playout = PlayedRuns.of(sent, Wav.read(wav).channel(0));
    assertTrue(playout.heardSamples() > sent.length / 2, playout.toString());
  }
}
