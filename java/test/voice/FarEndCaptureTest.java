package voice;

import static org.junit.jupiter.api.Assertions.assertEquals;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.LogLines;
import support.Trace;

/** FMOD_System_Init puts the far-end capture DSP at the head of the master group. */
class FarEndCaptureTest {
  LogLines log;

  @BeforeEach
  void setUp() {
    Sim.reset();
    log = new LogLines();
    assertEquals(0, quillonJNI.FMOD_System_Create());
    Sim.clearTrace();
    log.clear();
  }

  @AfterEach
  void tearDown() {
    log.close();
  }

  @Test
  void initInsertsTheCaptureAfterStudioHasInitialised() {
    assertEquals(0, quillonJNI.FMOD_System_Init(64, 0, 0));
    List<String> addresses = Trace.assertMatches(
        "FMOD_System_SetSoftwareFormat(ADDR, 32000, 6, 0)",
        "FMOD_Studio_System_Initialize(ADDR, 64, 0, 0, NULL)",
        "FMOD_System_CreateDSP(ADDR, ADDR, ADDR)",
        "FMOD_DSP_SetBypass(ADDR, 0)",
        "FMOD_System_GetMasterChannelGroup(ADDR, ADDR)",
        "FMOD_ChannelGroup_AddDSP(ADDR, 0, ADDR)");
    String core = addresses.get(0);
    assertEquals(core, addresses.get(2));
    assertEquals(core, addresses.get(6));
    assertEquals(addresses.get(5), addresses.get(9));  // the DSP made is the one added
    assertEquals(List.of("fmod: Create DSP for capture sound\n"), log.lines());
  }

  @Test
  void aFailedCreationIsLoggedAndReturned() {
    Sim.failNext("FMOD_System_CreateDSP", 38);
    assertEquals(38, quillonJNI.FMOD_System_Init(64, 0, 0));
    assertEquals(List.of("fmod: Create DSP for capture sound\n",
        "fmod: ERRPR: FMOD_System_CreateDSP return 38\n"), log.lines());
    assertEquals(3, Trace.lines().size());
  }

  @Test
  void aFailedInsertionStepIsReturnedUnlogged() {
    Sim.failNext("FMOD_ChannelGroup_AddDSP", 8);
    assertEquals(8, quillonJNI.FMOD_System_Init(64, 0, 0));
    assertEquals(List.of("fmod: Create DSP for capture sound\n"), log.lines());
  }

  @Test
  void theMixStillReachesTheSpeakersThroughTheCapture() throws Exception {
    assertEquals(0, quillonJNI.FMOD_System_Init(64, 0, 0));
    short[] tone = new short[32000];
    for (int i = 0; i < tone.length; i++) tone[i] = (short) Math.round(10000 * Math.sin(2 * Math.PI * 440 * i / 32000.0));
    String file = support.Capture.wav("far-end-tone.wav", 32000, tone);
    String speakers = support.Capture.audioFolder().resolve("far-end-speakers.wav").toString();
    Sim.recordSpeakers(speakers);
    Sim.playWav(file, true);
    Sim.advance(500);
    Sim.recordSpeakers(null);
    short[] played = support.Capture.readWav(speakers);  // stereo: left, right
    double energy = 0;
    for (int i = 0; i < played.length; i += 2) energy += (double) played[i] * played[i];
    double level = 10 * Math.log10(energy / (played.length / 2) / (32768.0 * 32768.0));
    // A sine of amplitude 10000 (-13.3 dBFS) panned to the centre, -3 dB per side.
    assertEquals(-16.3, level, 0.5);
  }
}
