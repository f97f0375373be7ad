package support;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.fail;

import fmodsim.Sim;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Assertions on the simulated FMOD's trace of calls. */
public final class Trace {
  private Trace() {}

  /** The trace since the last reset or clear. */
  public static List<String> lines() {
    return Arrays.asList(Sim.trace());
  }

  /** Exactly these lines, in order. */
  public static void assertLines(String... expected) {
    assertEquals(Arrays.asList(expected), lines());
  }

  /**
   * The lines match these patterns, one each, in order. A pattern is a trace line in which
   * {@code ADDR} stands for any pointer value; the text is otherwise matched literally.
   * Returns the pointer values that ADDR matched, in order.
   */
  public static List<String> assertMatches(String... patterns) {
    List<String> actual = lines();
    if (actual.size() != patterns.length) {
      fail("expected " + patterns.length + " trace lines matching " + Arrays.asList(patterns)
          + " but got " + actual);
    }
    List<String> addresses = new java.util.ArrayList<>();
    for (int i = 0; i < patterns.length; i++) {
      Matcher matcher = compile(patterns[i]).matcher(actual.get(i));
      if (!matcher.matches()) fail("trace line " + i + " is " + actual.get(i) + ", expected " + patterns[i]);
      for (int g = 1; g <= matcher.groupCount(); g++) addresses.add(matcher.group(g));
    }
    return addresses;
  }

  private static Pattern compile(String pattern) {
    StringBuilder regex = new StringBuilder();
    String[] parts = pattern.split("ADDR", -1);
    for (int i = 0; i < parts.length; i++) {
      if (i > 0) regex.append("(0x[0-9a-f]+)");
      regex.append(Pattern.quote(parts[i]));
    }
    return Pattern.compile(regex.toString());
  }

  /** Fails unless the trace is empty: nothing reached FMOD. */
  public static void assertNoCalls() {
    assertEquals(List.of(), lines());
  }
}
