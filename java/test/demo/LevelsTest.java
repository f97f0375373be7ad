package demo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import org.junit.jupiter.api.Test;

/** Levels as the report gives them. */
class LevelsTest {
  static final int RATE = 8000;

  static short[] sine(int length, double amplitude) {
    short[] x = new short[length];
    for (int i = 0; i < length; i++) {
      x[i] = (short) Math.round(amplitude * 32767 * Math.sin(2 * Math.PI * 440 * i / RATE));
    }
    return x;
  }

  @Test
  void fullScaleSquareIsZeroAndAHalfScaleSineIsNineDecibelsBelow() {
    short[] square = new short[RATE];
    for (int i = 0; i < square.length; i++) square[i] = (short) (i % 2 == 0 ? -32768 : 32767);
    assertEquals(0.0, Levels.rmsDbfs(square, 0, square.length), 0.001);
    assertEquals(20 * Math.log10(0.5 / Math.sqrt(2)), Levels.rmsDbfs(sine(RATE, 0.5), 0, RATE),
        0.01);
    assertEquals(Levels.SILENCE_DBFS, Levels.rmsDbfs(new short[100], 0, 100));
    assertEquals(Levels.SILENCE_DBFS, Levels.rmsDbfs(square, 50, 50));
  }

  @Test
  void theActiveLevelLeavesOutThePausesBetweenWords() {
    short[] speech = new short[4 * RATE];
    short[] burst = sine(RATE / 2, 0.1);
    for (int at = 0; at < speech.length; at += RATE) {
      System.arraycopy(burst, 0, speech, at, burst.length);
    }
    double burstLevel = Levels.rmsDbfs(burst, 0, burst.length);
    assertEquals(burstLevel - 3.01, Levels.rmsDbfs(speech, 0, speech.length), 0.05);
    assertEquals(burstLevel, Levels.activeDbfs(speech, RATE, 0, speech.length), 0.05);
    // A pause with faint noise more than 35 dB down is still left out...
    for (int i = RATE / 2; i < RATE; i++) speech[i] = (short) (i % 2 == 0 ? 20 : -20);
    assertEquals(burstLevel, Levels.activeDbfs(speech, RATE, 0, speech.length), 0.05);
    // ...and ranges beyond the signal are cut to it.
    assertEquals(burstLevel, Levels.activeDbfs(speech, RATE, -RATE, 10 * RATE), 0.05);
  }

  @Test
  void scalingRoundsAndHoldsTheSixteenBitRange() {
    short[] x = {100, -100, 20000, -20000, 3};
    assertArrayEquals(new short[] {200, -200, 32767, -32768, 6},
        Levels.scaled(x, 20 * Math.log10(2)));
    assertArrayEquals(new short[] {10, -10, 2000, -2000, 0}, Levels.scaled(x, -20));
  }
}
