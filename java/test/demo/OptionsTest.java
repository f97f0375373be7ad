package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Path;
import org.junit.jupiter.api.Test;

/** The demo's command line. */
class OptionsTest {
  @Test
  void defaultsAndEachOption() {
    Options defaults = Options.parse();
    assertEquals(Options.DEFAULT_SPEED, defaults.speed());
    assertEquals(Path.of("out", "demo").toAbsolutePath(), defaults.out());
    assertEquals(false, defaults.quick());

    Options given = Options.parse("--speed", "4.5", "--out", "/tmp/x/../y", "--quick");
    assertEquals(4.5, given.speed());
    assertEquals(Path.of("/tmp/y"), given.out());
    assertTrue(given.quick());
    assertEquals(1.0, Options.parse("--speed", "3", "--realtime").speed(), "the last one holds");
  }

  @Test
  void mistakesAreNamed() {
    assertEquals("unknown option --fast",
        assertThrows(IllegalArgumentException.class, () -> Options.parse("--fast")).getMessage());
    assertEquals("--speed needs a value",
        assertThrows(IllegalArgumentException.class, () -> Options.parse("--speed")).getMessage());
    assertEquals("--speed needs a number, not fast", assertThrows(IllegalArgumentException.class,
        () -> Options.parse("--speed", "fast")).getMessage());
    for (String speed : new String[] {"0", "-1", "100", "NaN"}) {
      assertThrows(IllegalArgumentException.class, () -> Options.parse("--speed", speed), speed);
    }
  }
}
