package bridge;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.List;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** The log bridge: line length, lines before the Java target exists, pending exceptions. */
class LogBridgeTest {
  static int linesBeforeCapture;

  @BeforeAll
  static void captureAfterALineThatMustBeDropped() {
    ConventionsProbe.log("before any target\n");
    linesBeforeCapture = ConventionsProbe.lines.size();
    ConventionsProbe.captureLogTarget();
  }

  @BeforeEach
  void clear() {
    ConventionsProbe.lines.clear();
    ConventionsProbe.throwFromCallback = null;
  }

  @Test
  void aLineBeforeTheTargetIsCapturedIsDroppedWithoutError() {
    assertEquals(0, linesBeforeCapture);
  }

  @Test
  void linesArrivePrefixed() {
    ConventionsProbe.log("System Create: OK\n");
    assertEquals(List.of("fmod: System Create: OK\n"), ConventionsProbe.lines);
  }

  @Test
  void aLineOf1023CharactersArrivesWholeAndOneOf1024LosesItsLast() {
    String full = "a".repeat(1022) + "z";
    ConventionsProbe.log(full);
    ConventionsProbe.log(full + "!");
    assertEquals(List.of("fmod: " + full, "fmod: " + full), ConventionsProbe.lines);
  }

  @Test
  void aLineLoggedWhileAnExceptionIsPendingArrivesAndTheExceptionStillReachesJava() {
    IllegalStateException thrown = assertThrows(IllegalStateException.class,
        () -> ConventionsProbe.logWhileThrowing("after the throw\n"));
    assertEquals("thrown before the line", thrown.getMessage());
    assertEquals(List.of("fmod: after the throw\n"), ConventionsProbe.lines);
  }

  @Test
  void anExceptionFromTheCallbackReachesTheCaller() {
    ConventionsProbe.throwFromCallback = new UnsupportedOperationException("listener failed");
    assertThrows(UnsupportedOperationException.class, () -> ConventionsProbe.log("x\n"));
    assertEquals(List.of("fmod: x\n"), ConventionsProbe.lines);
  }

  @Test
  void theCallersExceptionWinsOverOneFromTheCallback() {
    ConventionsProbe.throwFromCallback = new UnsupportedOperationException("listener failed");
    IllegalStateException thrown = assertThrows(IllegalStateException.class,
        () -> ConventionsProbe.logWhileThrowing("y\n"));
    assertEquals("thrown before the line", thrown.getMessage());
    assertEquals(List.of("fmod: y\n"), ConventionsProbe.lines);
  }
}
