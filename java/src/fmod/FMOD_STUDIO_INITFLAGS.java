package fmod;

/**
 * FMOD Studio's initialisation flags ({@code FMOD_STUDIO_INITFLAGS}, FMOD 2.01.07), the second
 * argument of {@code FMOD_System_Init}, combined with {@code |}.
 */
public final class FMOD_STUDIO_INITFLAGS {
  private FMOD_STUDIO_INITFLAGS() {}

  public static final long FMOD_STUDIO_INIT_NORMAL = 0x0;
  public static final long FMOD_STUDIO_INIT_LIVEUPDATE = 0x1;
  public static final long FMOD_STUDIO_INIT_ALLOW_MISSING_PLUGINS = 0x2;
  public static final long FMOD_STUDIO_INIT_SYNCHRONOUS_UPDATE = 0x4;
  public static final long FMOD_STUDIO_INIT_DEFERRED_CALLBACKS = 0x8;
  public static final long FMOD_STUDIO_INIT_LOAD_FROM_UPDATE = 0x10;
  public static final long FMOD_STUDIO_INIT_MEMORY_TRACKING = 0x20;
}
