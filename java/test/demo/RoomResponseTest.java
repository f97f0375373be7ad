package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/** The room's impulse response that the simulated room is given. */
class RoomResponseTest {
  static final int RATE = 48000;

  static double energy(float[] h, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; i++) sum += (double) h[i] * h[i];
    return sum;
  }

  @Test
  void theDirectPathLeadsTheEnergyIsOneAndTheTailDiesAwayAtItsReverberationTime() {
    float[] h = RoomResponse.coefficients(RATE, new Random(1));
    assertEquals(RATE * 40 / 1000, h.length);
    assertEquals(1.0, energy(h, 0, h.length), 1e-6);
    for (int i = 1; i < h.length; i++) assertTrue(Math.abs(h[i]) < h[0], "tap " + i);
    // 60 dB in 120 ms is 10 dB in 20 ms: the tail's last 10 ms against its 10 ms from 10 ms.
    int tenMs = RATE / 100;
    double decayDb = 10 * Math.log10(energy(h, tenMs, 2 * tenMs) / energy(h, 3 * tenMs, 4 * tenMs));
    assertEquals(10, decayDb, 2.5);
  }

  @Test
  void itIsWrittenOneFloatALineAndReadsBackTheSame(@TempDir Path folder) throws Exception {
    Path file = RoomResponse.write(folder.resolve("room.txt"), RATE);
    List<String> lines = Files.readAllLines(file);
    float[] h = RoomResponse.coefficients(RATE, new Random(7));
    assertEquals(h.length, lines.size());
    for (int i = 0; i < h.length; i++) assertEquals(h[i], Float.parseFloat(lines.get(i)));
  }
}
