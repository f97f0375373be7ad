package studio;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Collections;
import java.util.IdentityHashMap;
import java.util.Set;

/**
 * Event callback latency: from the simulated Studio thread's call into the bridge to the entry
 * of the Java method, over 100 000 timeline-marker callbacks after the first (which attaches
 * the thread); and how many threads the bridge has attached by the end.
 */
public final class CallbackLatencyBench {
  static final int INSTANCES = 100;
  static final int MARKERS = 1000;  // one per millisecond of a 1000 ms event
  static final int CALLBACKS = INSTANCES * MARKERS;

  private CallbackLatencyBench() {}

  /** Times each call; only the Studio thread writes, the main thread reads after waiting. */
  static final class Timing extends FMOD_STUDIO_EVENT_CALLBACK {
    final long[] latencies = new long[CALLBACKS];
    int count;
    final Set<Thread> threads = Collections.newSetFromMap(new IdentityHashMap<>());
    Thread last;

    @Override
    public void timelineMarker(long instance, String name, int position) {
      long entered = System.nanoTime();
      long called = Sim.studioCallbackCallNanos();
      if (count < latencies.length) latencies[count++] = entered - called;
      Thread current = Thread.currentThread();
      if (current != last) {
        threads.add(current);
        last = current;
      }
    }
  }

  public static void main(String[] args) throws IOException {
    quillonJNI.setLogListener(null);
    Sim.reset();
    Sim.setTracing(false);
    check(quillonJNI.FMOD_System_Create(), "FMOD_System_Create");
    check(quillonJNI.FMOD_System_Init(INSTANCES, 0, 0), "FMOD_System_Init");

    StringBuilder bank = new StringBuilder("bank \"Bench\"\nbus \"bus:/\"\n");
    bank.append("event \"event:/Ticks\" length ").append(MARKERS).append('\n');
    for (int i = 0; i < MARKERS; i++) bank.append("marker t").append(i).append(' ').append(i).append('\n');
    Path file = Files.createTempFile("lyre-bench", ".bank");
    Files.writeString(file, bank);
    long loaded = quillonJNI.FMOD_Studio_LoadBankFile(file.toString());
    Files.delete(file);
    if (loaded <= 0) throw new IllegalStateException("bank not loaded: " + loaded);
    long event = quillonJNI.FMOD_Studio_GetEvent("event:/Ticks");

    int threadsBefore = Thread.getAllStackTraces().size();
    Timing timing = new Timing();
    for (int i = 0; i < INSTANCES; i++) {
      long instance = quillonJNI.FMOD_Studio_CreateEventInstance(event);
      check(quillonJNI.FMOD_Studio_EventInstance_SetCallback(instance, timing, 0x800), "SetCallback");
      check(quillonJNI.FMOD_Studio_StartEvent(instance), "StartEvent");
    }
    // Simulated time in 10 ms steps, each delivered before the next: the Studio thread
    // delivers while the main thread waits.
    for (int ms = 0; ms < MARKERS; ms += 10) {
      Sim.advance(10);
      Sim.awaitStudioCallbacks();
    }
    if (timing.count != CALLBACKS) throw new IllegalStateException("callbacks: " + timing.count);
    int attached = Thread.getAllStackTraces().size() - threadsBefore;

    long[] sorted = Arrays.copyOfRange(timing.latencies, 1, timing.count);  // after the first
    Arrays.sort(sorted);
    System.out.printf("callbacks timed: %d on %d delivering thread(s)%n", sorted.length,
        timing.threads.size());
    System.out.printf("figure callback_latency_p50_us %.2f us%n", percentile(sorted, 0.50) / 1e3);
    System.out.printf("figure callback_latency_p99_us %.2f us%n", percentile(sorted, 0.99) / 1e3);
    System.out.printf("figure callback_attached_threads %d threads%n", attached);
    System.exit(0);  // Studio's thread is attached as a normal thread: do not wait for it
  }

  static double percentile(long[] sorted, double fraction) {
    return sorted[Math.min(sorted.length - 1, (int) Math.ceil(fraction * sorted.length) - 1)];
  }

  static void check(int result, String what) {
    if (result != 0) throw new IllegalStateException(what + " failed with " + result);
  }
}
