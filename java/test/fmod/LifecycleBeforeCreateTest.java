package fmod;

import static org.junit.jupiter.api.Assertions.assertEquals;

import fmodsim.Sim;
import org.junit.jupiter.api.Test;
import support.Trace;

/** A program that calls the lifecycle natives before FMOD_System_Create (a JVM of its own). */
class LifecycleBeforeCreateTest {
  @Test
  void initAndUpdateBeforeAnySystemExistsGetFmodsInvalidHandleAnswer() {
    Sim.reset();
    assertEquals(30, quillonJNI.FMOD_System_Init(32, 0, 0));
    assertEquals(30, quillonJNI.FMOD_System_Update());
    Trace.assertMatches(
        "FMOD_System_SetSoftwareFormat(NULL, 32000, 6, 0)",
        "FMOD_Studio_System_Initialize(NULL, 32, 0, 0, NULL)",
        "FMOD_Studio_System_Update(NULL)",
        "FMOD_Studio_System_GetBufferUsage(NULL, ADDR)");
  }
}
