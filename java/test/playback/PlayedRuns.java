package playback;

import audio.PushedVoice;
import java.util.ArrayList;
import java.util.List;

/**
 * What the speakers played, told apart into runs of the samples that were pushed (each a
 * contiguous stretch of them, later runs further on) and runs of silence. Building it fails
 * when anything was played that was never pushed, or out of order.
 */
final class PlayedRuns {
  /** A stretch of the playout: silence, or the pushed samples from {@code sentFrom} on. */
  record Segment(boolean silence, int heardAt, int length, int sentFrom) {
    int sentEnd() {
      return sentFrom + length;
    }
  }

  /** Two runs of pushed samples with what lies between them in the playout. */
  record Gap(int sentEnd, int sentNext, int silence) {
    int lost() {
      return sentNext - sentEnd;
    }
  }

  private static final int WINDOW = 16;  // samples that must match where a run starts

  final List<Segment> segments = new ArrayList<>();
  final int sentLength;

  private PlayedRuns(int sentLength) {
    this.sentLength = sentLength;
  }

  static PlayedRuns of(short[] sent, short[] heard) {
    int[] expected = new int[sent.length];
    for (int i = 0; i < sent.length; i++) expected[i] = PushedVoice.heardValue(sent[i]);
    PlayedRuns playout = new PlayedRuns(sent.length);
    int next = 0;
    for (int at = 0; at < heard.length; ) {
      int start = at;
      if (heard[at] == 0) {
        while (at < heard.length && heard[at] == 0) at++;
        playout.segments.add(new Segment(true, start, at - start, -1));
        continue;
      }
      int from = find(expected, next, heard, at);
      if (from < 0) {
        throw new AssertionError("the speakers played, at sample " + at
            + ", audio that was not pushed after sample " + next);
      }
      while (at < heard.length && from + at - start < expected.length
          && PushedVoice.matches(heard[at], expected[from + at - start])) {
        at++;
      }
      playout.segments.add(new Segment(false, start, at - start, from));
      next = from + at - start;
    }
    return playout;
  }

  private static int find(int[] expected, int from, short[] heard, int at) {
    int window = Math.min(WINDOW, heard.length - at);
    for (int j = from; j + window <= expected.length; j++) {
      int i = 0;
      while (i < window && PushedVoice.matches(heard[at + i], expected[j + i])) i++;
      if (i == window) return j;
    }
    return -1;
  }

  List<Segment> runs() {
    return segments.stream().filter(s -> !s.silence()).toList();
  }

  /** Pushed samples that were played. */
  int heardSamples() {
    return runs().stream().mapToInt(Segment::length).sum();
  }

  /** Pushed samples before the first run that were never played. */
  int lostAtStart() {
    return runs().isEmpty() ? sentLength : runs().get(0).sentFrom();
  }

  /** Pushed samples after the last run that were never played. */
  int lostAtEnd() {
    return runs().isEmpty() ? sentLength : sentLength - runs().get(runs().size() - 1).sentEnd();
  }

  /** Every place where one run does not follow on from the one before. */
  List<Gap> gaps() {
    List<Gap> gaps = new ArrayList<>();
    Segment previous = null;
    int silence = 0;
    for (Segment segment : segments) {
      if (segment.silence()) {
        silence += segment.length();
        continue;
      }
      if (previous != null && (silence > 0 || segment.sentFrom() != previous.sentEnd())) {
        gaps.add(new Gap(previous.sentEnd(), segment.sentFrom(), silence));
      }
      previous = segment;
      silence = 0;
    }
    return gaps;
  }

  @Override
  public String toString() {
    StringBuilder text = new StringBuilder();
    for (Segment segment : segments) {
      text.append(segment.silence() ? "silence " + segment.length()
                                    : "sent[" + segment.sentFrom() + ".." + segment.sentEnd() + ")")
          .append(segment.silence() ? "" : " at " + segment.heardAt()).append('\n');
    }
    return text.toString();
  }
}
