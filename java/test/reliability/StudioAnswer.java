package reliability;

import java.util.Map;
import java.util.Set;

/**
 * How a Studio native answers a failure of FMOD, told from its name and return type: result
 * codes from setters, negated results from handle and count makers, RuntimeException
 * "<method>() != FMOD_OK" from value getters, and a preset value from the getters that do not
 * look at FMOD's result. The natives a rule does not place are listed.
 */
record StudioAnswer(Kind kind, Object failureValue, String message) {
  enum Kind { RESULT, NEGATED, DIRECT, PRESET, LIST }

  static final int INVALID_HANDLE = 30;

  /** Instance natives that refuse a 0 handle with NullPointerException. */
  static final Set<String> NULL_TESTED = Set.of("FMOD_Studio_EventInstance_Stop",
      "FMOD_Studio_ReleaseEventInstance", "FMOD_Studio_EventInstance3D",
      "FMOD_Studio_GetPlaybackState", "FMOD_Studio_EventInstance_SetVolume",
      "FMOD_Studio_EventInstance_GetVolume", "FMOD_Studio_EventInstance_SetParameterByName",
      "FMOD_Studio_GetParameter");
  /** Natives that read a parameter ID block, and where its address is among their parameters. */
  static final Map<String, Integer> ID_ADDRESS = Map.of(
      "FMOD_Studio_System_SetParameterByID", 0, "FMOD_Studio_EventInstance_SetParameterByID", 1);
  /** Natives that check an enumeration argument: its parameter and its valid range. */
  static final Map<String, int[]> ENUMERATIONS =
      Map.of("FMOD_Studio_EventInstance_SetProperty", new int[] {1, 0, 5});

  private static final Map<String, Object> PRESETS = Map.of(
      "FMOD_Studio_EventDescription_HasCue", false,
      "FMOD_Studio_GetParameter", 0.0f,
      "FMOD_Studio_EventDescription_GetLength", -1L,
      "FMOD_Studio_GetTimelinePosition", 0L,
      "FMOD_Studio_GetPlaybackState", 2,  // FMOD_STUDIO_PLAYBACK_STOPPED
      "FMOD_Studio_System_GetBus", 0L);
  private static final Set<String> NEGATED_INTS = Set.of("FMOD_Studio_LoadSampleData",
      "FMOD_Studio_LoadEventSampleData", "FMOD_Studio_System_SetParameterByName",
      "FMOD_Studio_EventInstance_SetParameterByName",
      "FMOD_Studio_System_GetParameterDescriptionCount",
      "FMOD_Studio_EventDescription_GetParameterDescriptionCount",
      "FMOD_Studio_System_GetParameterDescriptionList");
  /** Hands a new GUID block to Java whatever FMOD answers. */
  static final String GUID_BLOCK = "FMOD_Studio_EventDescription_GetID";

  static StudioAnswer of(Native n) {
    String name = n.name();
    Class<?> returns = n.returns();
    if (PRESETS.containsKey(name)) return new StudioAnswer(Kind.PRESET, PRESETS.get(name), null);
    if (name.equals(GUID_BLOCK)) return new StudioAnswer(Kind.PRESET, null, null);
    if (NEGATED_INTS.contains(name) || returns == long.class) {
      return new StudioAnswer(Kind.NEGATED, null, null);
    }
    String method = name.substring(name.lastIndexOf('_') + 1);
    if (name.endsWith("List")) {
      return new StudioAnswer(Kind.LIST, -1, messageOf(method.replace("List", "Count")));
    }
    if (returns == int.class && !method.endsWith("Count")) {
      return new StudioAnswer(Kind.RESULT, null, null);
    }
    Object failure = returns == int.class ? (Object) (-1)
        : returns == boolean.class ? (Object) false
        : returns == float.class ? (Object) 0.0f
        : null;  // String, void
    return new StudioAnswer(Kind.DIRECT, failure, messageOf(method));
  }

  private static String messageOf(String method) {
    return Character.toLowerCase(method.charAt(0)) + method.substring(1) + "() != FMOD_OK";
  }

  /** What the native gives back when FMOD answers FMOD_ERR_INVALID_HANDLE. */
  Object onInvalidHandle(Class<?> returns) {
    return switch (kind) {
      case RESULT -> INVALID_HANDLE;
      case NEGATED -> returns == long.class ? (Object) (long) -INVALID_HANDLE : -INVALID_HANDLE;
      default -> failureValue;
    };
  }

  /** What the native returns after refusing a null argument. */
  static Object refusedValue(Class<?> returns, String name) {
    if (name.endsWith("List") || name.equals("FMOD_Studio_EventInstance_SetCallback")) return -1;
    return zeroOf(returns);
  }

  static Object zeroOf(Class<?> type) {
    if (type == int.class) return 0;
    if (type == long.class) return 0L;
    if (type == float.class) return 0.0f;
    if (type == boolean.class) return false;
    return null;
  }
}
