package playback;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import fmod.quillonJNI;
import fmodsim.Sim;
import org.junit.jupiter.api.Test;
import support.Trace;

/** Raw-play natives in a fresh VM, before FMOD_System_Create has made the global system. */
class RawPlayWithoutSystemTest {
  @Test
  void creationNeedsTheGlobalSystemAndPushesFindNoVoice() {
    Sim.reset();
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRAWPlaySound(0x480, 2, 16000));
    assertEquals("invalid globalSystem variable", thrown.getMessage());
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(0x1234, new short[16], 16));
    Trace.assertNoCalls();
  }
}
