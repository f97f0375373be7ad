package reliability;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;
import support.ExplodingInteger;
import support.Holder;
import support.RecordDriverInfo;

/**
 * Bad argument lists for a native, built from its Java parameter types: 0 and unknown handles,
 * 0 addresses, null and short arrays, null and wrongly typed objects, null Strings, extreme
 * integers, NaN and infinite floats, clocks of every width. A long that may be read as an
 * address (a value address, a parameter block) is only ever 0 or scratch memory, never a
 * made-up number.
 */
final class BadArguments {
  /** What the first parameter names in a case. */
  enum Subject { NONE, ZERO, DEAD, LIVE }

  /** One call to make: its label, its arguments and what the subject handle is. */
  record Case(String label, Object[] args, Subject subject) {}

  /** Handles the simulation never issued. */
  static final long[] UNKNOWN = {0x5eed_0bad_f00d_1230L, -1L, Long.MIN_VALUE + 0x40};
  static final int[] INTS = {Integer.MIN_VALUE, -1, Integer.MAX_VALUE};
  static final float[] FLOATS = {Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY};
  static final long[] LONGS = {Long.MIN_VALUE, -1L, Long.MAX_VALUE, 0xFFFF_FFFFL};
  /** Texts FMOD may not expect: empty, long, and with a NUL and characters beyond ASCII. */
  static final String[] STRINGS = {"", "sweep/\u0000/\u00e9/\ud83c\udfb5/".repeat(4096), "sweep"};
  static final BigInteger[] CLOCKS = {BigInteger.ONE.shiftLeft(64).subtract(BigInteger.ONE),
      BigInteger.valueOf(-1), BigInteger.ONE.shiftLeft(1000)};

  private final Native n;
  private final long scratch;

  /** {@code scratch}: zero-filled native memory, large enough for any structure FMOD reads. */
  BadArguments(Native n, long scratch) {
    this.n = n;
    this.scratch = scratch;
  }

  /** Cases whose subject names no live object of its kind (or that have no subject). */
  List<Case> deadCases(List<Long> deadHandles) {
    List<Case> cases = new ArrayList<>();
    cases.add(new Case("zeros", zeros(), n.hasSubject() ? Subject.ZERO : Subject.NONE));
    Subject dead = n.hasSubject() ? Subject.DEAD : Subject.NONE;
    List<Long> subjects = n.hasSubject() ? deadHandles : List.of(0L);
    // Every extreme with the first subject; one set of them with each other kind of dead one.
    for (int i = 0; i < INTS.length; i++) {
      cases.add(new Case("extremes " + i, filled(subjects.get(0), i, true), dead));
    }
    for (long handle : subjects.subList(1, subjects.size())) {
      cases.add(new Case("extremes 1 on " + Long.toHexString(handle), filled(handle, 1, true),
          dead));
    }
    long handle = subjects.get(0);
    if (hasReferences()) cases.add(new Case("null references", nullRefs(handle, true), dead));
    if (hasReferences()) cases.add(new Case("objects of no use", uselessObjects(handle), dead));
    for (int length : new int[] {0, 1}) {
      if (hasArrays()) {
        cases.add(new Case("arrays of " + length, arrays(handle, length, true), dead));
      }
    }
    if (hasClocks()) cases.add(new Case("clock without bytes", exploding(handle), dead));
    return cases;
  }

  /** Cases on a live subject: every address 0, everything else as bad as above. */
  List<Case> liveCases(long live) {
    List<Case> cases = new ArrayList<>();
    for (int i = 0; i < INTS.length; i++) {
      cases.add(new Case("live extremes " + i, filled(live, i, false), Subject.LIVE));
      cases.add(new Case("live extremes with memory " + i, filled(live, i, true), Subject.LIVE));
    }
    if (hasReferences()) cases.add(new Case("live null references", nullRefs(live, false),
        Subject.LIVE));
    for (int length : new int[] {0, 1}) {
      if (hasArrays()) {
        cases.add(new Case("live arrays of " + length, arrays(live, length, false), Subject.LIVE));
      }
    }
    return cases;
  }

  private Object[] zeros() {
    Class<?>[] types = n.types();
    Object[] args = new Object[types.length];
    for (int i = 0; i < types.length; i++) args[i] = StudioAnswer.zeroOf(types[i]);
    return args;
  }

  /**
   * The subject, then every other long as scratch memory (dead subjects) or 0 (live ones),
   * scalars at extreme {@code i}, and references that are usable.
   */
  private Object[] filled(long subject, int i, boolean scratchAddresses) {
    Class<?>[] types = n.types();
    Object[] args = new Object[types.length];
    for (int p = 0; p < types.length; p++) {
      Class<?> type = types[p];
      if (type == long.class) {
        args[p] = p == 0 && n.hasSubject() ? subject : otherLong(p, i, scratchAddresses);
      } else if (type == int.class) {
        args[p] = INTS[(i + p) % INTS.length];
      } else if (type == float.class) {
        args[p] = FLOATS[(i + p) % FLOATS.length];
      } else if (type == boolean.class) {
        args[p] = (i + p) % 2 == 0;
      } else if (type == BigInteger.class) {
        args[p] = CLOCKS[(i + p) % CLOCKS.length];
      } else if (type == String.class) {
        args[p] = STRINGS[(i + p) % STRINGS.length];
      } else {
        args[p] = usable(type);
      }
    }
    return args;
  }

  private Object otherLong(int p, int i, boolean scratchAddresses) {
    if (!longsAreScalars()) return scratchAddresses ? scratch : 0L;
    return LONGS[(i + p) % LONGS.length];
  }

  /** Whether the native's longs other than its subject are numbers rather than addresses. */
  private boolean longsAreScalars() {
    return switch (n.convention()) {
      case VOICE, GLOBAL_SYSTEM, STUDIO_SYSTEM -> !StudioAnswer.ID_ADDRESS.containsKey(n.name());
      default -> false;
    };
  }

  private Object usable(Class<?> type) {
    if (type == byte[].class) return new byte[4096];
    if (type == short[].class) return new short[512];
    if (type == long[].class) return new long[8];
    if (n.name().equals("FMOD_Studio_EventInstance_SetCallback")) {
      return new FMOD_STUDIO_EVENT_CALLBACK();
    }
    if (n.name().equals("FMOD_System_GetRecordDriverInfo")) return new RecordDriverInfo();
    return new Holder(-7);
  }

  private Object[] nullRefs(long subject, boolean scratchAddresses) {
    Object[] args = filled(subject, 0, scratchAddresses);
    for (int p = 0; p < args.length; p++) {
      if (!n.types()[p].isPrimitive()) args[p] = null;
    }
    return args;
  }

  private Object[] uselessObjects(long subject) {
    Object[] args = filled(subject, 1, true);
    for (int p = 0; p < args.length; p++) {
      if (n.types()[p] == Object.class) args[p] = new Object();
    }
    return args;
  }

  private Object[] arrays(long subject, int length, boolean scratchAddresses) {
    Object[] args = filled(subject, 2, scratchAddresses);
    for (int p = 0; p < args.length; p++) {
      Class<?> type = n.types()[p];
      if (type.isArray()) args[p] = java.lang.reflect.Array.newInstance(type.getComponentType(),
          length);
    }
    return args;
  }

  private Object[] exploding(long subject) {
    Object[] args = filled(subject, 0, true);
    for (int p = 0; p < args.length; p++) {
      if (n.types()[p] == BigInteger.class) args[p] = new ExplodingInteger();
    }
    return args;
  }

  private boolean hasReferences() {
    for (Class<?> type : n.types()) {
      if (!type.isPrimitive()) return true;
    }
    return false;
  }

  private boolean hasArrays() {
    for (Class<?> type : n.types()) {
      if (type.isArray()) return true;
    }
    return false;
  }

  private boolean hasClocks() {
    for (Class<?> type : n.types()) {
      if (type == BigInteger.class) return true;
    }
    return false;
  }
}
