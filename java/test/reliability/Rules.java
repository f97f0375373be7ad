package reliability;

import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Set;
import reliability.BadArguments.Case;
import reliability.BadArguments.Subject;
import support.ExplodingInteger;

/**
 * The outcome each convention gives a bad call. Where the subject (the handle first, or the
 * process's system for the composed natives) names nothing live, the outcome is exact: FMOD's
 * FMOD_ERR_INVALID_HANDLE as the convention passes it on. On a live subject the bad arguments
 * still fix the NullPointerException and enumeration rules; otherwise the call must come back
 * with a result in FMOD's range or an exception of the classes the convention uses.
 */
final class Rules {
  static final int INVALID_HANDLE = 30;
  static final int INVALID_PARAM = 31;
  static final int NO_STORAGE = 38;  // FMOD_ERR_MEMORY
  static final int LAST_RESULT = 81;
  static final String ARGUMENT_IS_NULL = "argument is NULL";
  /** Natives whose one call may be followed by another on the same object. */
  static final Map<String, String> FOLLOW_UPS = Map.of(
      "FMOD_Sound_SetMode", "FMOD_Sound_SetLoopCount",
      "FMOD_Channel_SetMode", "FMOD_Channel_SetLoopCount");
  /** Core natives that refuse missing arrays and holders themselves, without calling FMOD. */
  static final Set<String> ARRAY_GUARDED = Set.of("FMOD_Sound_Lock", "FMOD_Sound_Unlock");
  /** The pending VM exceptions a Java caller may see from a native of any convention. */
  static final Set<Class<?>> VM_EXCEPTIONS = Set.of(ArrayIndexOutOfBoundsException.class,
      NoSuchFieldError.class, ArithmeticException.class);

  final List<String> violations = new ArrayList<>();
  private String context;

  void verify(Native n, Case c, Phase phase, Outcome o) {
    context = phase + " " + n.name() + " [" + c.label() + "] " + o;
    switch (n.convention()) {
      case CORE_RESULT, CORE_VALUE -> core(n, c, o);
      case CORE_UNBOUND -> unbound(n, c, o);
      case GLOBAL_SYSTEM -> global(n, c, phase.coreDead(), o);
      case VOICE -> VoiceRules.verify(this, n, c, phase, o);
      case STUDIO_SYSTEM -> studio(n, c, phase.studioDead(), o);
      case STUDIO_OBJECT -> studio(n, c, c.subject() != Subject.LIVE, o);
      case STUDIO_BLOCK -> block(n, o);
      case CREATION -> throw new IllegalArgumentException("creation natives take no arguments");
    }
  }

  /** Blocks are only ever swept at address 0: any other made-up address would be read. */
  private void block(Native n, Outcome o) {
    if (n.name().endsWith("_Free")) {
      expect(o, null, true);
    } else {
      expectThrown(o, NullPointerException.class, ARGUMENT_IS_NULL, true);
    }
  }

  private void core(Native n, Case c, Outcome o) {
    Object[] args = c.args();
    if (ARRAY_GUARDED.contains(n.name()) && !holdsLockArguments(args)) {
      expect(o, INVALID_PARAM, true);
      return;
    }
    int clock = firstUnusableClock(n, args);
    if (clock >= 0) {
      if (args[clock] == null || anyZeroLongBefore(args, clock)) {
        expect(o, 0, true);
      } else {
        expectThrown(o, ArithmeticException.class, null, true);
      }
      return;
    }
    check(o.thrown() == null || (c.subject() == Subject.LIVE
        && VM_EXCEPTIONS.contains(o.thrown().getClass())), "no exception");
    if (o.trace().isEmpty() && Objects.equals(o.value(), NO_STORAGE) && asksHugeName(n, args)) {
      return;  // a name buffer of 2 GiB does not fit a 32-bit process
    }
    if (o.trace().isEmpty()) {
      // Stopped at a value address of 0: it returns 0 and calls nothing.
      check(anyZeroLongBefore(args, args.length), "stopped only at a 0 address");
      expect(o, StudioAnswer.zeroOf(n.returns()), true);
      return;
    }
    List<String> functions = o.functions();
    check(functions.get(0).equals(n.tracedAs()), "the one FMOD call is " + n.tracedAs());
    for (String later : functions.subList(1, functions.size())) {
      check(later.equals(FOLLOW_UPS.get(n.name())), "no other FMOD call");
    }
    if (c.subject() != Subject.LIVE) {
      Object dead = n.convention() == Native.Convention.CORE_VALUE
          ? StudioAnswer.zeroOf(n.returns()) : INVALID_HANDLE;
      check(Objects.equals(dead, o.value()), "answers " + dead);
    } else if (n.convention() == Native.Convention.CORE_RESULT) {
      expectResultCode(o);
    }
  }

  private static boolean holdsLockArguments(Object[] args) {
    Object lockState = args[args.length - 1];
    if (!(lockState instanceof long[] state) || state.length < 4) return false;
    // FMOD_Sound_Lock: data1, data2, len1Holder, len2Holder precede the lock state.
    return args.length == 2 || (args[3] != null && args[5] != null && args[6] != null);
  }

  /** Whether a name output (a String and its length) asks for a buffer of Integer.MAX_VALUE. */
  private static boolean asksHugeName(Native n, Object[] args) {
    Class<?>[] types = n.types();
    for (int p = 0; p + 1 < args.length; p++) {
      if (types[p] == String.class && args[p] != null && types[p + 1] == int.class
          && (Integer) args[p + 1] == Integer.MAX_VALUE) {
        return true;
      }
    }
    return false;
  }

  /** The first clock that ends the native: a null one, or one whose bytes cannot be had. */
  private static int firstUnusableClock(Native n, Object[] args) {
    for (int i = 0; i < args.length; i++) {
      boolean clock = n.types()[i] == BigInteger.class;
      if (clock && (args[i] == null || args[i] instanceof ExplodingInteger)) return i;
    }
    return -1;
  }

  private static boolean anyZeroLongBefore(Object[] args, int end) {
    for (int i = 1; i < end; i++) {
      if (args[i] instanceof Long value && value == 0L) return true;
    }
    return false;
  }

  private void unbound(Native n, Case c, Outcome o) {
    check(o.thrown() == null, "no exception");
    if (o.trace().isEmpty()) {
      check(anyZeroLongBefore(c.args(), c.args().length) || Objects.equals(c.args()[0], 0L),
          "stopped only at a 0 address");
      expect(o, 0, true);
      return;
    }
    check(o.functions().equals(List.of(n.name())), "one FMOD call of its name");
    expectResultCode(o);
  }

  private void global(Native n, Case c, boolean dead, Outcome o) {
    String name = n.name();
    Object[] args = c.args();
    boolean nullName = name.equals("FMOD_System_CreateSound") && args[0] == null;
    boolean nullObject = args.length > 1 && n.types()[1] == Object.class && args[1] == null;
    if (nullName || nullObject) {
      expectThrown(o, NullPointerException.class, ARGUMENT_IS_NULL, true);
      return;
    }
    boolean uselessObject = args.length > 1 && args[1] != null
        && args[1].getClass() == Object.class;
    if (!dead) {
      check(o.thrown() == null || o.thrown() instanceof RuntimeException && name.equals(
          "FMOD_System_CreateChannelGroup") || uselessObject
          && o.thrown() instanceof NoSuchFieldError, "only its own exceptions");
      if (o.thrown() == null && n.returns() == int.class) expectResultCode(o);
      return;
    }
    if (name.equals("FMOD_System_CreateChannelGroup")) {
      expectThrown(o, RuntimeException.class, "An invalid object handle was used.", false);
    } else if (uselessObject) {
      expectThrown(o, NoSuchFieldError.class, null, false);
    } else if (n.returns() == long.class) {
      expect(o, 0L, false);
    } else if (name.equals("FMOD_System_GetRecordNumDrivers") || name.equals(
        "FMOD_System_PlayDSP")) {
      expect(o, 0, false);
    } else {
      expect(o, INVALID_HANDLE, false);
    }
  }

  private void studio(Native n, Case c, boolean dead, Outcome o) {
    String name = n.name();
    Object[] args = c.args();
    Class<?>[] types = n.types();
    for (int i = 0; i < args.length; i++) {
      boolean refused = !types[i].isPrimitive() && args[i] == null;
      if (name.equals("FMOD_Studio_EventInstance_SetCallback") && args[i] != null
          && args[i].getClass() == Object.class) {
        expectThrown(o, ClassCastException.class, null, true);
        return;
      }
      if (refused || (i == 0 && c.subject() == Subject.ZERO && StudioAnswer.NULL_TESTED.contains(
          name)) || (StudioAnswer.ID_ADDRESS.getOrDefault(name, -1) == i && args[i].equals(0L))) {
        expectThrown(o, NullPointerException.class, ARGUMENT_IS_NULL, true);
        return;
      }
    }
    int[] enumeration = StudioAnswer.ENUMERATIONS.get(name);
    if (enumeration != null) {
      int value = (Integer) args[enumeration[0]];
      if (value < enumeration[1] || value > enumeration[2]) {
        expectThrown(o, RuntimeException.class, "invalid enum", true);
        return;
      }
    }
    StudioAnswer answer = StudioAnswer.of(n);
    if (!dead) {
      check(o.thrown() == null || o.thrown().getClass() == RuntimeException.class
          && o.thrown().getMessage().endsWith("() != FMOD_OK"), "only its own exceptions");
      return;
    }
    switch (answer.kind()) {
      case DIRECT, LIST -> expectThrown(o, RuntimeException.class, answer.message(), false);
      case PRESET -> {
        if (name.equals(StudioAnswer.GUID_BLOCK)) {
          check(o.thrown() == null && o.value() instanceof Long block && block != 0,
              "a new GUID block");
        } else {
          expect(o, answer.failureValue(), false);
        }
      }
      default -> expect(o, answer.onInvalidHandle(n.returns()), false);
    }
  }

  void expect(Outcome o, Object value, boolean nothingCalled) {
    check(o.thrown() == null, "no exception");
    check(Objects.equals(value, o.value()), "answers " + value);
    if (nothingCalled) check(o.trace().isEmpty(), "FMOD not called");
  }

  void expectThrown(Outcome o, Class<?> type, String message, boolean nothingCalled) {
    if (o.thrown() == null || o.thrown().getClass() != type) {
      check(false, "throws " + type.getSimpleName());
      return;
    }
    if (message != null) check(message.equals(o.thrown().getMessage()), "says " + message);
    if (nothingCalled) check(o.trace().isEmpty(), "FMOD not called");
  }

  void expectResultCode(Outcome o) {
    check(o.value() instanceof Integer code && code >= 0 && code <= LAST_RESULT,
        "an FMOD result code");
  }

  void check(boolean holds, String rule) {
    if (!holds) violations.add(context + ": expected " + rule);
  }
}
