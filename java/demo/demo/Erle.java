package demo;

import java.util.ArrayList;
import java.util.BitSet;
import java.util.List;

/**
 * Echo return loss enhancement: how much quieter the echo is after the capture path than at
 * the microphone, 10 log10(Σ mic² / Σ out²), over windows where only the far end talks.
 * Windows whose microphone signal is below a floor hold too little echo to measure and are
 * left out, as are windows the captured output does not cover.
 */
final class Erle {
  /** Below this the microphone hears little more than its own noise. */
  static final double MIC_FLOOR_DBFS = -45.0;

  /** One window: where it lies, what the microphone heard there, and both energies. */
  record Window(double fromS, double toS, double micDbfs, double micEnergy, double outEnergy) {
    boolean measured() {
      return micDbfs >= MIC_FLOOR_DBFS && outEnergy >= 0;
    }

    double erleDb() {
      return measured() ? Levels.db(micEnergy) - Levels.db(outEnergy) : Double.NaN;
    }
  }

  private Erle() {}

  /**
   * Windows of {@code windowS} seconds over [fromS, toS) of the microphone's timeline. The
   * output sample {@code i + lag} answers the microphone sample {@code i}; {@code covered}
   * tells which output samples the capture delivered (null: all of them).
   */
  static List<Window> windows(short[] mic, short[] out, BitSet covered, int rate,
      int lag, double fromS, double toS, double windowS) {
    List<Window> windows = new ArrayList<>();
    int size = (int) Math.round(windowS * rate);
    for (int at = (int) Math.round(fromS * rate); at + size <= Math.round(toS * rate)
        && at + size <= mic.length && at + lag + size <= out.length; at += size) {
      double outEnergy = whole(covered, at + lag, at + lag + size)
          ? Levels.energy(out, at + lag, at + lag + size)
          : -1;
      windows.add(new Window((double) at / rate, (double) (at + size) / rate,
          Levels.rmsDbfs(mic, at, at + size), Levels.energy(mic, at, at + size), outEnergy));
    }
    return windows;
  }

  private static boolean whole(BitSet covered, int from, int to) {
    return covered == null || covered.nextClearBit(from) >= to;
  }

  /** ERLE over all the measured windows of [fromS, toS) together, energy-weighted; NaN if none. */
  static double over(List<Window> windows, double fromS, double toS) {
    double mic = 0;
    double out = 0;
    int counted = 0;
    for (Window w : windows) {
      if (w.measured() && w.fromS() >= fromS && w.toS() <= toS) {
        mic += w.micEnergy();
        out += w.outEnergy();
        counted++;
      }
    }
    return counted == 0 ? Double.NaN : Levels.db(mic) - Levels.db(out);
  }
}
