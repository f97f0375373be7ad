package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static studio.StudioFixture.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import support.Trace;
import support.BankFiles;

/** Loading banks, their events and sample data; buses and their settings. */
class BanksAndBusesTest {
  StudioFixture studio;

  @BeforeEach
  void setUp() {
    studio = StudioFixture.start();
  }

  static void assertThrowsRuntime(String message, Executable call) {
    RuntimeException thrown = assertThrows(RuntimeException.class, call);
    assertEquals(RuntimeException.class, thrown.getClass());
    assertEquals(message, thrown.getMessage());
  }

  @Test
  void aLoadedBankIsReturnedWithItsEventsAndSampleData() {
    String file = BankFiles.write(StudioFixture.BANK);
    assertEquals(0, quillonJNI.FMOD_Studio_System_GetBankCount());
    long bank = quillonJNI.FMOD_Studio_LoadBankFile(file);
    assertEquals(1, quillonJNI.FMOD_Studio_System_GetBankCount());
    assertEquals(3, quillonJNI.FMOD_Studio_Bank_GetEventCount(bank));
    assertEquals(0, quillonJNI.FMOD_Studio_LoadSampleData(bank));
    Trace.assertMatches(
        "FMOD_Studio_System_GetBankCount(" + hex(studio.studio) + ", ADDR)",
        "FMOD_Studio_System_LoadBankFile(" + hex(studio.studio) + ", \"" + file + "\", 0, ADDR)",
        "FMOD_Studio_System_GetBankCount(" + hex(studio.studio) + ", ADDR)",
        "FMOD_Studio_Bank_GetEventCount(" + hex(bank) + ", ADDR)",
        "FMOD_Studio_Bank_LoadSampleData(" + hex(bank) + ")");
  }

  @Test
  void loadingFailuresComeBackNegated() {
    assertEquals(-18L, quillonJNI.FMOD_Studio_LoadBankFile("/nonexistent/lyre.bank"));
    assertEquals(-19L, quillonJNI.FMOD_Studio_LoadBankFile(BankFiles.write("event \"x\"")));
    String file = BankFiles.write(StudioFixture.BANK);
    assertTrue(quillonJNI.FMOD_Studio_LoadBankFile(file) > 0);
    assertEquals(-70L, quillonJNI.FMOD_Studio_LoadBankFile(file));  // already loaded
    Sim.failNext("FMOD_Studio_Bank_LoadSampleData", 30);
    assertEquals(-30, quillonJNI.FMOD_Studio_LoadSampleData(0x1234));
  }

  @Test
  void banksLoadOnlyIntoAnInitialisedSystem() {
    Sim.reset();
    assertEquals(0, quillonJNI.FMOD_System_Create());
    assertEquals(-75L, quillonJNI.FMOD_Studio_LoadBankFile(BankFiles.write(StudioFixture.BANK)));
  }

  @Test
  void aNullFileNameOrBusPathIsRefusedBeforeFmod() {
    NullPointerException thrown =
        assertThrows(NullPointerException.class, () -> quillonJNI.FMOD_Studio_LoadBankFile(null));
    assertEquals("argument is NULL", thrown.getMessage());
    assertThrows(NullPointerException.class, () -> quillonJNI.FMOD_Studio_System_GetBus(null));
    Trace.assertNoCalls();
  }

  @Test
  void aBusIsFoundByPathAndAnUnknownPathIsZeroWithoutException() {
    studio.load(StudioFixture.BANK);
    long bus = quillonJNI.FMOD_Studio_System_GetBus("bus:/SFX");
    assertTrue(bus != 0);
    assertEquals(0L, quillonJNI.FMOD_Studio_System_GetBus("bus:/Nowhere"));
    Trace.assertMatches("FMOD_Studio_System_GetBus(" + hex(studio.studio) + ", \"bus:/SFX\", ADDR)",
        "FMOD_Studio_System_GetBus(" + hex(studio.studio) + ", \"bus:/Nowhere\", ADDR)");
  }

  @Test
  void busSettingsReachFmodAndComeBack() {
    studio.load(StudioFixture.BANK);
    long bus = quillonJNI.FMOD_Studio_System_GetBus("bus:/SFX");
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Studio_Bus_SetVolume(bus, 0.25f));
    assertEquals(0, quillonJNI.FMOD_Studio_Bus_SetMute(bus, true));
    assertEquals(0, quillonJNI.FMOD_Studio_Bus_SetPaused(bus, true));
    assertEquals(0.25f, quillonJNI.FMOD_Studio_Bus_GetVolume(bus));
    assertTrue(quillonJNI.FMOD_Studio_Bus_GetMute(bus));
    assertTrue(quillonJNI.FMOD_Studio_Bus_GetPaused(bus));
    assertEquals(0, quillonJNI.FMOD_Studio_Bus_SetPaused(bus, false));
    assertFalse(quillonJNI.FMOD_Studio_Bus_GetPaused(bus));
    String h = hex(bus);
    Trace.assertMatches("FMOD_Studio_Bus_SetVolume(" + h + ", 0.25)",
        "FMOD_Studio_Bus_SetMute(" + h + ", 1)", "FMOD_Studio_Bus_SetPaused(" + h + ", 1)",
        "FMOD_Studio_Bus_GetVolume(" + h + ", ADDR, NULL)",
        "FMOD_Studio_Bus_GetMute(" + h + ", ADDR)", "FMOD_Studio_Bus_GetPaused(" + h + ", ADDR)",
        "FMOD_Studio_Bus_SetPaused(" + h + ", 0)", "FMOD_Studio_Bus_GetPaused(" + h + ", ADDR)");
  }

  @Test
  void failingGettersThrowTheirOwnMessages() {
    long bank = studio.load(StudioFixture.BANK);
    long bus = quillonJNI.FMOD_Studio_System_GetBus("bus:/SFX");
    Sim.failNext("FMOD_Studio_Bus_GetMute", 30);
    assertThrowsRuntime("getMute() != FMOD_OK", () -> quillonJNI.FMOD_Studio_Bus_GetMute(bus));
    Sim.failNext("FMOD_Studio_Bus_GetPaused", 30);
    assertThrowsRuntime("getPaused() != FMOD_OK", () -> quillonJNI.FMOD_Studio_Bus_GetPaused(bus));
    Sim.failNext("FMOD_Studio_Bus_GetVolume", 30);
    assertThrowsRuntime("getVolume() != FMOD_OK", () -> quillonJNI.FMOD_Studio_Bus_GetVolume(bus));
    Sim.failNext("FMOD_Studio_Bank_GetEventCount", 30);
    assertThrowsRuntime("getEventCount() != FMOD_OK",
        () -> quillonJNI.FMOD_Studio_Bank_GetEventCount(bank));
    Sim.failNext("FMOD_Studio_System_GetBankCount", 30);
    assertThrowsRuntime("getBankCount() != FMOD_OK", quillonJNI::FMOD_Studio_System_GetBankCount);
  }

  @Test
  void busAndBankHandlesReachFmodUntestedZeroIncluded() {
    assertEquals(30, quillonJNI.FMOD_Studio_Bus_SetVolume(0, 1));
    assertEquals(30, quillonJNI.FMOD_Studio_Bus_StopAllEvents(0, true));
    assertEquals(-30, quillonJNI.FMOD_Studio_LoadSampleData(0));
    assertThrowsRuntime("getMute() != FMOD_OK", () -> quillonJNI.FMOD_Studio_Bus_GetMute(0));
    Trace.assertMatches("FMOD_Studio_Bus_SetVolume(NULL, 1)", "FMOD_Studio_Bus_StopAllEvents(NULL, 1)",
        "FMOD_Studio_Bank_LoadSampleData(NULL)", "FMOD_Studio_Bus_GetMute(NULL, ADDR)");
  }

  @Test
  void stopAllEventsStopsAtOnceOrLetsEventsFadeOut() {
    studio.load(StudioFixture.BANK);
    long master = quillonJNI.FMOD_Studio_System_GetBus("bus:/");
    long loop = quillonJNI.FMOD_Studio_CreateEventInstance(studio.event("event:/Music/Loop"));
    long door = quillonJNI.FMOD_Studio_CreateEventInstance(studio.event("event:/SFX/Door"));
    quillonJNI.FMOD_Studio_StartEvent(loop);
    quillonJNI.FMOD_Studio_StartEvent(door);
    Sim.advance(5);
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Studio_Bus_StopAllEvents(master, false));
    Sim.advance(1);
    assertEquals(4, quillonJNI.FMOD_Studio_GetPlaybackState(loop));  // stopping: 20 ms fade
    assertEquals(2, quillonJNI.FMOD_Studio_GetPlaybackState(door));  // no fade: stopped
    assertEquals(0, quillonJNI.FMOD_Studio_Bus_StopAllEvents(master, true));
    Sim.advance(1);
    assertEquals(2, quillonJNI.FMOD_Studio_GetPlaybackState(loop));
    Trace.assertMatches("FMOD_Studio_Bus_StopAllEvents(" + hex(master) + ", 0)",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + hex(loop) + ", ADDR)",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + hex(door) + ", ADDR)",
        "FMOD_Studio_Bus_StopAllEvents(" + hex(master) + ", 1)",
        "FMOD_Studio_EventInstance_GetPlaybackState(" + hex(loop) + ", ADDR)");
  }
}
