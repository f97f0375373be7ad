package demo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import org.junit.jupiter.api.Test;

/** Captured chunks on the microphone's timeline, and the shares worked out from them. */
class CapturedVoiceTest {
  static final int RATE = 1000;

  static short[] chunk(int value) {
    short[] samples = new short[10];
    Arrays.fill(samples, (short) value);
    return samples;
  }

  @Test
  void chunksLandWhereTheirMicrophoneSamplesWereAndAJumpLeavesAHole() {
    CapturedVoice voice = new CapturedVoice(RATE);
    voice.add(0, chunk(1), 1, 0);
    voice.add(10, chunk(2), 1, 0);
    voice.add(40, chunk(3), 0, 0);  // the reader jumped over 20 samples
    short[] samples = voice.samples();
    assertEquals(50, samples.length);
    assertEquals(2, samples[15]);
    assertEquals(0, samples[25]);
    assertEquals(3, samples[49]);
    assertEquals(20, voice.covered().nextClearBit(0));
    assertEquals(40, voice.covered().nextSetBit(20));
    assertEquals(3, voice.chunks());
  }

  @Test
  void theVoiceShareCountsOnlyDecidedChunksOfItsStretch() {
    CapturedVoice voice = new CapturedVoice(RATE);
    int[] decisions = {1, 1, 0, -1, 0, 1, -1, -1};
    for (int c = 0; c < decisions.length; c++) voice.add(10 * c, chunk(0), decisions[c], c);
    assertEquals(3.0 / 5, voice.voiceShare(0, 1), 1e-9);
    assertEquals(2.0 / 3, voice.voiceShare(0, 0.03), 1e-9, "chunks starting before 30 ms");
    assertEquals(1.0 / 2, voice.voiceShare(0.04, 0.08), 1e-9);
    assertTrue(Double.isNaN(voice.voiceShare(0.06, 0.08)), "no decision there");
    assertArrayEquals(new int[] {2, 3, 4}, voice.levels(0.02, 0.05));
  }

  @Test
  void manyChunksKeepTheirOrder() {
    CapturedVoice voice = new CapturedVoice(RATE);
    for (int c = 0; c < 1000; c++) voice.add(10 * c, chunk(c % 100), c % 2, c % 11);
    assertEquals(10_000, voice.samples().length);
    assertEquals(57, voice.samples()[5575]);
    assertEquals(0.5, voice.voiceShare(0, 10), 1e-9);
    assertEquals(1000, voice.levels(0, 10).length);
    assertEquals(557 % 11, voice.levels(5.57, 5.58)[0]);
  }
}
