package reliability;

import fmodsim.Sim;
import java.lang.reflect.InvocationTargetException;
import java.util.Arrays;
import java.util.List;

/** What one call of a native gave back: its value or what it threw, and the FMOD calls made. */
record Outcome(Object value, Throwable thrown, List<String> trace) {
  /** Calls the native once with a cleared trace. */
  static Outcome of(Native n, Object[] args) {
    Sim.clearTrace();
    Object value = null;
    Throwable thrown = null;
    try {
      value = n.method().invoke(null, args);
    } catch (InvocationTargetException e) {
      thrown = e.getCause();
    } catch (IllegalAccessException e) {
      throw new AssertionError(e);
    }
    return new Outcome(value, thrown, Arrays.asList(Sim.trace()));
  }

  /** The FMOD functions called, in order. */
  List<String> functions() {
    return trace.stream().map(line -> line.substring(0, line.indexOf('('))).toList();
  }

  @Override
  public String toString() {
    return (thrown != null ? "threw " + thrown : "returned " + value) + ", FMOD saw " + trace;
  }
}
