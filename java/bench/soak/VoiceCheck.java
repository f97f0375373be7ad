package soak;

/**
 * One raw-play voice's samples as pushed and as its stream was read, checked against the only
 * ways the jitter rule loses audio. Voice {@code v} pushes sample {@code i} as
 * {@code 1 + (i + 977 v) mod 32000}: never 0, so silence the rule inserts stands out, and every
 * value tells which sample it is within 2 s of the last one heard.
 *
 * <p>The rule loses samples in two ways only: an underrun drops what little was queued and plays
 * silence, and the latency cap, with more than twice {@code keep} bytes queued, drops all but
 * {@code keep} of them. So a gap in what was heard that no silence precedes is a cap cut, larger
 * than {@code keep} bytes; anything else (a smaller gap, a sample out of order or never pushed)
 * is audio the voice lost or corrupted.
 */
final class VoiceCheck {
  private static final int CYCLE = 32000;

  private final int voice;
  private final int keepSamples;
  private long pushed;
  private long next;  // the pushed sample expected next in what was heard
  private boolean silenceSinceLastSample;

  long heard;
  long silence;
  long lostAfterSilence;
  long lostByCap;
  long faults;
  String firstFault;

  VoiceCheck(int voice, int keepBytes) {
    this.voice = voice;
    this.keepSamples = keepBytes / 2;
  }

  static short sample(int voice, long index) {
    return (short) (1 + Math.floorMod(index + 977L * voice, CYCLE));
  }

  /** The next {@code count} samples to push. */
  short[] nextPiece(int count) {
    short[] piece = new short[count];
    for (int i = 0; i < count; i++) piece[i] = sample(voice, pushed + i);
    pushed += count;
    return piece;
  }

  long pushed() {
    return pushed;
  }

  /** Takes bytes the stream read (little-endian 16-bit). */
  void heard(byte[] bytes) {
    for (int at = 0; at + 1 < bytes.length; at += 2) {
      short value = (short) ((bytes[at] & 0xff) | (bytes[at + 1] << 8));
      if (value == 0) {
        silence++;
        silenceSinceLastSample = true;
        continue;
      }
      long gap = Math.floorMod(value - sample(voice, next), CYCLE);
      if (value < 1 || value > CYCLE || next + gap >= pushed) {
        fault("sample " + value + " was never pushed (next expected: " + next + ")");
        continue;
      }
      if (gap > 0) {
        if (silenceSinceLastSample) {
          lostAfterSilence += gap;
        } else if (gap > keepSamples) {
          lostByCap += gap;
        } else {
          fault(gap + " samples lost without silence before sample " + next
              + " (a cap cut drops more than " + keepSamples + ")");
        }
      }
      next += gap + 1;
      heard++;
      silenceSinceLastSample = false;
    }
  }

  /**
   * After the pushes stopped and the queue ran dry: what was never heard must be less than one
   * read, the part an underrun gives way to silence.
   */
  void finish(int readBytes) {
    long unheard = pushed - next;
    if (unheard >= readBytes / 2) fault(unheard + " samples pushed last were never played");
    lostAfterSilence += unheard;
  }

  long lost() {
    return lostAfterSilence + lostByCap;
  }

  private void fault(String what) {
    faults++;
    if (firstFault == null) firstFault = "voice " + voice + ": " + what;
  }
}
