package fmod;

/**
 * An event instance's properties ({@code FMOD_STUDIO_EVENT_PROPERTY}, FMOD 2.01.07), the index
 * of {@code FMOD_Studio_EventInstance_SetProperty}, which accepts exactly these six.
 */
public final class FMOD_STUDIO_EVENT_PROPERTY {
  private FMOD_STUDIO_EVENT_PROPERTY() {}

  public static final int FMOD_STUDIO_EVENT_PROPERTY_CHANNELPRIORITY = 0;
  public static final int FMOD_STUDIO_EVENT_PROPERTY_SCHEDULE_DELAY = 1;
  public static final int FMOD_STUDIO_EVENT_PROPERTY_SCHEDULE_LOOKAHEAD = 2;
  public static final int FMOD_STUDIO_EVENT_PROPERTY_MINIMUM_DISTANCE = 3;
  public static final int FMOD_STUDIO_EVENT_PROPERTY_MAXIMUM_DISTANCE = 4;
  public static final int FMOD_STUDIO_EVENT_PROPERTY_COOLDOWN = 5;
}
