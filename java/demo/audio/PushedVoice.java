package audio;

import java.util.Random;

/**
 * A voice pushed through raw play and heard at the speakers, as the demo and the tests tell its
 * samples apart there. Every pushed sample is lifted to a faint floor, so that a sample of
 * exactly 0 at the speakers can only be silence the jitter buffer inserted; and a pushed mono
 * sample reaches the front left speaker 3 dB down, as a voice panned to the centre does.
 */
public final class PushedVoice {
  private PushedVoice() {}

  /** Adds faint noise and lifts every sample to at least {@code floor} in magnitude. */
  public static short[] withFloor(short[] speech, int floor, Random random) {
    short[] out = new short[speech.length];
    for (int i = 0; i < speech.length; i++) {
      int value = speech[i] + random.nextInt(2 * floor + 1) - floor;
      if (Math.abs(value) < floor) value = value < 0 ? -floor : floor;
      out[i] = (short) Math.max(-32768, Math.min(32767, value));
    }
    return out;
  }

  /**
   * The 16-bit sample the front left speaker plays for a pushed one: 3 dB down in the float mix,
   * which the speakers write as 16 bits.
   */
  public static int heardValue(short sample) {
    float value = Math.max(-1f, Math.min(1f, sample / 32768f * 0.70710678f));
    return Math.round(value * 32767f);
  }

  /** Whether a sample heard is the one expected, give or take the mix's float rounding. */
  public static boolean matches(int heard, int expected) {
    return Math.abs(heard - expected) <= 1;
  }
}
