package demo;

import java.util.Random;

/**
 * The far talker's network: packets sent every 20 ms arrive late by a random 0 to {@code
 * jitterMs}, and now and then the link stalls for {@code stallMinMs} to {@code stallMaxMs},
 * after which everything sent meanwhile arrives at once. A packet never overtakes the one sent
 * before it.
 */
record Network(int jitterMs, double stallChance, int stallMinMs, int stallMaxMs) {
  static final int PACKET_MS = 20;

  /** A link of a game's voice chat on a busy home connection. */
  static final Network HOME = new Network(30, 1.0 / 150, 150, 300);

  /** Arrival of each of {@code packets} packets, in ms after the first was sent. */
  long[] arrivals(int packets, Random random) {
    long[] arrivals = new long[packets];
    long clearsAt = 0;
    for (int n = 0; n < packets; n++) {
      long sent = (long) PACKET_MS * n;
      if (sent >= clearsAt && random.nextDouble() < stallChance) {
        clearsAt = sent + stallMinMs + random.nextInt(stallMaxMs - stallMinMs + 1);
      }
      long arrival = Math.max(sent + random.nextInt(jitterMs + 1), clearsAt);
      arrivals[n] = n == 0 ? arrival : Math.max(arrival, arrivals[n - 1]);
    }
    return arrivals;
  }

  /** Stalls in a list of arrivals: packets that came at least {@code stallMinMs} late. */
  int stalls(long[] arrivals) {
    int stalls = 0;
    boolean inStall = false;
    for (int n = 0; n < arrivals.length; n++) {
      boolean late = arrivals[n] - (long) PACKET_MS * n >= stallMinMs;
      if (late && !inStall) stalls++;
      inStall = late;
    }
    return stalls;
  }
}
