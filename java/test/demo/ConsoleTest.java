package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import org.junit.jupiter.api.Test;

/** What the demo prints while it runs, on a terminal and into a log. */
class ConsoleTest {
  final ByteArrayOutputStream printed = new ByteArrayOutputStream();

  @Test
  void onATerminalTheProgressLineIsRewrittenAndLinesGoAboveIt() {
    Console console = new Console(new PrintStream(printed, true), true);
    console.progress("1 s");
    console.line("event");
    console.progress("2 s");
    console.endProgress();
    console.line("done");
    assertEquals("\r\033[K1 s" + "\r\033[Kevent\n1 s" + "\r\033[K2 s" + "\n" + "done\n",
        printed.toString());
  }

  @Test
  void inALogTheProgressComesAsAPlainLineNowAndThen() {
    Console console = new Console(new PrintStream(printed, true), false);
    console.progress("1 s");
    console.progress("2 s");  // too soon after the last
    console.line("event");
    console.endProgress();
    assertEquals("1 s\nevent\n", printed.toString());
  }

  @Test
  void theMeterHasTenCells() {
    assertEquals("..........", Console.meter(0));
    assertEquals("###.......", Console.meter(3));
    assertEquals("##########", Console.meter(12));
    assertEquals("..........", Console.meter(-1));
  }
}
