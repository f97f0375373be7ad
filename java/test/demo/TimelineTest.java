package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.Test;

/** The conversation's plan, from the lengths of what each talker says. */
class TimelineTest {
  @Test
  void thePhasesFollowEachOtherWithoutOverlapAndHoldOnlyWhatTheirNamesSay() {
    Timeline t = new Timeline(8.0, 4.0, 5.0, 3.0);
    List<Timeline.Span> phases = t.phases();
    assertEquals(List.of("far talker only", "near talker only", "double talk"),
        phases.stream().map(Timeline.Span::name).toList());
    for (int p = 1; p < phases.size(); p++) {
      assertTrue(phases.get(p).fromS() >= phases.get(p - 1).toS(), "phase " + p);
    }
    // The far talker's turn, with his echo's tail, ends before the near talker starts.
    assertEquals(t.farFirstEndS + Timeline.ECHO_TAIL_S, t.farOnly().toS(), 1e-9);
    assertTrue(t.nearAloneS > t.farOnly().toS());
    // Double talk is where both speak: inside the far talker's second turn and the near
    // talker's interruption.
    Timeline.Span both = t.doubleTalk();
    assertTrue(both.fromS() >= t.farSecondS && both.toS() <= t.farSecondEndS);
    assertTrue(both.fromS() >= t.nearInterruptsS && both.toS() <= t.nearInterruptsEndS);
    assertEquals(t.nearInterruptsS, t.farAgain().toS(), 1e-9);
    // The stream outlasts both, and the conversation the stream.
    assertTrue(t.streamEndS > Math.max(t.farSecondEndS, t.nearInterruptsEndS));
    assertTrue(t.endS > t.streamEndS);
  }

  @Test
  void aShortSecondTurnIsInterruptedEarlierSoThatThereIsDoubleTalk() {
    Timeline t = new Timeline(2.0, 1.0, 0.9, 2.0);
    assertEquals(t.farSecondS + 0.3, t.nearInterruptsS, 1e-9);
    assertTrue(t.doubleTalk().toS() - t.doubleTalk().fromS() > 0.5);
    assertTrue(t.farOnly().contains(t.farFirstS));
    assertTrue(!t.farOnly().contains(t.nearAloneS));
  }
}
