package reliability;

import fmod.quillonJNI;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * One native of fmod.quillonJNI and the convention its answers follow, told from its name and
 * Java signature; the few natives that a name or signature does not place are listed here.
 */
record Native(Method method, Convention convention) {
  /** How a native reports what happened. */
  enum Convention {
    /** One FMOD call of its own name on the handle it takes first; FMOD's result code. */
    CORE_RESULT,
    /** One FMOD call on the handle it takes first; the value fetched, zero when none was. */
    CORE_VALUE,
    /** One FMOD call on no object (debug, memory, file); its arguments are all addresses. */
    CORE_UNBOUND,
    /** Composed on the process's Core system: result codes, or handles that are 0 on failure. */
    GLOBAL_SYSTEM,
    /** The voice path's own natives, each answering in its own way. */
    VOICE,
    /** On the process's Studio system (or the lifecycle natives that drive it). */
    STUDIO_SYSTEM,
    /** On the Studio object whose handle comes first. */
    STUDIO_OBJECT,
    /** Reads or frees a native block that Java holds. */
    STUDIO_BLOCK,
    /** Makes the process's systems; swept by the order scenarios, not with arguments. */
    CREATION,
  }

  static final Set<String> CREATION_NATIVES = Set.of("FMOD_System_Create", "FMOD_Studio_Create");
  static final Set<String> VOICE_NATIVES = Set.of("FMOD_System_CreateRecordSound",
      "FMOD_Sound_GetData", "FMOD_System_SetRecordVolume", "FMOD_System_SetVADMode",
      "FMOD_System_CreateRAWPlaySound", "FMOD_System_RAWPlayData",
      "FMOD_System_SetRawPlayBufferingPeriod");
  /** Lifecycle natives whose answer is Studio's. */
  static final Set<String> STUDIO_LIFECYCLE = Set.of("FMOD_System_Init", "FMOD_System_Update");
  /** Core natives that return the value itself although their signature says int. */
  static final Set<String> INT_VALUE_NATIVES = Set.of("FMOD_Sound_GetLength");
  /** Natives whose one FMOD call has another name. */
  static final Map<String, String> TRACED_AS = Map.of(
      "FMOD_RecordSound_Release", "FMOD_Sound_Release",
      "FMOD_RAWPlaySound_Release", "FMOD_Sound_Release");

  static List<Native> all() {
    return Arrays.stream(quillonJNI.class.getDeclaredMethods())
        .filter(m -> Modifier.isNative(m.getModifiers()) && Modifier.isStatic(m.getModifiers()))
        .sorted(Comparator.comparing(Method::getName))
        .map(m -> new Native(m, conventionOf(m)))
        .toList();
  }

  private static Convention conventionOf(Method method) {
    String name = method.getName();
    Class<?>[] types = method.getParameterTypes();
    boolean handleFirst = types.length > 0 && types[0] == long.class;
    if (CREATION_NATIVES.contains(name)) return Convention.CREATION;
    if (VOICE_NATIVES.contains(name)) return Convention.VOICE;
    if (STUDIO_LIFECYCLE.contains(name)) return Convention.STUDIO_SYSTEM;
    if (name.startsWith("FMOD_Studio_ParameterDescription_")) return Convention.STUDIO_BLOCK;
    if (name.startsWith("FMOD_Studio_")) {
      return handleFirst && !name.startsWith("FMOD_Studio_System_")
          ? Convention.STUDIO_OBJECT : Convention.STUDIO_SYSTEM;
    }
    if (name.matches("FMOD_(Debug|Memory|File)_.*")) return Convention.CORE_UNBOUND;
    boolean onSystem = name.startsWith("FMOD_System_");
    if (!handleFirst || (onSystem && method.getReturnType() == long.class)) {
      return Convention.GLOBAL_SYSTEM;
    }
    if (method.getReturnType() != int.class || INT_VALUE_NATIVES.contains(name)) {
      return Convention.CORE_VALUE;
    }
    return Convention.CORE_RESULT;
  }

  String name() {
    return method.getName();
  }

  Class<?>[] types() {
    return method.getParameterTypes();
  }

  Class<?> returns() {
    return method.getReturnType();
  }

  /** Whether the first parameter names the object the native acts on. */
  boolean hasSubject() {
    return convention == Convention.CORE_RESULT || convention == Convention.CORE_VALUE
        || convention == Convention.STUDIO_OBJECT;
  }

  /** The FMOD function its one call is traced as. */
  String tracedAs() {
    return TRACED_AS.getOrDefault(name(), name());
  }

  /**
   * The kind of object (as fmodsim.Sim names kinds) that the first parameter names, or null for
   * a native without a subject.
   */
  String subjectKind() {
    if (!hasSubject()) return null;
    String name = name();
    if (name.startsWith("FMOD_Studio_")) {
      if (name.startsWith("FMOD_Studio_Bank_") || name.equals("FMOD_Studio_LoadSampleData")) {
        return "bank";
      }
      if (name.startsWith("FMOD_Studio_Bus_")) return "bus";
      if (name.startsWith("FMOD_Studio_EventDescription_")
          || name.equals("FMOD_Studio_CreateEventInstance")
          || name.equals("FMOD_Studio_LoadEventSampleData")) {
        return "eventdescription";
      }
      return "eventinstance";
    }
    String family = name.substring("FMOD_".length(), name.indexOf('_', "FMOD_".length()));
    return switch (family) {
      case "RecordSound", "RAWPlaySound" -> "sound";
      default -> family.toLowerCase();
    };
  }
}
