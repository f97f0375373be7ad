package fmod;

/**
 * FMOD Core's initialisation flags ({@code FMOD_INITFLAGS}, FMOD 2.01.07), the third argument of
 * {@code FMOD_System_Init}, combined with {@code |}.
 */
public final class FMOD_INITFLAGS {
  private FMOD_INITFLAGS() {}

  public static final long FMOD_INIT_NORMAL = 0x0;
  public static final long FMOD_INIT_STREAM_FROM_UPDATE = 0x1;
  public static final long FMOD_INIT_MIX_FROM_UPDATE = 0x2;
  public static final long FMOD_INIT_3D_RIGHTHANDED = 0x4;
  public static final long FMOD_INIT_CHANNEL_LOWPASS = 0x100;
  public static final long FMOD_INIT_CHANNEL_DISTANCEFILTER = 0x200;
  public static final long FMOD_INIT_PROFILE_ENABLE = 0x10000;
  public static final long FMOD_INIT_VOL0_BECOMES_VIRTUAL = 0x20000;
  public static final long FMOD_INIT_GEOMETRY_USECLOSEST = 0x40000;
  public static final long FMOD_INIT_PREFER_DOLBY_DOWNMIX = 0x80000;
  public static final long FMOD_INIT_THREAD_UNSAFE = 0x100000;
  public static final long FMOD_INIT_PROFILE_METER_ALL = 0x200000;
  public static final long FMOD_INIT_MEMORY_TRACKING = 0x400000;
}
