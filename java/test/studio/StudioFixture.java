package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import support.Addresses;
import support.BankFiles;
import support.Trace;

/** A fresh simulation with the systems made and initialised, and banks written on the fly. */
final class StudioFixture {
  static final boolean WIDE = Addresses.WIDE;

  /** Two buses, a global parameter, a door event with markers and a looping event with a cue. */
  static final String BANK = String.join("\n",
      "# the bank most Studio tests use",
      "bank \"Test\"",
      "bus \"bus:/\"",
      "bus \"bus:/SFX\"",
      "global-parameter \"Weather\" id 0x10 0x20 min 0 max 1 default 0.25 flags 0",
      "global-parameter \"Wind\" id 0x11 0x21 min 0 max 5 default 1 flags 0x80000001",
      "event \"event:/SFX/Door\" length 100 bus \"bus:/SFX\"",
      "parameter \"Speed\" id 1 2 min 0 max 10 default 1 seekspeed 10",
      "parameter \"Size\" id 3 4 min 0 max 3 default 2 type 0 flags 8",
      "marker \"Creak\" 10",
      "marker \"Slam\" 90",
      "event \"event:/Music/Loop\" cue 50 fadeout 20",
      "event \"event:/Pinned\" length 5 guid {01234567-89ab-cdef-0123-456789abcdef}",
      "");

  /** The Studio system handle. */
  final long studio;

  private StudioFixture(long studio) {
    this.studio = studio;
  }

  /** Resets the simulation, then FMOD_System_Create and FMOD_System_Init; clears the trace. */
  static StudioFixture start() {
    Sim.reset();
    assertEquals(0, quillonJNI.FMOD_System_Create());
    List<String> addresses = Trace.assertMatches("FMOD_Studio_System_Create(ADDR, 131335)",
        "FMOD_Studio_System_GetCoreSystem(ADDR, ADDR)", "FMOD_System_GetVersion(ADDR, ADDR)",
        "FMOD_System_GetAdvancedSettings(ADDR, ADDR)", "FMOD_System_SetAdvancedSettings(ADDR, ADDR)");
    assertEquals(0, quillonJNI.FMOD_System_Init(64, 0, 0));
    Sim.clearTrace();
    return new StudioFixture(Long.decode(addresses.get(1)));
  }

  /** Loads a bank with this text; clears the trace. */
  long load(String text) {
    long bank = quillonJNI.FMOD_Studio_LoadBankFile(BankFiles.write(text));
    assertTrue(bank > 0, "bank loaded: " + bank);
    Sim.clearTrace();
    return bank;
  }

  long event(String path) {
    long description = quillonJNI.FMOD_Studio_GetEvent(path);
    assertTrue(description > 0, "event found: " + description);
    return description;
  }

  /** An instance of the event at `path` (BANK loaded first when no bank is); clears the trace. */
  long instance(String path) {
    if (quillonJNI.FMOD_Studio_System_GetBankCount() == 0) load(BANK);
    long instance = quillonJNI.FMOD_Studio_CreateEventInstance(event(path));
    assertTrue(instance != 0, "instance made");
    Sim.clearTrace();
    return instance;
  }

  /** A handle as the trace writes it. */
  static String hex(long handle) {
    return Addresses.hex(handle);
  }
}
