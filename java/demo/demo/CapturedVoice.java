package demo;

import java.util.Arrays;
import java.util.BitSet;

/**
 * What the capture path delivered, laid on the microphone's timeline: each 10 ms chunk's
 * samples where its microphone samples were, with the chunk's voice-activity decision and
 * level meter. Output sample i answers microphone sample i minus the path's own lag.
 */
final class CapturedVoice {
  final int rate;
  private short[] samples = new short[0];
  private final BitSet covered = new BitSet();
  private int[] chunkStarts = new int[0];
  private int[] voiceActivity = new int[0];
  private int[] levels = new int[0];
  private int chunks;

  CapturedVoice(int rate) {
    this.rate = rate;
  }

  /** One chunk, read from the microphone's samples from {@code micStart} on. */
  void add(int micStart, short[] chunk, int activity, int level) {
    int end = micStart + chunk.length;
    if (end > samples.length) samples = Arrays.copyOf(samples, Math.max(end, samples.length * 2));
    System.arraycopy(chunk, 0, samples, micStart, chunk.length);
    covered.set(micStart, end);
    if (chunks == chunkStarts.length) {
      int capacity = Math.max(256, chunks * 2);
      chunkStarts = Arrays.copyOf(chunkStarts, capacity);
      voiceActivity = Arrays.copyOf(voiceActivity, capacity);
      levels = Arrays.copyOf(levels, capacity);
    }
    chunkStarts[chunks] = micStart;
    voiceActivity[chunks] = activity;
    levels[chunks] = level;
    chunks++;
  }

  int chunks() {
    return chunks;
  }

  /** The samples on the microphone's timeline, silence where nothing was delivered. */
  short[] samples() {
    return Arrays.copyOf(samples, covered.length());
  }

  BitSet covered() {
    return (BitSet) covered.clone();
  }

  /**
   * Of the chunks starting in [fromS, toS) with a decision (-1 is the detector's error), the
   * share it called voice; NaN when there is none.
   */
  double voiceShare(double fromS, double toS) {
    int decided = 0;
    int voice = 0;
    for (int c = 0; c < chunks; c++) {
      if (inside(c, fromS, toS) && voiceActivity[c] >= 0) {
        decided++;
        if (voiceActivity[c] == 1) voice++;
      }
    }
    return decided == 0 ? Double.NaN : (double) voice / decided;
  }

  /** The level meter's readings (0 to 10) of the chunks starting in [fromS, toS), in order. */
  int[] levels(double fromS, double toS) {
    return java.util.stream.IntStream.range(0, chunks)
        .filter(c -> inside(c, fromS, toS))
        .map(c -> levels[c])
        .toArray();
  }

  private boolean inside(int chunk, double fromS, double toS) {
    double at = (double) chunkStarts[chunk] / rate;
    return at >= fromS && at < toS;
  }
}
