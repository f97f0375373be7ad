package audio;

import java.io.IOException;
import java.util.List;

/** The command-line tools that speech material is made with (espeak-ng, sox). */
public final class Tools {
  private Tools() {}

  /** Runs a command to its end; an IllegalStateException with its output when it fails. */
  public static void run(List<String> command) {
    ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
    // A sanitizer runtime preloaded into this JVM (the test suites do that) must not reach the
    // tools: they are not built with it and would fail at start.
    builder.environment().remove("LD_PRELOAD");
    try {
      Process process = builder.start();
      String output = new String(process.getInputStream().readAllBytes());
      if (process.waitFor() != 0) {
        throw new IllegalStateException(String.join(" ", command) + " failed: " + output);
      }
    } catch (IOException e) {
      throw new IllegalStateException(command.get(0)
          + " could not be started; scripts/install-deps.sh installs it", e);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException(e);
    }
  }
}
