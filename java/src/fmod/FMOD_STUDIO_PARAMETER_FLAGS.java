package fmod;

/**
 * A Studio parameter's flags ({@code FMOD_STUDIO_PARAMETER_FLAGS}, FMOD 2.01.07), as {@code
 * FMOD_Studio_ParameterDescription_GetFlags} returns them.
 */
public final class FMOD_STUDIO_PARAMETER_FLAGS {
  private FMOD_STUDIO_PARAMETER_FLAGS() {}

  public static final int FMOD_STUDIO_PARAMETER_READONLY = 0x1;
  public static final int FMOD_STUDIO_PARAMETER_AUTOMATIC = 0x2;
  public static final int FMOD_STUDIO_PARAMETER_GLOBAL = 0x4;
  public static final int FMOD_STUDIO_PARAMETER_DISCRETE = 0x8;
}
