package core;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/**
 * The cost of a mechanical native against an empty JNI native with the same arguments, in the
 * same JVM run: FMOD_Channel_SetVolume on a live, playing channel of the simulated FMOD with its
 * trace switched off, against {@link #emptySetVolume}. Prints the median ratio of repeated runs
 * after warm-up.
 */
public final class NativeCallBench {
  static {
    System.loadLibrary("nativecallbench");
  }

  /** Does nothing: the bare cost of crossing JNI with a long and a float. */
  static native int emptySetVolume(long channel, float volume);

  private static final int CALLS = 5_000_000;
  private static final int WARM_UP_ROUNDS = 5;
  private static final int ROUNDS = 21;

  public static void main(String[] args) throws Exception {
    long channel = playingChannel();
    Sim.setTracing(false);
    for (int i = 0; i < WARM_UP_ROUNDS; i++) {
      timeBridge(channel);
      timeEmpty(channel);
    }
    double[] ratios = new double[ROUNDS];
    double[] bridge = new double[ROUNDS];
    double[] empty = new double[ROUNDS];
    for (int i = 0; i < ROUNDS; i++) {
      // Alternate the order so that neither side always runs on a warmer machine.
      if (i % 2 == 0) {
        bridge[i] = timeBridge(channel);
        empty[i] = timeEmpty(channel);
      } else {
        empty[i] = timeEmpty(channel);
        bridge[i] = timeBridge(channel);
      }
      ratios[i] = bridge[i] / empty[i];
    }
    System.out.printf("figure native_call_ratio %.3f x%n", median(ratios));
    System.out.printf("figure native_call_ns %.2f ns%n", median(bridge));
    System.out.printf("figure empty_native_call_ns %.2f ns%n", median(empty));
  }

  // Nanoseconds per call. The results are summed so that no call can be left out.
  static double timeBridge(long channel) {
    long sum = 0;
    long start = System.nanoTime();
    for (int i = 0; i < CALLS; i++) sum += quillonJNI.FMOD_Channel_SetVolume(channel, 0.5f);
    long elapsed = System.nanoTime() - start;
    if (sum != 0) throw new IllegalStateException("FMOD_Channel_SetVolume failed");
    return (double) elapsed / CALLS;
  }

  static double timeEmpty(long channel) {
    long sum = 0;
    long start = System.nanoTime();
    for (int i = 0; i < CALLS; i++) sum += emptySetVolume(channel, 0.5f);
    long elapsed = System.nanoTime() - start;
    if (sum != 0) throw new IllegalStateException("the empty native answered");
    return (double) elapsed / CALLS;
  }

  static double median(double[] values) {
    double[] sorted = values.clone();
    Arrays.sort(sorted);
    return sorted[sorted.length / 2];
  }

  // A channel playing a looping sound on the initialised global system.
  static long playingChannel() throws Exception {
    Sim.reset();
    quillonJNI.setLogListener(line -> {});
    check(quillonJNI.FMOD_System_Create(), "FMOD_System_Create");
    check(quillonJNI.FMOD_System_Init(32, 0, 0), "FMOD_System_Init");
    int frames = 8000;
    ByteBuffer wav = ByteBuffer.allocate(44 + 2 * frames).order(ByteOrder.LITTLE_ENDIAN);
    wav.put("RIFF".getBytes()).putInt(36 + 2 * frames).put("WAVE".getBytes());
    wav.put("fmt ".getBytes()).putInt(16).putShort((short) 1).putShort((short) 1);
    wav.putInt(8000).putInt(16000).putShort((short) 2).putShort((short) 16);
    wav.put("data".getBytes()).putInt(2 * frames);
    Path path = Files.createTempFile("lyre-bench-", ".wav");
    path.toFile().deleteOnExit();
    Files.write(path, wav.array());
    long sound = quillonJNI.FMOD_System_CreateSound(path.toString(), 0);
    check(sound == 0 ? 1 : quillonJNI.FMOD_Sound_SetMode(sound, 2), "a looping sound");
    long channel = quillonJNI.FMOD_System_PlaySound(sound, 0);
    check(channel == 0 ? 1 : 0, "FMOD_System_PlaySound");
    return channel;
  }

  static void check(int result, String what) {
    if (result != 0) throw new IllegalStateException(what + ": " + result);
  }
}
