package studio;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static studio.StudioFixture.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import support.Trace;

/** Lists into Java arrays, and the parameter description blocks with their accessors. */
class ListQueriesTest {
  StudioFixture studio;

  @BeforeEach
  void setUp() {
    studio = StudioFixture.start();
  }

  static long[] filled(int length) {
    long[] array = new long[length];
    Arrays.fill(array, -7);
    return array;
  }

  long[] loadBanks(int count) {
    long[] banks = new long[count];
    for (int i = 0; i < count; i++) banks[i] = studio.load("bank \"B" + i + "\"\nbus \"bus:/\"\n");
    return banks;
  }

  static void assertRuntime(String message, Executable call) {
    assertEquals(message, assertThrows(RuntimeException.class, call).getMessage());
  }

  @Test
  void withNoBanksNothingIsListedAndTheArrayIsUntouched() {
    long[] array = filled(3);
    assertEquals(0, quillonJNI.FMOD_Studio_System_GetBankList(array));
    assertEquals(0, quillonJNI.FMOD_Studio_System_GetBankList(new long[0]));
    assertArrayEquals(filled(3), array);
    String count = "FMOD_Studio_System_GetBankCount(" + hex(studio.studio) + ", ADDR)";
    Trace.assertMatches(count, count);
  }

  @Test
  void fewerBanksThanTheArrayHoldsFillItsStartAndLeaveTheRest() {
    long[] banks = loadBanks(3);
    long[] array = filled(10);
    assertEquals(3, quillonJNI.FMOD_Studio_System_GetBankList(array));
    assertArrayEquals(banks, Arrays.copyOf(array, 3));
    assertArrayEquals(filled(7), Arrays.copyOfRange(array, 3, 10));
  }

  @Test
  void moreBanksThanTheArrayHoldsFillItAndAreAskedForInFull() {
    long[] banks = loadBanks(5);
    long[] array = filled(2);
    assertEquals(2, quillonJNI.FMOD_Studio_System_GetBankList(array));
    assertArrayEquals(Arrays.copyOf(banks, 2), array);
    Trace.assertMatches("FMOD_Studio_System_GetBankCount(" + hex(studio.studio) + ", ADDR)",
        "FMOD_Studio_System_GetBankList(" + hex(studio.studio) + ", ADDR, 5, ADDR)");
  }

  @Test
  void aFailingQueryLeavesTheArrayExactlyAsItWas() {
    loadBanks(2);
    long[] array = filled(4);
    Sim.failNext("FMOD_Studio_System_GetBankList", 30);
    assertRuntime("getBankList() != FMOD_OK", () -> quillonJNI.FMOD_Studio_System_GetBankList(array));
    Sim.failNext("FMOD_Studio_System_GetBankCount", 30);
    assertRuntime("getBankCount() != FMOD_OK", () -> quillonJNI.FMOD_Studio_System_GetBankList(array));
    assertArrayEquals(filled(4), array);
  }

  @Test
  void aNullArrayIsRefusedBeforeFmod() {
    List<Executable> calls = List.of(
        () -> quillonJNI.FMOD_Studio_System_GetBankList(null),
        () -> quillonJNI.FMOD_Studio_Bank_GetEventList(0x1234, null),
        () -> quillonJNI.FMOD_Studio_EventDescription_GetInstanceList(0x1234, null),
        () -> quillonJNI.FMOD_Studio_System_GetParameterDescriptionList(null),
        () -> quillonJNI.FMOD_Studio_ParameterDescription_GetName(0),
        () -> quillonJNI.FMOD_Studio_ParameterDescription_GetID(0),
        () -> quillonJNI.FMOD_Studio_ParameterDescription_GetFlags(0));
    for (Executable call : calls) {
      assertEquals("argument is NULL", assertThrows(NullPointerException.class, call).getMessage());
    }
    quillonJNI.FMOD_Studio_ParameterDescription_Free(0);
    Trace.assertNoCalls();
  }

  @Test
  void aBanksEventsAreListedAsDescriptionHandles() {
    long bank = studio.load(StudioFixture.BANK);
    long[] array = filled(4);
    assertEquals(3, quillonJNI.FMOD_Studio_Bank_GetEventList(bank, array));
    assertArrayEquals(new long[] {studio.event("event:/SFX/Door"), studio.event("event:/Music/Loop"),
        studio.event("event:/Pinned"), -7}, array);
    Sim.failNext("FMOD_Studio_Bank_GetEventList", 30);
    assertRuntime("getEventList() != FMOD_OK", () -> quillonJNI.FMOD_Studio_Bank_GetEventList(bank, array));
    assertRuntime("getEventCount() != FMOD_OK", () -> quillonJNI.FMOD_Studio_Bank_GetEventList(0, array));
  }

  @Test
  void instancesAreAskedForNoMoreThanTheArrayHolds() {
    studio.load(StudioFixture.BANK);
    long door = studio.event("event:/SFX/Door");
    long[] made = new long[3];
    for (int i = 0; i < 3; i++) made[i] = quillonJNI.FMOD_Studio_CreateEventInstance(door);
    Sim.clearTrace();
    long[] array = filled(2);
    assertEquals(2, quillonJNI.FMOD_Studio_EventDescription_GetInstanceList(door, array));
    assertArrayEquals(Arrays.copyOf(made, 2), array);
    Trace.assertMatches("FMOD_Studio_EventDescription_GetInstanceCount(" + hex(door) + ", ADDR)",
        "FMOD_Studio_EventDescription_GetInstanceList(" + hex(door) + ", ADDR, 2, ADDR)");
    Sim.failNext("FMOD_Studio_EventDescription_GetInstanceList", 30);
    assertRuntime("getInstanceList() != FMOD_OK",
        () -> quillonJNI.FMOD_Studio_EventDescription_GetInstanceList(door, array));
    assertRuntime("getInstanceCount() != FMOD_OK",
        () -> quillonJNI.FMOD_Studio_EventDescription_GetInstanceList(0, array));
  }

  @Test
  void globalParametersComeAsSeparateBlocksThatOutliveEachOther() {
    studio.load(StudioFixture.BANK);
    long[] blocks = filled(3);
    assertEquals(2, quillonJNI.FMOD_Studio_System_GetParameterDescriptionList(blocks));
    assertEquals(-7, blocks[2]);
    assertEquals("Weather", quillonJNI.FMOD_Studio_ParameterDescription_GetName(blocks[0]));
    long id = quillonJNI.FMOD_Studio_ParameterDescription_GetID(blocks[0]);
    assertNotEquals(id, quillonJNI.FMOD_Studio_ParameterDescription_GetID(blocks[0]));
    assertEquals(0x4, quillonJNI.FMOD_Studio_ParameterDescription_GetFlags(blocks[0]));  // global
    quillonJNI.FMOD_Studio_ParameterDescription_Free(blocks[0]);
    // The other block and the ID block copied from the freed one are still good.
    assertEquals("Wind", quillonJNI.FMOD_Studio_ParameterDescription_GetName(blocks[1]));
    assertEquals(0x80000005, quillonJNI.FMOD_Studio_ParameterDescription_GetFlags(blocks[1]));
    assertEquals(0x10, Sim.getInt(id));
    assertEquals(0x20, Sim.getInt(id + 4));
    assertEquals(0, quillonJNI.FMOD_Studio_System_SetParameterByID(id, 0.5f, false));
    quillonJNI.FMOD_Studio_ParameterDescription_Free(blocks[1]);
    quillonJNI.FMOD_Studio_ParameterDescription_Free(id);
  }

  @Test
  void theParameterListsCountFailureIsNegatedWithoutAnException() {
    studio.load(StudioFixture.BANK);
    long[] blocks = filled(2);
    Sim.failNext("FMOD_Studio_System_GetParameterDescriptionCount", 30);
    assertEquals(-30, quillonJNI.FMOD_Studio_System_GetParameterDescriptionList(blocks));
    Sim.failNext("FMOD_Studio_System_GetParameterDescriptionList", 31);
    assertRuntime("getParameterDescriptionList() != FMOD_OK",
        () -> quillonJNI.FMOD_Studio_System_GetParameterDescriptionList(blocks));
    assertArrayEquals(filled(2), blocks);
  }
}
