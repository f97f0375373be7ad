package demo;

/** Signal levels of 16-bit samples, in dB relative to full scale (a full-scale square wave). */
final class Levels {
  static final double FULL_SCALE = 32768.0;
  /** What a level of no energy at all reads as, so that sums and logs stay finite. */
  static final double SILENCE_DBFS = -150.0;

  private Levels() {}

  /** Sum of squares of x[from, to) on the ±1 scale. */
  static double energy(short[] x, int from, int to) {
    double sum = 0;
    for (int i = Math.max(0, from); i < Math.min(to, x.length); i++) sum += (double) x[i] * x[i];
    return sum / (FULL_SCALE * FULL_SCALE);
  }

  static double db(double ratio) {
    return ratio > 0 ? Math.max(SILENCE_DBFS, 10 * Math.log10(ratio)) : SILENCE_DBFS;
  }

  /** RMS level of x[from, to), dBFS. */
  static double rmsDbfs(short[] x, int from, int to) {
    int count = Math.min(to, x.length) - Math.max(0, from);
    return count <= 0 ? SILENCE_DBFS : db(energy(x, from, to) / count);
  }

  /**
   * The active-speech level of x[from, to): the RMS over the 10 ms frames within 35 dB of the
   * loudest frame, so that pauses between words do not pull a talker's level down.
   */
  static double activeDbfs(short[] x, int rate, int from, int to) {
    int frame = rate / 100;
    from = Math.max(0, from);
    to = Math.min(to, x.length);
    int frames = (to - from) / frame;
    if (frames <= 0) return SILENCE_DBFS;
    double[] levels = new double[frames];
    double loudest = SILENCE_DBFS;
    for (int f = 0; f < frames; f++) {
      levels[f] = rmsDbfs(x, from + f * frame, from + (f + 1) * frame);
      loudest = Math.max(loudest, levels[f]);
    }
    double sum = 0;
    int counted = 0;
    for (double level : levels) {
      if (level > loudest - 35.0) {
        sum += Math.pow(10, level / 10);
        counted++;
      }
    }
    return db(sum / counted);
  }

  /** x scaled by gainDb, rounded and held within the 16-bit range. */
  static short[] scaled(short[] x, double gainDb) {
    double gain = Math.pow(10, gainDb / 20);
    short[] out = new short[x.length];
    for (int i = 0; i < x.length; i++) {
      out[i] = (short) Math.max(-32768, Math.min(32767, Math.round(x[i] * gain)));
    }
    return out;
  }
}
