package fmod;

/**
 * FMOD Studio's event callback kinds ({@code FMOD_STUDIO_EVENT_CALLBACK_TYPE}, FMOD 2.01.07):
 * the mask of {@code FMOD_Studio_EventInstance_SetCallback}, combined with {@code |}. The bridge
 * passes on {@link #FMOD_STUDIO_EVENT_CALLBACK_STARTED}, {@link
 * #FMOD_STUDIO_EVENT_CALLBACK_STOPPED} and {@link #FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER} to
 * the Java object, always adds {@link #FMOD_STUDIO_EVENT_CALLBACK_DESTROYED} for its own
 * clean-up, and ignores the other kinds.
 */
public final class FMOD_STUDIO_EVENT_CALLBACK_TYPE {
  private FMOD_STUDIO_EVENT_CALLBACK_TYPE() {}

  public static final int FMOD_STUDIO_EVENT_CALLBACK_CREATED = 0x1;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_DESTROYED = 0x2;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_STARTING = 0x4;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_STARTED = 0x8;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_RESTARTED = 0x10;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_STOPPED = 0x20;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_START_FAILED = 0x40;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_CREATE_PROGRAMMER_SOUND = 0x80;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_DESTROY_PROGRAMMER_SOUND = 0x100;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_PLUGIN_CREATED = 0x200;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_PLUGIN_DESTROYED = 0x400;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER = 0x800;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_BEAT = 0x1000;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_SOUND_PLAYED = 0x2000;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_SOUND_STOPPED = 0x4000;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_REAL_TO_VIRTUAL = 0x8000;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_VIRTUAL_TO_REAL = 0x10000;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_START_EVENT_COMMAND = 0x20000;
  public static final int FMOD_STUDIO_EVENT_CALLBACK_ALL = 0xFFFFFFFF;
}
