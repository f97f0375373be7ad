package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Random;
import org.junit.jupiter.api.Test;

/** The far talker's network: jitter, stalls, and packets kept in order. */
class NetworkTest {
  @Test
  void withoutStallsEveryPacketIsLateByAtMostTheJitterAndNeverOvertakes() {
    Network network = new Network(30, 0, 150, 300);
    long[] arrivals = network.arrivals(5000, new Random(1));
    long latest = 0;
    for (int n = 0; n < arrivals.length; n++) {
      long late = arrivals[n] - 20L * n;
      assertTrue(late >= 0 && late <= 30, "packet " + n + " late by " + late);
      if (n > 0) assertTrue(arrivals[n] >= arrivals[n - 1], "packet " + n + " overtook");
      latest = Math.max(latest, late);
    }
    assertTrue(latest >= 25, "the jitter reaches its range: " + latest);
    assertEquals(0, network.stalls(arrivals));
  }

  @Test
  void aStallHoldsEveryPacketSentDuringItUntilItClears() {
    Network network = new Network(0, 0.01, 150, 300);
    long[] arrivals = network.arrivals(20_000, new Random(2));
    int stalls = 0;
    for (int n = 1; n < arrivals.length; n++) {
      if (arrivals[n] - 20L * n >= 150) {  // the first packet of a stall
        stalls++;
        long clears = arrivals[n];
        assertTrue(clears - 20L * n <= 300);
        int k = n;
        while (k < arrivals.length && 20L * k < clears) assertEquals(clears, arrivals[k++]);
        n = k - 1;
      }
    }
    assertTrue(stalls > 100, "about one in a hundred packets starts a stall: " + stalls);
    assertEquals(stalls, network.stalls(arrivals));
  }

  @Test
  void theSameSeedGivesTheSameNetwork() {
    long[] first = Network.HOME.arrivals(1000, new Random(3));
    long[] second = Network.HOME.arrivals(1000, new Random(3));
    assertEquals(java.util.Arrays.toString(first), java.util.Arrays.toString(second));
  }
}
