package fmod;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.LogLines;
import support.Trace;

/** Creating, initialising, updating, closing and releasing the systems, and debug set-up. */
class LifecycleTest {
  static final boolean WIDE = Addresses.WIDE;
  static final String[] CREATE_CALLS = {
    "FMOD_Studio_System_Create(ADDR, 131335)",
    "FMOD_Studio_System_GetCoreSystem(ADDR, ADDR)",
    "FMOD_System_GetVersion(ADDR, ADDR)",
    "FMOD_System_GetAdvancedSettings(ADDR, ADDR)",
    "FMOD_System_SetAdvancedSettings(ADDR, ADDR)",
  };
  LogLines log;

  @BeforeEach
  void setUp() {
    Sim.reset();
    log = new LogLines();
  }

  @AfterEach
  void tearDown() {
    Sim.capturedStdout();  // a failed assertion must not leave standard output captured
    log.close();
  }

  /** FMOD_System_Create; returns the Studio and Core system handles from the trace. */
  static long[] create() {
    assertEquals(0, quillonJNI.FMOD_System_Create());
    List<String> addresses = Trace.assertMatches(CREATE_CALLS);
    Sim.clearTrace();
    return new long[] {Long.decode(addresses.get(1)), Long.decode(addresses.get(3))};
  }

  @Test
  void createMakesTheStudioSystemTakesItsCoreSystemAndTunesAdvancedSettings() {
    Sim.captureStdout();
    assertEquals(0, quillonJNI.FMOD_System_Create());
    String stdout = Sim.capturedStdout();

    List<String> addresses = Trace.assertMatches(CREATE_CALLS);
    String studio = addresses.get(1);
    String core = addresses.get(3);
    assertEquals(core, addresses.get(5));
    assertEquals(core, addresses.get(7));
    assertTrue(!studio.equals(core));
    assertEquals("fmod version:20107\n", stdout);
    assertEquals(List.of("fmod: Java loging: OK\n", "fmod: System Create: OK\n"), log.lines());

    long settings = Sim.malloc(96);
    Sim.readAdvancedSettings(Long.decode(core), settings);
    assertEquals(64, Sim.getInt(settings + 16), "maxVorbisCodecs");
    assertEquals(0x3A83126F, Sim.getInt(settings + (WIDE ? 56 : 44)), "vol0virtualvol bits");
    assertEquals(32, Sim.getInt(settings + 4), "maxMPEGCodecs kept as FMOD had it");
    Sim.free(settings);
  }

  @Test
  void anotherFmodVersionThrowsAfterCreationHasCompleted() {
    Sim.setVersion(0x00020108);
    Sim.captureStdout();
    IllegalStateException thrown =
        assertThrows(IllegalStateException.class, quillonJNI::FMOD_System_Create);
    assertEquals("FMOD version mismatch", thrown.getMessage());
    assertEquals("fmod version:20108\n", Sim.capturedStdout());
    Trace.assertMatches(CREATE_CALLS);
    assertEquals(List.of("fmod: Java loging: OK\n", "fmod: System Create: OK\n"), log.lines());
  }

  @Test
  void aFailedStudioCreationIsLoggedWithItsTextAndReturned() {
    Sim.failNext("FMOD_Studio_System_Create", 20);
    assertEquals(20, quillonJNI.FMOD_System_Create());
    Trace.assertMatches("FMOD_Studio_System_Create(ADDR, 131335)");
    assertEquals(List.of("fmod: Java loging: OK\n",
        "fmod: getLowLevelSystem error: There is a version mismatch between the FMOD header and "
            + "either the FMOD Studio library or the FMOD Low Level library.\n"),
        log.lines());
  }

  @Test
  void aSecondCreateReplacesTheLogTargetAndLinesArriveOnce() {
    create();
    log.clear();
    create();
    assertEquals(List.of("fmod: Java loging: OK\n", "fmod: System Create: OK\n"), log.lines());
  }

  @Test
  void initFixesTheMixerFormatThenInitialisesStudioWithTheLow32BitsOfTheFlags() {
    long[] systems = create();
    assertEquals(0, quillonJNI.FMOD_System_Init(64, 0x1_0000_0001L, 0xFFFF_FFFF_0000_0000L));
    List<String> lines = Trace.lines();
    assertEquals(String.format("FMOD_System_SetSoftwareFormat(0x%x, 32000, 6, 0)", systems[1]),
        lines.get(0));
    assertEquals(String.format("FMOD_Studio_System_Initialize(0x%x, 64, 1, 0, NULL)", systems[0]),
        lines.get(1));
  }

  @Test
  void aFailedStudioInitialisationIsReturnedAndNothingFollows() {
    long[] systems = create();
    Sim.failNext("FMOD_Studio_System_Initialize", 27);
    assertEquals(27, quillonJNI.FMOD_System_Init(32, 0, 0));
    Trace.assertLines(
        String.format("FMOD_System_SetSoftwareFormat(0x%x, 32000, 6, 0)", systems[1]),
        String.format("FMOD_Studio_System_Initialize(0x%x, 32, 0, 0, NULL)", systems[0]));
  }

  @Test
  void updatePrintsTheCommandQueueLineOncePerChange() {
    long[] systems = create();
    assertEquals(0, quillonJNI.FMOD_System_Init(32, 0, 0));
    Sim.clearTrace();
    Sim.captureStdout();
    assertEquals(0, quillonJNI.FMOD_System_Update());
    String studio = String.format("0x%x", systems[0]);
    Trace.assertMatches("FMOD_Studio_System_Update(" + studio + ")",
        "FMOD_Studio_System_GetBufferUsage(" + studio + ", ADDR)");
    Sim.setCommandQueueUsage(2, 100);
    assertEquals(0, quillonJNI.FMOD_System_Update());
    assertEquals(0, quillonJNI.FMOD_System_Update());
    Sim.setCommandQueueUsage(2, 101);
    assertEquals(0, quillonJNI.FMOD_System_Update());
    Sim.setCommandQueueUsage(0, 0);
    assertEquals(0, quillonJNI.FMOD_System_Update());
    assertEquals("COMMAND QUEUE stallCount = 2 peakUsage = 100\n"
            + "COMMAND QUEUE stallCount = 2 peakUsage = 101\n"
            + "COMMAND QUEUE stallCount = 0 peakUsage = 0\n",
        Sim.capturedStdout());
  }

  @Test
  void updateReturnsStudiosResult() {
    create();
    assertEquals(75, quillonJNI.FMOD_System_Update());  // not initialised
  }

  @Test
  void closeAndReleaseActOnTheHandleJavaPasses() {
    long[] systems = create();
    assertEquals(0, quillonJNI.FMOD_System_Close(systems[1]));
    assertEquals(0, quillonJNI.FMOD_System_Release(systems[1]));
    assertEquals(30, quillonJNI.FMOD_System_Release(systems[1]));
    assertEquals(30, quillonJNI.FMOD_System_Close(0x7777_0000L));
    Trace.assertLines(
        String.format("FMOD_System_Close(0x%x)", systems[1]),
        String.format("FMOD_System_Release(0x%x)", systems[1]),
        String.format("FMOD_System_Release(0x%x)", systems[1]),
        "FMOD_System_Close(0x77770000)");
  }

  @Test
  void debugInitializeReadsItsValueAddressesAndStopsAtAZeroOne() {
    long cells = Sim.malloc(16);
    Sim.putInt(cells, 0x10004);
    Sim.putInt(cells + 4, 1);
    Sim.putLong(cells + 8, 0);
    assertEquals(0, quillonJNI.FMOD_Debug_Initialize(cells, cells + 4, cells + 8, "fmod.log"));
    Sim.failNext("FMOD_Debug_Initialize", 31);
    assertEquals(0, quillonJNI.FMOD_Debug_Initialize(0, cells + 4, cells + 8, "x"));
    assertEquals(0, quillonJNI.FMOD_Debug_Initialize(cells, 0, cells + 8, "x"));
    assertEquals(0, quillonJNI.FMOD_Debug_Initialize(cells, cells + 4, 0, "x"));
    assertEquals(31, quillonJNI.FMOD_Debug_Initialize(cells, cells + 4, cells + 8, null));
    Trace.assertLines("FMOD_Debug_Initialize(65540, 1, NULL, \"fmod.log\")",
        "FMOD_Debug_Initialize(65540, 1, NULL, NULL)");
    Sim.free(cells);
  }
}
