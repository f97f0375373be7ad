package fmod;

/**
 * FMOD's speaker modes ({@code FMOD_SPEAKERMODE}, FMOD 2.01.07). The bridge fixes the mixer at
 * {@link #FMOD_SPEAKERMODE_5POINT1}; a record driver reports its own mode in the driver-info
 * object of {@code FMOD_System_GetRecordDriverInfo}.
 */
public final class FMOD_SPEAKERMODE {
  private FMOD_SPEAKERMODE() {}

  public static final int FMOD_SPEAKERMODE_DEFAULT = 0;
  public static final int FMOD_SPEAKERMODE_RAW = 1;
  public static final int FMOD_SPEAKERMODE_MONO = 2;
  public static final int FMOD_SPEAKERMODE_STEREO = 3;
  public static final int FMOD_SPEAKERMODE_QUAD = 4;
  public static final int FMOD_SPEAKERMODE_SURROUND = 5;
  public static final int FMOD_SPEAKERMODE_5POINT1 = 6;
  public static final int FMOD_SPEAKERMODE_7POINT1 = 7;
  public static final int FMOD_SPEAKERMODE_7POINT1POINT4 = 8;
}
