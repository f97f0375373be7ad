package fmod;

/**
 * FMOD's time units ({@code FMOD_TIMEUNIT}, FMOD 2.01.07): what {@code FMOD_Sound_GetLength} and
 * {@code FMOD_Channel_GetPosition} measure in, and what the loop-point and sync-point natives
 * read from their value addresses.
 */
public final class FMOD_TIMEUNIT {
  private FMOD_TIMEUNIT() {}

  public static final int FMOD_TIMEUNIT_MS = 0x1;
  public static final int FMOD_TIMEUNIT_PCM = 0x2;
  public static final int FMOD_TIMEUNIT_PCMBYTES = 0x4;
  public static final int FMOD_TIMEUNIT_RAWBYTES = 0x8;
  public static final int FMOD_TIMEUNIT_PCMFRACTION = 0x10;
  public static final int FMOD_TIMEUNIT_MODORDER = 0x100;
  public static final int FMOD_TIMEUNIT_MODROW = 0x200;
  public static final int FMOD_TIMEUNIT_MODPATTERN = 0x400;
}
