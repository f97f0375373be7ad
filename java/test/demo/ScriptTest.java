package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;

/** Things done at moments of the conversation, as the game loop reaches them. */
class ScriptTest {
  @Test
  void eachActionRunsOnceInTimeOrderWhenItsMomentHasCome() {
    Script script = new Script();
    List<String> done = new ArrayList<>();
    List<String> told = new ArrayList<>();
    script.at(2.0, "second", () -> done.add("second"));
    script.at(1.0, "first", () -> done.add("first"));
    script.at(2.0, "third", () -> done.add("third"));
    script.act(0.5, told::add);
    assertEquals(List.of(), done);
    script.act(2.5, told::add);  // a late pass does everything that is due, in order
    script.act(3.0, told::add);
    assertEquals(List.of("first", "second", "third"), done);
    assertEquals(List.of("  2.50 s  first", "  2.50 s  second", "  2.50 s  third"), told);
  }

  @Test
  void nothingCanBeAddedOnceItHasStarted() {
    Script script = new Script();
    script.at(0, "start", () -> {});
    script.act(0, line -> {});
    assertThrows(IllegalStateException.class, () -> script.at(1, "late", () -> {}));
  }
}
