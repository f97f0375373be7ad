package soak;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** What the process holds, as Linux reports it. */
final class Resources {
  /** Threads the Java VM starts and ends by itself as its load changes (compilers, collector). */
  private static final Pattern VM_OWN = Pattern.compile("^(C\\d Compiler|GC Thread|G1 |VM )");

  private Resources() {}

  static long residentKib() throws IOException {
    for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
      if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("\\D", ""));
    }
    throw new IOException("no VmRSS in /proc/self/status");
  }

  /** The process's threads, less those the Java VM adds and removes on its own. */
  static int nativeThreads() throws IOException {
    try (Stream<Path> tasks = Files.list(Path.of("/proc/self/task"))) {
      return (int) tasks.filter(task -> !VM_OWN.matcher(name(task)).find()).count();
    }
  }

  private static String name(Path task) {
    try {
      return Files.readString(task.resolve("comm")).strip();
    } catch (IOException e) {
      return "";  // the thread ended while we looked
    }
  }
}
