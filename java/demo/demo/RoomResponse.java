package demo;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;

/**
 * The room between the speakers and the microphone: the direct path, then 40 ms of
 * reflections dying away as a small furnished room's do (120 ms to fall by 60 dB), scaled to
 * unit energy so that the echo's level is the room's gain alone.
 */
final class RoomResponse {
  static final double TAIL_SECONDS = 0.040;
  static final double RT60_SECONDS = 0.120;

  private RoomResponse() {}

  static float[] coefficients(int rate, Random random) {
    float[] h = new float[(int) Math.round(TAIL_SECONDS * rate)];
    h[0] = 1;
    for (int i = 1; i < h.length; i++) {
      // 60 dB is a factor of 1000 in amplitude: ln(1000) = 6.9.
      h[i] = (float) (0.3 * random.nextGaussian() * Math.exp(-6.9 * i / (RT60_SECONDS * rate)));
    }
    double energy = 0;
    for (float v : h) energy += (double) v * v;
    double scale = 1 / Math.sqrt(energy);
    for (int i = 0; i < h.length; i++) h[i] = (float) (h[i] * scale);
    return h;
  }

  /** The response at {@code rate} as the simulated room reads it: one float per line. */
  static Path write(Path file, int rate) throws IOException {
    List<String> lines = new ArrayList<>();
    for (float v : coefficients(rate, new Random(7))) lines.add(Float.toString(v));
    return Files.write(file, lines);
  }
}
