package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.Trace;
import support.BankFiles;

/**
 * A program that starts Studio with FMOD_Studio_Create alone gives the bridge no Java VM: its
 * callbacks are dropped and Studio hears FMOD_OK. (Its own JVM: FMOD_System_Create never runs.)
 */
class CallbacksWithoutJavaVmTest {
  @Test
  void callbacksAreDroppedAndAnsweredWithOk() {
    Sim.reset();
    long system = quillonJNI.FMOD_Studio_Create();
    assertTrue(system > 0);
    String bank = BankFiles.write(StudioFixture.BANK);
    assertTrue(quillonJNI.FMOD_Studio_LoadBankFile(bank) != 0);
    long door = quillonJNI.FMOD_Studio_CreateEventInstance(
        quillonJNI.FMOD_Studio_GetEvent("event:/SFX/Door"));
    Recorder recorder = new Recorder();
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, recorder, 0x828));
    quillonJNI.FMOD_Studio_StartEvent(door);
    quillonJNI.FMOD_Studio_ReleaseEventInstance(door);
    Sim.clearTrace();
    Sim.advance(110);
    Sim.awaitStudioCallbacks();
    assertEquals(List.of(), recorder.calls);
    assertEquals(5, Sim.studioCallbacksDelivered());  // started, two markers, stopped, destroyed
    assertEquals(0, Sim.studioCallbackFailures());
    String getUserData = "FMOD_Studio_EventInstance_GetUserData(" + StudioFixture.hex(door) + ", ADDR)";
    Trace.assertMatches(getUserData, getUserData, getUserData, getUserData, getUserData);
  }
}
