package reliability;

import reliability.BadArguments.Case;

/** The voice natives' answers to bad calls, each native having a way of its own. */
final class VoiceRules {
  static final int INTERNAL = 28;  // FMOD_ERR_INTERNAL, the raw-play natives' refusal
  static final int NOT_RECORDING = -2;

  private VoiceRules() {}

  static void verify(Rules rules, Native n, Case c, Phase phase, Outcome o) {
    Object[] args = c.args();
    for (Object arg : args) {
      if (arg == null) {
        rules.expectThrown(o, NullPointerException.class, Rules.ARGUMENT_IS_NULL, true);
        return;
      }
    }
    switch (n.name()) {
      case "FMOD_System_CreateRecordSound" -> {
        boolean driverZero = (int) (long) (Long) args[0] == 0;  // the one simulated driver
        if (phase.globalsNull()) {
          rules.expectThrown(o, RuntimeException.class, "invalid globalSystem variable", false);
        } else if (phase.coreDead() || !driverZero) {
          rules.expect(o, 0L, false);  // the driver query fails: no sound, no exception
        } else if (!isFormat(args[2])) {
          rules.expectThrown(o, RuntimeException.class, "Invalid format", false);
        } else {
          rules.check(o.thrown() instanceof RuntimeException || o.value() instanceof Long,
              "a record sound or its creation's exception");
        }
      }
      case "FMOD_System_CreateRAWPlaySound" -> {
        if (phase.globalsNull()) {
          rules.expectThrown(o, RuntimeException.class, "invalid globalSystem variable", true);
        } else if (!isFormat(args[1])) {
          rules.expectThrown(o, RuntimeException.class, "Invalid format", true);
        } else if (phase.coreDead()) {
          rules.expectThrown(o, RuntimeException.class, "FMOD_System_CreateSound return ERROR",
              false);
        } else {
          rules.check(o.thrown() == null && o.value() instanceof Long, "a raw-play sound");
        }
      }
      case "FMOD_System_SetRawPlayBufferingPeriod" -> {
        long period = (Long) args[0];
        rules.expect(o, period < 100 || period > 32768 ? INTERNAL : 0, true);
      }
      case "FMOD_System_RAWPlayData" -> rules.expect(o, INTERNAL, true);
      case "FMOD_System_SetVADMode" -> rules.expect(o, -1L, true);  // no detector here
      case "FMOD_System_SetRecordVolume" -> rules.expect(o, 0, true);
      // The sweep never has a capture chain: no recording, nothing written, FMOD not asked.
      case "FMOD_Sound_GetData" -> rules.expect(o, NOT_RECORDING, true);
      default -> throw new IllegalArgumentException(n.name());
    }
  }

  private static boolean isFormat(Object format) {
    long value = (Long) format;
    return value >= 1 && value <= 4;  // FMOD_SOUND_FORMAT_PCM8 to PCM32
  }
}
