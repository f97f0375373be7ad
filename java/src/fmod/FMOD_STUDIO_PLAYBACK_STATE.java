package fmod;

/**
 * An event instance's playback state ({@code FMOD_STUDIO_PLAYBACK_STATE}, FMOD 2.01.07), as
 * {@code FMOD_Studio_GetPlaybackState} returns it.
 */
public final class FMOD_STUDIO_PLAYBACK_STATE {
  private FMOD_STUDIO_PLAYBACK_STATE() {}

  public static final int FMOD_STUDIO_PLAYBACK_PLAYING = 0;
  public static final int FMOD_STUDIO_PLAYBACK_SUSTAINING = 1;
  public static final int FMOD_STUDIO_PLAYBACK_STOPPED = 2;
  public static final int FMOD_STUDIO_PLAYBACK_STARTING = 3;
  public static final int FMOD_STUDIO_PLAYBACK_STOPPING = 4;
}
