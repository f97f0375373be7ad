package demo;

import audio.PushedVoice;
import java.util.Arrays;

/**
 * What the far talker's raw-play voice did with the network's jitter, read from what the
 * speakers played. Every pushed sample has a faint floor, so a sample of exactly 0 at the
 * speakers is silence the jitter buffer inserted; runs of pushed samples are found in order,
 * and what lies between two runs is an underrun (silence), dropped audio (skipped samples), or
 * both.
 */
final class Playout {
  /** Samples that must match where a run of pushed samples is looked for. */
  private static final int WINDOW = 16;

  /**
   * The playout's figures. Latencies run from a packet's arrival to the speakers playing its
   * first sample, one per packet heard, sorted.
   */
  record Result(double[] latencyMs, int underruns, long lostSamples, long silenceSamples,
      long heardSamples, long unknownSamples, double spanSeconds, int rate) {
    double latencyPercentileMs(double fraction) {
      if (latencyMs.length == 0) return Double.NaN;
      int index = (int) Math.ceil(fraction * latencyMs.length) - 1;
      return latencyMs[Math.max(0, Math.min(latencyMs.length - 1, index))];
    }

    double perMinute(double count) {
      return spanSeconds > 0 ? count * 60.0 / spanSeconds : 0;
    }

    double msOf(long samples) {
      return samples * 1000.0 / rate;
    }
  }

  private Playout() {}

  /**
   * Reads {@code heard} (the front left speaker, its sample 0 played at {@code heardStartMs})
   * against {@code sent}, pushed in packets of {@code packetSamples} that arrived at {@code
   * arrivalMs}; both at {@code rate}.
   */
  static Result analyse(short[] sent, long[] arrivalMs, int packetSamples, short[] heard,
      double heardStartMs, int rate) {
    int[] expected = new int[sent.length];
    for (int i = 0; i < sent.length; i++) expected[i] = PushedVoice.heardValue(sent[i]);
    double[] latency = new double[arrivalMs.length];
    Arrays.fill(latency, Double.NaN);
    int searchLimit = 2 * rate;  // the voice's ring holds about a second of audio at most
    int next = 0;
    boolean started = false;
    long pendingSilence = 0;
    int underruns = 0;
    long lost = 0, silence = 0, heardCount = 0, unknown = 0;
    int firstHeard = -1, lastHeard = -1;

    for (int at = 0; at < heard.length; ) {
      if (heard[at] == 0) {
        int end = at;
        while (end < heard.length && heard[end] == 0) end++;
        if (started) pendingSilence += end - at;
        at = end;
        continue;
      }
      int from = find(expected, next, Math.min(expected.length, next + searchLimit), heard, at);
      if (from < 0) {
        unknown++;
        at++;
        continue;
      }
      if (started && (pendingSilence > 0 || from != next)) {
        if (pendingSilence > 0) underruns++;
        silence += pendingSilence;
        lost += from - next;
      }
      if (!started) firstHeard = at;
      started = true;
      pendingSilence = 0;
      next = from;
      while (at < heard.length && next < expected.length && PushedVoice.matches(heard[at], expected[next])) {
        int packet = next / packetSamples;
        if (packet < latency.length && Double.isNaN(latency[packet])) {
          double playedMs = heardStartMs + at * 1000.0 / rate;
          double offsetMs = (next - packet * packetSamples) * 1000.0 / rate;
          latency[packet] = playedMs - offsetMs - arrivalMs[packet];
        }
        heardCount++;
        lastHeard = at;
        at++;
        next++;
      }
    }
    double[] latencies = Arrays.stream(latency).filter(v -> !Double.isNaN(v)).sorted().toArray();
    double span = firstHeard < 0 ? 0 : (lastHeard + 1 - firstHeard) / (double) rate;
    return new Result(latencies, underruns, lost, silence, heardCount, unknown, span, rate);
  }

  /**
   * The first j in [from, to) where expected[j...] matches heard[at...] for a whole window. A
   * shorter stretch could match by chance, so the last samples heard never start a run.
   */
  private static int find(int[] expected, int from, int to, short[] heard, int at) {
    if (heard.length - at < WINDOW) return -1;
    for (int j = from; j < to && j + WINDOW <= expected.length; j++) {
      int i = 0;
      while (i < WINDOW && PushedVoice.matches(heard[at + i], expected[j + i])) i++;
      if (i == WINDOW) return j;
    }
    return -1;
  }
}
