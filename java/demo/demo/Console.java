package demo;

import java.io.PrintStream;

/**
 * The demo's output while it runs: lines as things happen, and a progress line that a
 * terminal rewrites in place. Without a terminal (a log, a pipe) the progress comes as a
 * plain line every few seconds instead.
 */
final class Console {
  private static final long PLAIN_EVERY_NANOS = 3_000_000_000L;
  private final PrintStream out;
  private final boolean terminal;
  private String progress = "";
  private long lastPlain = System.nanoTime() - PLAIN_EVERY_NANOS;  // the first one prints

  Console(PrintStream out, boolean terminal) {
    this.out = out;
    this.terminal = terminal;
  }

  static Console system() {
    return new Console(System.out, System.console() != null);
  }

  synchronized void line(String text) {
    if (terminal && !progress.isEmpty()) out.print("\r\033[K");
    out.println(text);
    if (terminal && !progress.isEmpty()) out.print(progress);
    out.flush();
  }

  synchronized void progress(String text) {
    if (terminal) {
      progress = text;
      out.print("\r\033[K" + text);
      out.flush();
    } else if (System.nanoTime() - lastPlain >= PLAIN_EVERY_NANOS) {
      lastPlain = System.nanoTime();
      out.println(text);
    }
  }

  /** Leaves the progress line as it stands and goes on below it. */
  synchronized void endProgress() {
    if (terminal && !progress.isEmpty()) out.println();
    progress = "";
  }

  /** A level of 0 to 10 as a bar of ten cells. */
  static String meter(int level) {
    int cells = Math.max(0, Math.min(10, level));
    return "#".repeat(cells) + ".".repeat(10 - cells);
  }
}
