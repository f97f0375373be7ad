package fmod;

/**
 * FMOD's sample formats ({@code FMOD_SOUND_FORMAT}, FMOD 2.01.07). The voice natives take one
 * of {@link #FMOD_SOUND_FORMAT_PCM8} to {@link #FMOD_SOUND_FORMAT_PCM32}; the capture pipeline
 * reads its record sound as 16-bit samples and raw play is fed 16-bit samples, so both are meant
 * for {@link #FMOD_SOUND_FORMAT_PCM16}.
 */
public final class FMOD_SOUND_FORMAT {
  private FMOD_SOUND_FORMAT() {}

  public static final int FMOD_SOUND_FORMAT_NONE = 0;
  public static final int FMOD_SOUND_FORMAT_PCM8 = 1;
  public static final int FMOD_SOUND_FORMAT_PCM16 = 2;
  public static final int FMOD_SOUND_FORMAT_PCM24 = 3;
  public static final int FMOD_SOUND_FORMAT_PCM32 = 4;
  public static final int FMOD_SOUND_FORMAT_PCMFLOAT = 5;
  public static final int FMOD_SOUND_FORMAT_BITSTREAM = 6;
}
