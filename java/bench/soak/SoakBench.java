package soak;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The soak for a few minutes (seconds as the first argument; 180 by default), printed as
 * figures: memory and threads at a quarter of the run and at its end, the callback objects the
 * library still held once every instance was gone, and the voices' samples.
 *
 * <p>The soak runs in a Java VM of its own whose heap is fixed and touched from the start, so
 * that what resident memory does is the native side's: the library's and the simulation's.
 */
public final class SoakBench {
  static final String IN_THIS_VM = "--in-this-vm";

  private SoakBench() {}

  public static void main(String[] args) throws Exception {
    if (args.length > 0 && args[0].equals(IN_THIS_VM)) {
      print(Soak.run(Double.parseDouble(args[1])));
      System.exit(0);  // Studio's attached thread would keep the VM alive
    }
    int exit = runIsolated(args.length > 0 ? Double.parseDouble(args[0]) : 180, new ArrayList<>());
    System.exit(exit);
  }

  /**
   * Runs the soak in a Java VM of its own, like this one but for its heap, echoing its output
   * and adding its lines to {@code lines}; returns its exit status.
   */
  public static int runIsolated(double seconds, List<String> lines)
      throws IOException, InterruptedException {
    String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
    Process vm = new ProcessBuilder(java, "-Xms256m", "-Xmx256m", "-XX:+AlwaysPreTouch",
        "-Xcheck:jni", "-Djava.library.path=" + System.getProperty("java.library.path"), "-cp",
        System.getProperty("java.class.path"), SoakBench.class.getName(), IN_THIS_VM,
        String.valueOf(seconds))
        .redirectErrorStream(true)
        .start();
    try (BufferedReader output = new BufferedReader(new InputStreamReader(vm.getInputStream()))) {
      for (String line; (line = output.readLine()) != null; ) {
        System.out.println(line);
        lines.add(line);
      }
    }
    return vm.waitFor();
  }

  private static void print(Soak.Result r) {
    figure("soak_seconds", r.seconds(), "s");
    figure("soak_rss_start_mib", r.rssStartKib() / 1024.0, "MiB");
    figure("soak_rss_end_mib", r.rssEndKib() / 1024.0, "MiB");
    figure("soak_sim_objects_start", r.simObjectsStart(), "objects");
    figure("soak_sim_objects_end", r.simObjectsEnd(), "objects");
    figure("soak_java_threads_start", r.javaThreadsStart(), "threads");
    figure("soak_java_threads_end", r.javaThreadsEnd(), "threads");
    figure("soak_native_threads_start", r.nativeThreadsStart(), "threads");
    figure("soak_native_threads_end", r.nativeThreadsEnd(), "threads");
    figure("soak_event_instances", r.instances(), "instances");
    figure("soak_callbacks_started", r.callbacksStarted(), "calls");
    figure("soak_callbacks_stopped", r.callbacksStopped(), "calls");
    figure("soak_callbacks_markers", r.markers(), "calls");
    figure("soak_callback_objects_held", r.callbackObjectsHeld(), "objects");
    figure("soak_voices_made", r.voicesMade(), "voices");
    figure("soak_record_sounds_made", r.recordSounds(), "sounds");
    figure("soak_captured_chunks", r.capturedChunks(), "chunks");
    figure("soak_core_calls", r.coreCalls(), "calls");
    figure("soak_samples_pushed", r.samplesPushed(), "samples");
    figure("soak_samples_heard", r.samplesHeard(), "samples");
    figure("soak_samples_lost_after_silence", r.samplesLostAfterSilence(), "samples");
    figure("soak_samples_lost_by_cap", r.samplesLostByCap(), "samples");
    figure("soak_voice_faults", r.voiceFaults(), "faults");
    figure("soak_call_failures", r.failures().size(), "calls");
    r.failures().forEach(failure -> System.out.println("failure: " + failure));
    if (r.firstFault() != null) System.out.println("first voice fault: " + r.firstFault());
  }

  private static void figure(String name, double value, String unit) {
    String text = value == Math.rint(value) ? String.valueOf((long) value)
                                            : String.format("%.1f", value);
    System.out.println("figure " + name + " " + text + " " + unit);
  }
}
