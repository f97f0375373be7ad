package fmod;

/**
 * FMOD's sound mode flags ({@code FMOD_MODE}, FMOD 2.01.07), combined with {@code |}: what
 * {@code FMOD_System_CreateSound}, {@code FMOD_System_CreateRecordSound}, {@code
 * FMOD_System_CreateRAWPlaySound} and {@code FMOD_Sound_SetMode} take and {@code
 * FMOD_Sound_GetMode} writes. The natives that take a mode as a {@code long} use its low 32
 * bits; {@link #FMOD_VIRTUAL_PLAYFROMSTART} is the top bit of those.
 */
public final class FMOD_MODE {
  private FMOD_MODE() {}

  public static final long FMOD_DEFAULT = 0x0;
  public static final long FMOD_LOOP_OFF = 0x1;
  public static final long FMOD_LOOP_NORMAL = 0x2;
  public static final long FMOD_LOOP_BIDI = 0x4;
  public static final long FMOD_2D = 0x8;
  public static final long FMOD_3D = 0x10;
  public static final long FMOD_CREATESTREAM = 0x80;
  public static final long FMOD_CREATESAMPLE = 0x100;
  public static final long FMOD_CREATECOMPRESSEDSAMPLE = 0x200;
  public static final long FMOD_OPENUSER = 0x400;
  public static final long FMOD_OPENMEMORY = 0x800;
  public static final long FMOD_OPENRAW = 0x1000;
  public static final long FMOD_OPENONLY = 0x2000;
  public static final long FMOD_ACCURATETIME = 0x4000;
  public static final long FMOD_MPEGSEARCH = 0x8000;
  public static final long FMOD_NONBLOCKING = 0x10000;
  public static final long FMOD_UNIQUE = 0x20000;
  public static final long FMOD_3D_HEADRELATIVE = 0x40000;
  public static final long FMOD_3D_WORLDRELATIVE = 0x80000;
  public static final long FMOD_3D_INVERSEROLLOFF = 0x100000;
  public static final long FMOD_3D_LINEARROLLOFF = 0x200000;
  public static final long FMOD_3D_LINEARSQUAREROLLOFF = 0x400000;
  public static final long FMOD_3D_INVERSETAPEREDROLLOFF = 0x800000;
  public static final long FMOD_IGNORETAGS = 0x2000000;
  public static final long FMOD_3D_CUSTOMROLLOFF = 0x4000000;
  public static final long FMOD_LOWMEM = 0x8000000;
  public static final long FMOD_OPENMEMORY_POINT = 0x10000000;
  public static final long FMOD_3D_IGNOREGEOMETRY = 0x40000000;
  public static final long FMOD_VIRTUAL_PLAYFROMSTART = 0x80000000L;
}
