package core;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.nio.charset.StandardCharsets;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.TestEngine;
import support.Trace;

/** The composed System natives on the global system, and System round trips. */
class SystemTest {
  // FMOD's reverb presets by number: decay, early and late delay, HF reference and decay ratio,
  // diffusion, density, low shelf frequency and gain, high cut, early/late mix, wet level.
  static final float[][] PRESETS = {
    {1000, 7, 11, 5000, 100, 100, 100, 250, 0, 20, 96, -80},
    {1500, 7, 11, 5000, 83, 100, 100, 250, 0, 14500, 96, -8},
    {170, 1, 2, 5000, 10, 100, 100, 250, 0, 160, 84, -7.8f},
    {400, 2, 3, 5000, 83, 100, 100, 250, 0, 6050, 88, -9.4f},
    {1500, 7, 11, 5000, 54, 100, 60, 250, 0, 2900, 83, 0.5f},
    {500, 3, 4, 5000, 10, 100, 100, 250, 0, 160, 58, -19},
    {2300, 12, 17, 5000, 64, 100, 100, 250, 0, 7800, 71, -8.5f},
    {4300, 20, 30, 5000, 59, 100, 100, 250, 0, 5850, 64, -11.7f},
    {3900, 20, 29, 5000, 70, 100, 100, 250, 0, 5650, 80, -9.8f},
    {2900, 15, 22, 5000, 100, 100, 100, 250, 0, 20000, 59, -11.3f},
    {7200, 20, 30, 5000, 33, 100, 100, 250, 0, 4500, 80, -9.6f},
    {10000, 20, 30, 5000, 23, 100, 100, 250, 0, 3400, 72, -7.4f},
    {300, 2, 30, 5000, 10, 100, 100, 250, 0, 500, 56, -24},
    {1500, 7, 11, 5000, 59, 100, 100, 250, 0, 7800, 87, -5.5f},
    {270, 13, 20, 5000, 79, 100, 100, 250, 0, 9000, 86, -6},
    {1500, 7, 11, 5000, 86, 100, 100, 250, 0, 8300, 80, -9.8f},
    {1500, 162, 88, 5000, 54, 79, 100, 250, 0, 760, 94, -12.3f},
    {1500, 7, 11, 5000, 67, 50, 100, 250, 0, 4050, 66, -26},
    {1500, 300, 100, 5000, 21, 27, 100, 250, 0, 1220, 82, -24},
    {1500, 61, 25, 5000, 83, 100, 100, 250, 0, 3400, 100, -5},
    {1500, 179, 100, 5000, 50, 21, 100, 250, 0, 1670, 65, -28},
    {1700, 8, 12, 5000, 100, 100, 100, 250, 0, 20000, 56, -19.5f},
    {2800, 14, 21, 5000, 14, 80, 60, 250, 0, 3400, 66, 1.2f},
    {1500, 7, 11, 5000, 10, 100, 100, 250, 0, 500, 92, 7},
  };
  long system;
  String wav;
  long cells;

  @BeforeEach
  void setUp() throws Exception {
    system = TestEngine.start();
    wav = TestEngine.wav(8000, 8000).toString();
    cells = Sim.malloc(512);
  }

  @AfterEach
  void tearDown() {
    Sim.capturedStdout();  // a failed assertion must not leave standard output captured
    Sim.free(cells);
  }

  long createSound() {
    Sim.captureStdout();
    long sound = quillonJNI.FMOD_System_CreateSound(wav, 0);
    Sim.capturedStdout();
    assertNotEquals(0, sound);
    return sound;
  }

  float[] reverbProperties(int instance) {
    assertEquals(0, quillonJNI.FMOD_System_GetReverbProperties(system, instance, cells));
    float[] properties = new float[12];
    for (int i = 0; i < 12; i++) properties[i] = Sim.getFloat(cells + 4L * i);
    return properties;
  }

  @Test
  void createSoundOpensPrintsTheSoundAndMakesItPlayOnceWithLinearSquareRolloff() {
    Sim.clearTrace();
    Sim.captureStdout();
    long sound = quillonJNI.FMOD_System_CreateSound(wav, 0x1_0000_0010L);
    String printed = Sim.capturedStdout();
    assertNotEquals(0, sound);
    assertEquals(hex(sound) + "\n", printed);
    Trace.assertMatches(
        "FMOD_System_CreateSound(" + hex(system) + ", \"" + wav + "\", 16, NULL, ADDR)",
        "FMOD_Sound_SetMode(" + hex(sound) + ", 1)",
        "FMOD_Sound_SetMode(" + hex(sound) + ", 4194304)");
    assertEquals(0, quillonJNI.FMOD_Sound_GetMode(sound, cells));
    assertEquals(0x10 | 0x1 | 0x400000, Sim.getInt(cells));
  }

  @Test
  void createSoundRejectsANullNameAndReturnsZeroQuietlyWhenFmodCannotOpen() {
    Sim.clearTrace();
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_System_CreateSound(null, 0));
    assertEquals("argument is NULL", thrown.getMessage());
    Trace.assertNoCalls();
    Sim.captureStdout();
    assertEquals(0, quillonJNI.FMOD_System_CreateSound("/no/such/file.wav", 0));
    assertEquals("", Sim.capturedStdout());
    Trace.assertMatches("FMOD_System_CreateSound(" + hex(system)
        + ", \"/no/such/file.wav\", 0, NULL, ADDR)");
  }

  @Test
  void createChannelGroupThrowsFmodsTextWhenItFails() {
    Sim.clearTrace();
    long group = quillonJNI.FMOD_System_CreateChannelGroup(null);
    assertNotEquals(0, group);
    Sim.failNext("FMOD_System_CreateChannelGroup", 38);
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> quillonJNI.FMOD_System_CreateChannelGroup("music"));
    assertEquals("Not enough memory or resources.", thrown.getMessage());
    Trace.assertMatches("FMOD_System_CreateChannelGroup(" + hex(system) + ", NULL, ADDR)",
        "FMOD_System_CreateChannelGroup(" + hex(system) + ", \"music\", ADDR)");
  }

  @Test
  void playSoundAndGetChannelAnswerTheChannelOrZero() {
    long sound = createSound();
    Sim.clearTrace();
    long channel = quillonJNI.FMOD_System_PlaySound(sound, 0x1_0000_0001L);
    assertNotEquals(0, channel);
    assertEquals(0, quillonJNI.FMOD_Channel_GetPaused(channel, cells));
    assertEquals(1, Sim.getInt(cells));
    assertEquals(channel, quillonJNI.FMOD_System_GetChannel(0, 0x1234));
    assertEquals(channel, quillonJNI.FMOD_System_GetChannel(0, -1), "its second parameter is unused");
    assertEquals(0, quillonJNI.FMOD_System_PlaySound(0x7777_0000L, 0), "not the last channel");
    assertEquals(0, quillonJNI.FMOD_System_GetChannel(-1, 0));
    String handle = hex(system);
    Trace.assertMatches(
        "FMOD_System_PlaySound(" + handle + ", " + hex(sound) + ", NULL, 1, ADDR)",
        "FMOD_Channel_GetPaused(" + hex(channel) + ", " + hex(cells) + ")",
        "FMOD_System_GetChannel(" + handle + ", 0, ADDR)",
        "FMOD_System_GetChannel(" + handle + ", 0, ADDR)",
        "FMOD_System_PlaySound(" + handle + ", 0x77770000, NULL, 0, ADDR)",
        "FMOD_System_GetChannel(" + handle + ", -1, ADDR)");
  }

  @Test
  void theMasterGroupIsReturnedOrZero() {
    Sim.clearTrace();
    long master = quillonJNI.FMOD_System_GetMasterChannelGroup();
    assertNotEquals(0, master);
    Sim.failNext("FMOD_System_GetMasterChannelGroup", 67);
    assertEquals(0, quillonJNI.FMOD_System_GetMasterChannelGroup());
    Trace.assertMatches("FMOD_System_GetMasterChannelGroup(" + hex(system) + ", ADDR)",
        "FMOD_System_GetMasterChannelGroup(" + hex(system) + ", ADDR)");
  }

  @Test
  void playDspMakesLowpassHighpassAndEchoWhateverFmodAnswers() {
    Sim.clearTrace();
    Sim.failNext("FMOD_System_CreateDSPByType", 54);
    assertEquals(0, quillonJNI.FMOD_System_PlayDSP());
    assertEquals(0, quillonJNI.FMOD_System_PlayDSP());
    String handle = hex(system);
    List<String> made = Trace.assertMatches(
        "FMOD_System_CreateDSPByType(" + handle + ", 3, ADDR)",
        "FMOD_System_CreateDSPByType(" + handle + ", 5, ADDR)",
        "FMOD_System_CreateDSPByType(" + handle + ", 6, ADDR)",
        "FMOD_System_GetMasterChannelGroup(" + handle + ", ADDR)",
        "FMOD_System_CreateDSPByType(" + handle + ", 3, ADDR)",
        "FMOD_System_CreateDSPByType(" + handle + ", 5, ADDR)",
        "FMOD_System_CreateDSPByType(" + handle + ", 6, ADDR)",
        "FMOD_System_GetMasterChannelGroup(" + handle + ", ADDR)");
    assertEquals(made.get(0), made.get(4), "the same slots, overwritten");
  }

  @Test
  void threeDSettingsAndListenersReachTheGlobalSystem() {
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_System_Set3DSettings(1.5f, 0.375f, 98.5f));
    assertEquals(0, quillonJNI.FMOD_System_Set3DNumListeners(2));
    assertEquals(0, quillonJNI.FMOD_System_Set3DListenerAttributes(1, 1f, 2f, 3f, 4f, 5f, 6f,
        0f, 0f, 1f, 0f, 1f, 0f));
    Trace.assertMatches("FMOD_System_Set3DSettings(" + hex(system) + ", 1.5, 0.375, 98.5)",
        "FMOD_System_Set3DNumListeners(" + hex(system) + ", 2)",
        "FMOD_System_Set3DListenerAttributes(" + hex(system) + ", 1, ADDR, ADDR, ADDR, ADDR)");
    assertEquals(0, quillonJNI.FMOD_System_Get3DSettings(system, cells, cells + 4, cells + 8));
    assertEquals(0.375f, Sim.getFloat(cells + 4));
    assertEquals(98.5f, Sim.getFloat(cells + 8));
    assertEquals(0, quillonJNI.FMOD_System_Get3DNumListeners(system, cells));
    assertEquals(2, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_System_Get3DListenerAttributes(system, 1, cells, cells + 12,
        cells + 24, cells + 36));
    float[] expected = {1, 2, 3, 4, 5, 6, 0, 0, 1, 0, 1, 0};
    for (int i = 0; i < 12; i++) assertEquals(expected[i], Sim.getFloat(cells + 4L * i));
    assertEquals(31, quillonJNI.FMOD_System_Set3DNumListeners(9), "FMOD's answer comes back");
  }

  @Test
  void reverbPresetsSetTheirRowAndUnknownNumbersSetTheHallway() {
    for (int preset = 0; preset < PRESETS.length; preset++) {
      assertEquals(0, quillonJNI.FMOD_System_SetReverbDefault(1, preset));
      assertArrayEquals(PRESETS[preset], reverbProperties(1),
          "preset " + preset);
    }
    for (int preset : new int[] {24, -1, 1000, Integer.MIN_VALUE}) {
      assertEquals(0, quillonJNI.FMOD_System_SetReverbDefault(2, 0));
      assertEquals(0, quillonJNI.FMOD_System_SetReverbDefault(2, preset));
      assertArrayEquals(PRESETS[13], reverbProperties(2),
          "preset " + preset);
    }
    assertEquals(-80f, PRESETS[0][11], "off: the wet level is -80 dB");
    assertEquals(59, quillonJNI.FMOD_System_SetReverbDefault(4, 1), "FMOD's instance check");
  }

  @Test
  void createStreamPassesANullNameAsNull() {
    Sim.putInt(cells, 0x80);
    Sim.clearTrace();
    Sim.failNext("FMOD_System_CreateStream", 18);
    assertEquals(18, quillonJNI.FMOD_System_CreateStream(system, null, cells, 0, cells + 8));
    assertEquals(0, quillonJNI.FMOD_System_CreateStream(system, "x.wav", 0, 0, cells + 8));
    Trace.assertLines("FMOD_System_CreateStream(" + hex(system) + ", NULL, 128, NULL, "
        + hex(cells + 8) + ")");
  }

  @Test
  void settingsOfASystemBeforeItInitialisesReadBackAsSet() {
    long fresh = Sim.createObject("system", 0x1234_5678_9abcL);
    assertEquals(0, quillonJNI.FMOD_System_SetDSPBufferSize(fresh, 0x1_0000_0200L, 8));
    assertEquals(0, quillonJNI.FMOD_System_GetDSPBufferSize(fresh, cells, cells + 4));
    assertEquals(512, Sim.getInt(cells));
    assertEquals(8, Sim.getInt(cells + 4));
    Sim.putInt(cells, 5);  // FMOD_SPEAKERMODE_SURROUND
    assertEquals(0, quillonJNI.FMOD_System_SetSoftwareFormat(fresh, 44100, cells, 0));
    assertEquals(0, quillonJNI.FMOD_System_GetSoftwareFormat(fresh, cells + 8, cells + 12,
        cells + 16));
    assertEquals(44100, Sim.getInt(cells + 8));
    assertEquals(5, Sim.getInt(cells + 12));
    Sim.putInt(cells, 2);  // FMOD_OUTPUTTYPE_NOSOUND
    assertEquals(0, quillonJNI.FMOD_System_SetOutput(fresh, cells));
    assertEquals(0, quillonJNI.FMOD_System_GetOutput(fresh, cells + 8));
    assertEquals(2, Sim.getInt(cells + 8));
    assertEquals(0, quillonJNI.FMOD_System_SetSoftwareChannels(fresh, 100));
    assertEquals(0, quillonJNI.FMOD_System_GetSoftwareChannels(fresh, cells));
    assertEquals(100, Sim.getInt(cells));
    assertEquals(27, quillonJNI.FMOD_System_SetSoftwareChannels(system, 100), "after init");
  }

  @Test
  void systemSettingsReadBackAsSet() {
    Sim.putInt(cells, 4);  // bytes
    assertEquals(0, quillonJNI.FMOD_System_SetStreamBufferSize(system, 0x1_0000_8000L, cells));
    assertEquals(0, quillonJNI.FMOD_System_GetStreamBufferSize(system, cells + 8, cells + 12));
    assertEquals(0x8000, Sim.getInt(cells + 8));
    assertEquals(4, Sim.getInt(cells + 12));

    Sim.putInt(cells, 2);  // FMOD_SPEAKER_FRONT_CENTER
    Sim.putInt(cells + 4, 0);
    assertEquals(0, quillonJNI.FMOD_System_SetSpeakerPosition(system, cells, 0.5f, -0.25f,
        cells + 4));
    assertEquals(0, quillonJNI.FMOD_System_GetSpeakerPosition(system, cells, cells + 8,
        cells + 12, cells + 16));
    assertEquals(0.5f, Sim.getFloat(cells + 8));
    assertEquals(-0.25f, Sim.getFloat(cells + 12));
    assertEquals(0, Sim.getInt(cells + 16));

    assertEquals(0, quillonJNI.FMOD_System_SetUserData(system, 0x1234_5678L));
    assertEquals(0, quillonJNI.FMOD_System_GetUserData(system, cells));
    assertEquals(0x1234_5678L, Addresses.readPointer(cells));
    assertEquals(0, quillonJNI.FMOD_System_SetNetworkTimeout(system, 1500));
    assertEquals(0, quillonJNI.FMOD_System_GetNetworkTimeout(system, cells));
    assertEquals(1500, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_System_SetGeometrySettings(system, 4096.125f));
    assertEquals(0, quillonJNI.FMOD_System_GetGeometrySettings(system, cells));
    assertEquals(4096.125f, Sim.getFloat(cells));
    assertEquals(0, quillonJNI.FMOD_System_GetDriverInfo(system, 0, "", 64, cells, cells + 16,
        cells + 20, cells + 24));
    assertEquals(48000, Sim.getInt(cells + 16));
    assertEquals(2, Sim.getInt(cells + 24));
  }

  @Test
  void aRegisteredDspPluginIsListedAndMakesDsps() {
    long description = Sim.malloc(216);
    byte[] name = "lyre echo".getBytes(StandardCharsets.US_ASCII);
    Sim.putBytes(description + 4, name);
    Sim.putInt(description + 36, 0x0002_0001);  // version
    assertEquals(0, quillonJNI.FMOD_System_RegisterDSP(system, description, cells));
    long plugin = Sim.getInt(cells) & 0xFFFF_FFFFL;
    assertEquals(0, quillonJNI.FMOD_System_GetPluginInfo(system, plugin, cells + 8, "", 32,
        cells + 12));
    assertEquals(2, Sim.getInt(cells + 8), "FMOD_PLUGINTYPE_DSP");
    assertEquals(0x0002_0001, Sim.getInt(cells + 12));
    Sim.putInt(cells + 16, 2);
    assertEquals(0, quillonJNI.FMOD_System_GetNumPlugins(system, cells + 16, cells + 20));
    assertEquals(1, Sim.getInt(cells + 20));
    assertEquals(0, quillonJNI.FMOD_System_GetPluginHandle(system, cells + 16, 0, cells + 24));
    assertEquals(plugin, Sim.getInt(cells + 24) & 0xFFFF_FFFFL);
    for (int index : new int[] {1, -1, Integer.MIN_VALUE}) {
      assertEquals(31, quillonJNI.FMOD_System_GetPluginHandle(system, cells + 16, index, cells));
    }
    assertEquals(0, quillonJNI.FMOD_System_CreateDSPByPlugin(system, plugin, cells + 32));
    long dsp = Addresses.readPointer(cells + 32);
    assertEquals(0, quillonJNI.FMOD_DSP_GetInfo(dsp, "", cells + 40, 0, 0, 0));
    assertEquals(0x0002_0001, Sim.getInt(cells + 40));
    assertEquals(0, quillonJNI.FMOD_System_UnloadPlugin(system, plugin + 0x1_0000_0000L));
    assertEquals(31, quillonJNI.FMOD_System_GetPluginInfo(system, plugin, cells + 8, "", 32, 0));
    Sim.free(description);
  }

  @Test
  void playingChannelsAndHeldMemoryAreCounted() {
    long sound = createSound();
    quillonJNI.FMOD_System_PlaySound(sound, 0);
    quillonJNI.FMOD_System_PlaySound(sound, 1);
    assertEquals(0, quillonJNI.FMOD_System_GetChannelsPlaying(system, cells, cells + 4));
    assertEquals(2, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_Memory_GetStats(cells, cells + 4, cells + 8));
    assertEquals(16000, Sim.getInt(cells), "the sound's sample data");
    assertEquals(0, quillonJNI.FMOD_Sound_Release(sound));
    assertEquals(0, quillonJNI.FMOD_Memory_GetStats(cells, cells + 4, cells + 8));
    assertEquals(0, Sim.getInt(cells));
    assertEquals(16000, Sim.getInt(cells + 4), "the peak stays");
    assertEquals(0, quillonJNI.FMOD_File_SetDiskBusy(1));
    assertEquals(0, quillonJNI.FMOD_File_GetDiskBusy(cells));
    assertEquals(1, Sim.getInt(cells));
  }

  @Test
  void aSuspendedMixerPlaysNothingUntilItResumes() {
    long channel = quillonJNI.FMOD_System_PlaySound(createSound(), 0);
    assertEquals(0, quillonJNI.FMOD_System_MixerSuspend(system));
    Sim.advance(100);
    assertEquals(0, quillonJNI.FMOD_Channel_GetPosition(channel, 2));
    assertEquals(0, quillonJNI.FMOD_System_MixerResume(system));
    Sim.advance(100);
    assertNotEquals(0, quillonJNI.FMOD_Channel_GetPosition(channel, 2));
  }
}
