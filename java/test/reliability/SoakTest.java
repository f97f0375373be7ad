package reliability;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;
import soak.SoakBench;

/**
 * A short soak: every thread of a game with voice chat at work at once for 20 s, in a Java VM
 * of its own. The library must lose no audio beyond the jitter rule, keep its threads and
 * memory flat, and let go of every callback object once its instance is gone.
 */
class SoakTest {
  /**
   * What resident memory may grow from a quarter of the run to its end. Voices (a 64 KiB ring
   * each, ~50 made in that time) and capture chains (~4) are made and released all along: a
   * leak of either would pass this bound.
   */
  static final double RSS_GROWTH_MIB = 3;

  @Test
  void everythingAtOnceStaysFlatAndLosesNoAudio() throws Exception {
    List<String> lines = new ArrayList<>();
    assertEquals(0, SoakBench.runIsolated(20, lines), "the soak's VM ended badly");
    Map<String, Double> f = new HashMap<>();
    for (String line : lines) {
      String[] words = line.split(" ");
      if (words.length == 4 && words[0].equals("figure")) f.put(words[1], Double.valueOf(words[2]));
    }

    assertEquals(0, f.get("soak_call_failures"), "calls that failed (see the output)");
    assertEquals(0, f.get("soak_voice_faults"),
        "samples heard out of order, never pushed, or lost other than by the jitter rule");
    assertTrue(f.get("soak_samples_heard") > f.get("soak_samples_pushed") / 2, "voices heard");
    assertTrue(f.get("soak_captured_chunks") > 1000, "the microphone was captured");
    assertTrue(f.get("soak_record_sounds_made") >= 3, "record sounds were made anew");
    double instances = f.get("soak_event_instances");
    assertTrue(instances > 100, "events were played");

    // Each instance started, passed its marker and stopped, and the library let go of it.
    assertEquals(instances, f.get("soak_callbacks_started"));
    assertEquals(instances, f.get("soak_callbacks_markers"));
    assertEquals(instances, f.get("soak_callbacks_stopped"));
    assertEquals(0, f.get("soak_callback_objects_held"), "objects the library still referenced");

    assertEquals(f.get("soak_java_threads_start"), f.get("soak_java_threads_end"),
        "Java threads (threads the library attached count)");
    assertEquals(f.get("soak_native_threads_start"), f.get("soak_native_threads_end"),
        "threads of the process");
    // Under AddressSanitizer freed memory waits in quarantine, so memory is checked elsewhere.
    if (System.getenv("ASAN_OPTIONS") == null) {
      double growth = f.get("soak_rss_end_mib") - f.get("soak_rss_start_mib");
      assertTrue(growth < RSS_GROWTH_MIB, "resident memory grew by " + growth + " MiB");
    }
  }
}
