package soak;

/**
 * The soak for a few minutes (seconds as the first argument; 180 by default), printed as
 * figures: memory and threads at a quarter of the run and at its end, the callback objects the
 * library still held once every instance was gone, and the voices' samples.
 */
public final class SoakBench {
  private SoakBench() {}

  public static void main(String[] args) throws Exception {
    double seconds = args.length > 0 ? Double.parseDouble(args[0]) : 180;
    Soak.Result r = Soak.run(seconds);
    figure("soak_seconds", r.seconds(), "s");
    figure("soak_rss_start_mib", r.rssStartKib() / 1024.0, "MiB");
    figure("soak_rss_end_mib", r.rssEndKib() / 1024.0, "MiB");
    figure("soak_outside_heap_start_mib", r.outsideHeapStartKib() / 1024.0, "MiB");
    figure("soak_outside_heap_end_mib", r.outsideHeapEndKib() / 1024.0, "MiB");
    figure("soak_java_threads_start", r.javaThreadsStart(), "threads");
    figure("soak_java_threads_end", r.javaThreadsEnd(), "threads");
    figure("soak_native_threads_start", r.nativeThreadsStart(), "threads");
    figure("soak_native_threads_end", r.nativeThreadsEnd(), "threads");
    figure("soak_event_instances", r.instances(), "instances");
    figure("soak_callbacks", r.callbacksStarted() + r.callbacksStopped() + r.markers(), "calls");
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
    System.exit(0);  // Studio's attached thread would keep the VM alive
  }

  private static void figure(String name, double value, String unit) {
    String text = value == Math.rint(value) ? String.valueOf((long) value)
                                            : String.format("%.1f", value);
    System.out.println("figure " + name + " " + text + " " + unit);
  }
}
