package demo;

import java.util.List;

/**
 * When things happen in the conversation, in seconds of simulated time from the moment the
 * microphone starts recording: the far talker alone (the canceller learns the echo), the near
 * talker alone (what the path keeps of a local voice), then both at once (double talk).
 */
final class Timeline {
  /** A named stretch of the conversation. */
  record Span(String name, double fromS, double toS) {
    boolean contains(double s) {
      return s >= fromS && s < toS;
    }
  }

  static final double STREAM_START_S = 0.5;  // the far talker's client starts sending
  static final double LEAD_IN_S = 1.0;
  static final double PAUSE_S = 0.6;
  static final double INTERRUPT_AFTER_S = 1.0;  // the near talker cuts in this long after
  static final double TAIL_S = 1.5;
  /** The room's echo and the path's own delay outlast the far talker's last word. */
  static final double ECHO_TAIL_S = 0.3;

  final double farFirstS, farFirstEndS;
  final double nearAloneS, nearAloneEndS;
  final double farSecondS, farSecondEndS;
  final double nearInterruptsS, nearInterruptsEndS;
  final double streamEndS, endS;

  Timeline(double farFirst, double nearAlone, double farSecond, double nearInterrupts) {
    farFirstS = LEAD_IN_S;
    farFirstEndS = farFirstS + farFirst;
    nearAloneS = farFirstEndS + ECHO_TAIL_S + PAUSE_S;
    nearAloneEndS = nearAloneS + nearAlone;
    farSecondS = nearAloneEndS + PAUSE_S;
    farSecondEndS = farSecondS + farSecond;
    nearInterruptsS = farSecondS + Math.min(INTERRUPT_AFTER_S, farSecond / 3);
    nearInterruptsEndS = nearInterruptsS + nearInterrupts;
    streamEndS = Math.max(farSecondEndS, nearInterruptsEndS) + TAIL_S / 2;
    endS = streamEndS + TAIL_S / 2;
  }

  static Timeline of(Talkers talkers) {
    return new Timeline(talkers.farFirstSeconds(), talkers.nearAloneSeconds,
        talkers.farSecondSeconds(), talkers.nearInterruptsSeconds);
  }

  Span farOnly() {
    return new Span("far talker only", farFirstS, farFirstEndS + ECHO_TAIL_S);
  }

  Span nearOnly() {
    return new Span("near talker only", nearAloneS, nearAloneEndS);
  }

  Span doubleTalk() {
    return new Span("double talk", nearInterruptsS, Math.min(farSecondEndS, nearInterruptsEndS));
  }

  /** The far talker's second turn before the near talker cuts in. */
  Span farAgain() {
    return new Span("far again", farSecondS, nearInterruptsS);
  }

  List<Span> phases() {
    return List.of(farOnly(), nearOnly(), doubleTalk());
  }
}
