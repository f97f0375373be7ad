package core;

import com.sun.jna.Library;
import com.sun.jna.Native;
import com.sun.jna.NativeLibrary;
import com.sun.jna.Pointer;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.File;
import java.util.Map;

/**
 * What a Java developer might use instead of the bridge: the same FMOD function called through
 * JNA (Debian's libjna-java), against the bridge's native, in the same JVM run.
 * FMOD_Channel_SetVolume on a live, playing channel of the simulated FMOD with its trace switched
 * off, through JNA's usual interface mapping and through its direct mapping, against {@link
 * quillonJNI#FMOD_Channel_SetVolume}. Prints the median ratios of repeated runs after warm-up.
 */
public final class JnaCallBench {
  /** FMOD Core through JNA's interface mapping, the way JNA is usually used. */
  public interface FmodCore extends Library {
    int FMOD_Channel_SetVolume(Pointer channel, float volume);
  }

  /** The same function bound through JNA's direct mapping (Native.register). */
  static final class Direct {
    static native int FMOD_Channel_SetVolume(Pointer channel, float volume);
  }

  private static final int CALLS = 2_000_000;
  private static final int WARM_UP_ROUNDS = 5;
  private static final int ROUNDS = 15;

  public static void main(String[] args) throws Exception {
    long channel = NativeCallBench.playingChannel();  // loads the simulated FMOD and the bridge
    Sim.setTracing(false);
    // JNA opens the same libfmod.so the bridge links to (java.library.path names its folder).
    String folder = System.getProperty("java.library.path").split(File.pathSeparator)[0];
    NativeLibrary fmod = NativeLibrary.getInstance(new File(folder, "libfmod.so").getPath());
    FmodCore core = Native.load(fmod.getFile().getPath(), FmodCore.class, Map.of());
    Native.register(Direct.class, fmod);
    Pointer pointer = new Pointer(channel);

    for (int i = 0; i < WARM_UP_ROUNDS; i++) {
      timeBridge(channel);
      timeJna(core, pointer);
      timeDirect(pointer);
    }
    double[] bridge = new double[ROUNDS], jna = new double[ROUNDS], direct = new double[ROUNDS];
    double[] ratios = new double[ROUNDS], directRatios = new double[ROUNDS];
    for (int i = 0; i < ROUNDS; i++) {
      // Rotate the order so that no side always runs on a warmer machine.
      for (int k = 0; k < 3; k++) {
        switch ((i + k) % 3) {
          case 0 -> bridge[i] = timeBridge(channel);
          case 1 -> jna[i] = timeJna(core, pointer);
          default -> direct[i] = timeDirect(pointer);
        }
      }
      ratios[i] = jna[i] / bridge[i];
      directRatios[i] = direct[i] / bridge[i];
    }
    System.out.printf("figure jna_vs_bridge_ratio %.2f x%n", NativeCallBench.median(ratios));
    System.out.printf("figure jna_direct_vs_bridge_ratio %.2f x%n",
        NativeCallBench.median(directRatios));
    System.out.printf("figure jna_call_ns %.1f ns%n", NativeCallBench.median(jna));
    System.out.printf("figure jna_direct_call_ns %.1f ns%n", NativeCallBench.median(direct));
    System.out.printf("figure jna_bench_bridge_call_ns %.1f ns%n", NativeCallBench.median(bridge));
  }

  // Nanoseconds per call. The results are summed so that no call can be left out.
  static double timeBridge(long channel) {
    long sum = 0;
    long start = System.nanoTime();
    for (int i = 0; i < CALLS; i++) sum += quillonJNI.FMOD_Channel_SetVolume(channel, 0.5f);
    return checked(sum, System.nanoTime() - start);
  }

  static double timeJna(FmodCore core, Pointer channel) {
    long sum = 0;
    long start = System.nanoTime();
    for (int i = 0; i < CALLS; i++) sum += core.FMOD_Channel_SetVolume(channel, 0.5f);
    return checked(sum, System.nanoTime() - start);
  }

  static double timeDirect(Pointer channel) {
    long sum = 0;
    long start = System.nanoTime();
    for (int i = 0; i < CALLS; i++) sum += Direct.FMOD_Channel_SetVolume(channel, 0.5f);
    return checked(sum, System.nanoTime() - start);
  }

  static double checked(long sum, long elapsed) {
    if (sum != 0) throw new IllegalStateException("FMOD_Channel_SetVolume failed");
    return (double) elapsed / CALLS;
  }
}
