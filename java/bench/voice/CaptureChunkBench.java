package voice;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Random;

/**
 * Cost of the capture path as Java sees it: one FMOD_Sound_GetData step with echo cancellation
 * for a 10 ms chunk (48000 Hz device and output, an echo in the room), and the creation of the
 * record sound with its chain. The simulated FMOD's own work (time, mixing, the room) runs
 * between the timed calls; its trace is off.
 */
public final class CaptureChunkBench {
  static final int CREATIONS = 7;

  static final class Holder {
    public long value;
  }

  public static void main(String[] args) throws IOException {
    quillonJNI.setLogListener(line -> {});
    Sim.reset();
    Sim.setTracing(false);
    check(quillonJNI.FMOD_System_Create() == 0 && quillonJNI.FMOD_System_Init(64, 0, 0) == 0, "system");
    Sim.setRoom(50, -6, null, -65);
    Sim.playWav(noiseBursts(), true);

    // The creation's cost is the median of several, each after the release of the one before.
    double[] creations = new double[CREATIONS];
    long sound = 0;
    for (int i = 0; i < CREATIONS; i++) {
      if (sound != 0) check(quillonJNI.FMOD_RecordSound_Release(sound) == 0, "release");
      long created = System.nanoTime();
      sound = quillonJNI.FMOD_System_CreateRecordSound(0, 0x40A, 2, 48000);
      creations[i] = (System.nanoTime() - created) / 1e6;
      check(sound != 0, "record sound");
    }
    Arrays.sort(creations);
    double createMs = creations[CREATIONS / 2];
    check(quillonJNI.FMOD_System_RecordStart(0, sound, true) == 0, "recording");

    byte[] data = new byte[4096];
    Holder length = new Holder(), voice = new Holder(), level = new Holder();
    int warmUp = 500, measured = 6000;
    long[] costs = new long[measured];
    for (int step = 0; step < warmUp + measured; step++) {
      Sim.advance(10);
      long start = System.nanoTime();
      int result = quillonJNI.FMOD_Sound_GetData(sound, data, length, voice, level);
      long cost = System.nanoTime() - start;
      check(result == 0 && length.value == 960, "a 10 ms step each 10 ms");
      if (step >= warmUp) costs[step - warmUp] = cost;
    }
    Arrays.sort(costs);
    double mean = Arrays.stream(costs).average().orElse(0) / 1000.0;
    figure("capture_chunk_us", costs[measured / 2] / 1000.0, "us");
    figure("capture_chunk_mean_us", mean, "us");
    figure("capture_chunk_p99_us", costs[measured * 99 / 100] / 1000.0, "us");
    figure("capture_chunk_cpu_percent", mean / 10000.0 * 100.0, "percent");
    figure("create_record_sound_ms", createMs, "ms");  // median of CREATIONS
  }

  static void figure(String name, double value, String unit) {
    System.out.printf("figure %s %.2f %s%n", name, value, unit);
  }

  static void check(boolean ok, String what) {
    if (!ok) throw new IllegalStateException(what + " failed");
  }

  /** Noise bursts at 32000 Hz, 200 ms on and 100 ms off, about -20 dBFS. */
  static String noiseBursts() throws IOException {
    Random random = new Random(1);
    int count = 32000 * 3;
    ByteBuffer wav = ByteBuffer.allocate(44 + count * 2).order(ByteOrder.LITTLE_ENDIAN);
    wav.put("RIFF".getBytes()).putInt(36 + count * 2).put("WAVEfmt ".getBytes()).putInt(16);
    wav.putShort((short) 1).putShort((short) 1).putInt(32000).putInt(64000).putShort((short) 2);
    wav.putShort((short) 16).put("data".getBytes()).putInt(count * 2);
    for (int i = 0; i < count; i++) {
      wav.putShort((short) ((i / 6400) % 3 == 2 ? 0 : Math.round(random.nextGaussian() * 3000)));
    }
    // Next to the benchmark's other output in the build folder.
    Path file = Files.createDirectories(Path.of("bench-audio")).resolve("capture-far.wav");
    Files.write(file, wav.array());
    return file.toString();
  }
}
