package support;

import java.io.IOException;
import java.util.List;

/** Command-line tools the tests use to make their material (espeak-ng, sox). */
public final class Tools {
  private Tools() {}

  /** Runs a command to its end; fails the test with its output when it does not succeed. */
  public static void run(List<String> command) {
    ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
    // A sanitizer runtime preloaded into the test's JVM must not reach the tools it starts.
    builder.environment().remove("LD_PRELOAD");
    try {
      Process process = builder.start();
      String output = new String(process.getInputStream().readAllBytes());
      if (process.waitFor() != 0) {
        throw new IllegalStateException(String.join(" ", command) + " failed: " + output);
      }
    } catch (IOException e) {
      throw new IllegalStateException(String.join(" ", command) + " could not run", e);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException(e);
    }
  }
}
