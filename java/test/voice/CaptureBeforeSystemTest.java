package voice;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import fmod.quillonJNI;
import fmodsim.Sim;
import org.junit.jupiter.api.Test;

/** The capture natives before FMOD_System_Create has made the global system (a fresh VM). */
class CaptureBeforeSystemTest {
  @Test
  void creationNeedsTheGlobalSystem() {
    Sim.reset();
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateRecordSound(0, 0x40A, 2, 48000));
    assertEquals("invalid globalSystem variable", thrown.getMessage());
    assertEquals(0, Sim.trace().length);
    // FMOD itself answers the other natives: an invalid handle, as a count of 0.
    assertEquals(0, quillonJNI.FMOD_System_GetRecordNumDrivers());
    assertEquals(-1L, quillonJNI.FMOD_System_SetVADMode(1));
    assertEquals(0, quillonJNI.FMOD_System_SetRecordVolume(5));
  }
}
