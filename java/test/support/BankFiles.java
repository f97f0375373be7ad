package support;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/** Studio banks in the simulated Studio's text format, written to files for loading. */
public final class BankFiles {
  private BankFiles() {}

  /** A bank file with this text, deleted when the JVM exits. */
  public static String write(String text) {
    try {
      Path file = Files.createTempFile("lyre-test", ".bank");
      file.toFile().deleteOnExit();
      Files.write(file, text.getBytes(StandardCharsets.ISO_8859_1));
      return file.toString();
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }
}
