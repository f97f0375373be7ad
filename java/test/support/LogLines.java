package support;

import fmod.quillonJNI;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Collects the library's log lines for the duration of a test. */
public final class LogLines implements AutoCloseable {
  private final List<String> lines = new CopyOnWriteArrayList<>();

  public LogLines() {
    quillonJNI.setLogListener(lines::add);
  }

  public List<String> lines() {
    return List.copyOf(lines);
  }

  public void clear() {
    lines.clear();
  }

  @Override
  public void close() {
    quillonJNI.setLogListener(null);
  }
}
