package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.BitSet;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.Test;

/** ERLE over windows, as the demo reports and draws it. */
class ErleTest {
  static final int RATE = 1000;

  /** Noise at about -20 dBFS, from `seed`. */
  static short[] noise(int length, int seed) {
    Random random = new Random(seed);
    short[] x = new short[length];
    for (int i = 0; i < length; i++) x[i] = (short) Math.round(random.nextGaussian() * 3277);
    return x;
  }

  /** x scaled by `gain`, shifted later by `lag` samples. */
  static short[] delayed(short[] x, double gain, int lag) {
    short[] out = new short[x.length + lag];
    for (int i = 0; i < x.length; i++) out[i + lag] = (short) Math.round(x[i] * gain);
    return out;
  }

  @Test
  void anUnchangedSignalIsZeroDecibelsAndATenthIsTwentyWhereverTheLagPutsIt() {
    short[] mic = noise(4 * RATE, 1);
    for (Erle.Window w : Erle.windows(mic, delayed(mic, 1, 7), null, RATE, 7, 0, 4, 0.5)) {
      assertEquals(0, w.erleDb(), 1e-9);
    }
    List<Erle.Window> tenth = Erle.windows(mic, delayed(mic, 0.1, 7), null, RATE, 7, 0, 4, 0.5);
    assertEquals(8, tenth.size());
    for (Erle.Window w : tenth) assertEquals(20, w.erleDb(), 0.01);
    assertEquals(20, Erle.over(tenth, 0, 4), 0.01);
  }

  @Test
  void theOutputIsReadWithThePathsLag() {
    // Bursts in every other window; the output trails them by half a window.
    short[] mic = noise(4 * RATE, 5);
    for (int i = 0; i < mic.length; i++) if ((i / 500) % 2 == 1) mic[i] = 0;
    short[] out = delayed(mic, 0.1, 250);
    for (Erle.Window w : Erle.windows(mic, out, null, RATE, 250, 0, 4, 0.5)) {
      if (w.measured()) assertEquals(20, w.erleDb(), 0.01);
    }
    // Read without its lag, half of each burst's output falls in the next window.
    for (Erle.Window w : Erle.windows(mic, out, null, RATE, 0, 0, 4, 0.5)) {
      if (w.measured()) assertEquals(23, w.erleDb(), 0.3);
    }
  }

  @Test
  void quietWindowsAndWindowsTheOutputDoesNotCoverAreLeftOut() {
    short[] mic = noise(3 * RATE, 2);
    for (int i = RATE; i < 2 * RATE; i++) mic[i] = (short) (mic[i] / 100);  // about -60 dBFS
    short[] out = delayed(mic, 0.01, 0);
    BitSet covered = new BitSet();
    covered.set(0, 2 * RATE + 600);  // the last window is delivered only in part
    List<Erle.Window> windows = Erle.windows(mic, out, covered, RATE, 0, 0, 3, 0.5);
    boolean[] measured = new boolean[windows.size()];
    for (int i = 0; i < windows.size(); i++) measured[i] = windows.get(i).measured();
    assertEquals(6, windows.size());
    assertTrue(measured[0] && measured[1] && measured[4]);
    assertFalse(measured[2] || measured[3], "below the microphone floor");
    assertFalse(measured[5], "output missing");
    assertTrue(Double.isNaN(windows.get(2).erleDb()));
    assertTrue(Double.isNaN(Erle.over(windows, 1, 2)), "nothing measured there");
  }

  @Test
  void theFigureOverSeveralWindowsWeighsThemByEnergyNotByCount() {
    short[] mic = noise(2 * RATE, 3);
    short[] out = new short[mic.length];
    for (int i = 0; i < RATE; i++) out[i] = (short) Math.round(mic[i] * 0.1);  // 20 dB
    for (int i = RATE; i < 2 * RATE; i++) out[i] = (short) Math.round(mic[i] * 0.01);  // 40 dB
    List<Erle.Window> windows = Erle.windows(mic, out, null, RATE, 0, 0, 2, 1.0);
    double expected = 10 * Math.log10((windows.get(0).micEnergy() + windows.get(1).micEnergy())
        / (windows.get(0).outEnergy() + windows.get(1).outEnergy()));
    assertEquals(expected, Erle.over(windows, 0, 2), 1e-9);
    assertEquals(23.0, Erle.over(windows, 0, 2), 0.3);  // not the mean of 20 and 40
  }

  @Test
  void windowsStopWhereEitherSignalEnds() {
    short[] mic = noise(RATE + 300, 4);
    List<Erle.Window> windows = Erle.windows(mic, mic, null, RATE, 0, 0, 10, 0.5);
    assertEquals(2, windows.size());
    assertEquals(0.5, windows.get(1).fromS(), 1e-9);
    assertEquals(1, Erle.windows(mic, mic, null, RATE, 400, 0, 10, 0.5).size());
  }
}
