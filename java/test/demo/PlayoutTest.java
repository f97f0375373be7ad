package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;

import audio.PushedVoice;
import java.util.Random;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

/** The far talker's playout read back from the speakers: latency, underruns, dropped audio. */
class PlayoutTest {
  static final int RATE = 1000;  // one sample a millisecond keeps the arithmetic readable
  static final int PACKET = 20;
  static final int SENT = 1000;

  final short[] sent = sent();
  final long[] arrivals = IntStream.range(0, SENT / PACKET).mapToLong(p -> 20L * p + 5).toArray();

  static short[] sent() {
    Random random = new Random(9);
    short[] speech = new short[SENT];
    for (int i = 0; i < SENT; i++) speech[i] = (short) (random.nextGaussian() * 2000);
    return PushedVoice.withFloor(speech, Talkers.FLOOR, new Random(10));
  }

  /** What the speakers play: runs of the sent samples, or silence for a negative start. */
  static short[] heard(short[] sent, int[][] runs) {
    int length = 0;
    for (int[] run : runs) length += run[1];
    short[] heard = new short[length];
    int at = 0;
    for (int[] run : runs) {
      for (int i = 0; i < run[1]; i++, at++) {
        heard[at] = run[0] < 0 ? 0 : (short) PushedVoice.heardValue(sent[run[0] + i]);
      }
    }
    return heard;
  }

  Playout.Result analyse(int[][] runs) {
    return Playout.analyse(sent, arrivals, PACKET, heard(sent, runs), 0, RATE);
  }

  @Test
  void aSteadyPlayoutHasOneLatencyAndNoUnderrunTheSilenceBeforeItDoesNotCount() {
    Playout.Result r = analyse(new int[][] {{-1, 100}, {0, SENT}, {-1, 50}});
    assertEquals(0, r.underruns());
    assertEquals(0, r.lostSamples());
    assertEquals(0, r.silenceSamples());
    assertEquals(SENT, r.heardSamples());
    assertEquals(SENT / PACKET, r.latencyMs().length);
    // Packet p arrives at 20p + 5 ms and starts playing at 100 + 20p ms.
    assertEquals(95, r.latencyPercentileMs(0.5), 1e-9);
    assertEquals(95, r.latencyPercentileMs(0.95), 1e-9);
    assertEquals(1.0, r.spanSeconds(), 1e-9);
  }

  @Test
  void silenceBetweenRunsIsAnUnderrunAndSkippedSamplesAreLost() {
    Playout.Result r = analyse(new int[][] {{0, 300}, {-1, 150}, {340, SENT - 340}});
    assertEquals(1, r.underruns());
    assertEquals(150, r.silenceSamples());
    assertEquals(40, r.lostSamples());
    assertEquals(SENT - 40, r.heardSamples());
    assertEquals(SENT / PACKET - 2, r.latencyMs().length, "packets 15 and 16 were never heard");
    // Before the gap every packet waits 0 - 5 ms; after it, 150 ms of silence minus 40 ms
    // skipped later.
    assertEquals(-5, r.latencyMs()[0], 1e-9);
    assertEquals(105, r.latencyPercentileMs(0.95), 1e-9);
    assertEquals(60.0, r.perMinute(r.underruns()) * r.spanSeconds(), 1e-9);
  }

  @Test
  void aCutWithoutSilenceDropsAudioButIsNoUnderrun() {
    Playout.Result r = analyse(new int[][] {{0, 300}, {500, SENT - 500}});
    assertEquals(0, r.underruns());
    assertEquals(200, r.lostSamples());
    assertEquals(0, r.silenceSamples());
  }

  @Test
  void samplesThatWereNeverSentAreCountedAndTheRunGoesOnAfterThem() {
    short[] heard = heard(sent, new int[][] {{0, 400}, {400, SENT - 400}});
    for (int i = 400; i < 405; i++) heard[i] = 30000;  // nothing sent is that loud after panning
    Playout.Result r = Playout.analyse(sent, arrivals, PACKET, heard, 0, RATE);
    assertEquals(5, r.unknownSamples());
    assertEquals(0, r.underruns());
    assertEquals(5, r.lostSamples(), "the five samples they replaced");
  }

  @Test
  void theMixersRoundingIsToleratedAndAnotherSignalIsNotTakenForTheVoice() {
    short[] heard = heard(sent, new int[][] {{0, SENT}});
    for (int i = 0; i < heard.length; i += 3) heard[i] += 1;
    assertEquals(SENT, Playout.analyse(sent, arrivals, PACKET, heard, 0, RATE).heardSamples());

    short[] other = PushedVoice.withFloor(new short[SENT], Talkers.FLOOR, new Random(11));
    for (int i = 0; i < SENT; i++) other[i] = (short) PushedVoice.heardValue(other[i]);
    Playout.Result r = Playout.analyse(sent, arrivals, PACKET, other, 0, RATE);
    assertEquals(0, r.heardSamples());
    assertEquals(SENT, r.unknownSamples());
  }
}
