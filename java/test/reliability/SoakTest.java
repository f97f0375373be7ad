package reliability;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.Test;
import soak.Soak;

/**
 * A short soak: every thread of a game with voice chat at work at once for 20 s. The library
 * must lose no audio beyond the jitter rule, keep its threads and memory flat, and let go of
 * every callback object once its instance is gone.
 */
class SoakTest {
  /** What the library, the simulation and the Java VM may add in resident memory (see below). */
  static final long OUTSIDE_HEAP_GROWTH_KIB = 16 * 1024;

  @Test
  void everythingAtOnceStaysFlatAndLosesNoAudio() throws Exception {
    Soak.Result r = Soak.run(20);
    System.out.println(r);

    assertEquals(List.of(), r.failures(), "calls that failed");
    assertNull(r.firstFault(), "every sample heard was pushed, in order, lost only by the rule");
    assertTrue(r.samplesHeard() > r.samplesPushed() / 2, "the voices were heard");
    assertTrue(r.capturedChunks() > 1000 && r.recordSounds() >= 3, "the microphone was captured");
    assertTrue(r.instances() > 100, "events were played");

    // Each instance started, passed its marker and stopped, and the library let go of it.
    assertEquals(r.instances(), r.callbacksStarted());
    assertEquals(r.instances(), r.markers());
    assertEquals(r.instances(), r.callbacksStopped());
    assertEquals(0, r.callbackObjectsHeld(), "callback objects still referenced by the library");

    assertEquals(r.javaThreadsStart(), r.javaThreadsEnd(), "Java threads (attached ones count)");
    assertEquals(r.nativeThreadsStart(), r.nativeThreadsEnd(), "threads of the process");
    // Voices and record sounds are made and released hundreds of times over the run: a leaked
    // ring (64 KiB) per voice or a leaked capture chain would pass this bound within seconds.
    long growth = r.outsideHeapEndKib() - r.outsideHeapStartKib();
    assertTrue(growth < OUTSIDE_HEAP_GROWTH_KIB, "memory outside the heap grew by " + growth
        + " KiB");
  }
}
