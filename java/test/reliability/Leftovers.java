package reliability;

import fmod.quillonJNI;
import reliability.BadArguments.Case;

/** Gives back what a swept call made for Java: native blocks, and sounds that were created. */
final class Leftovers {
  private Leftovers() {}

  static void give(Native n, Case c, Outcome o) {
    if (o.thrown() != null || o.value() == null) return;
    switch (n.name()) {
      case "FMOD_Studio_EventDescription_GetID",
          "FMOD_Studio_EventDescription_GetParameterDescriptionByIndex" -> {
        long block = (Long) o.value();
        if (block > 0) quillonJNI.FMOD_Studio_ParameterDescription_Free(block);
      }
      case "FMOD_Studio_System_GetParameterDescriptionList" -> {
        long[] blocks = (long[]) c.args()[0];
        for (int i = 0; i < (Integer) o.value(); i++) {
          quillonJNI.FMOD_Studio_ParameterDescription_Free(blocks[i]);
        }
      }
      case "FMOD_System_CreateRecordSound" -> {
        if ((Long) o.value() != 0) quillonJNI.FMOD_RecordSound_Release((Long) o.value());
      }
      case "FMOD_System_CreateRAWPlaySound" -> {
        if ((Long) o.value() != 0) quillonJNI.FMOD_RAWPlaySound_Release((Long) o.value());
      }
      default -> {}
    }
  }
}
