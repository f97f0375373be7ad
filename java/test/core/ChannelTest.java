package core;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.math.BigInteger;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.TestEngine;
import support.ExplodingInteger;
import support.Trace;

/** The Channel natives written out by hand, clocks, and round trips through live channels. */
class ChannelTest {
  static final int RATE = 8000;
  static final BigInteger TOP = BigInteger.ONE.shiftLeft(64).subtract(BigInteger.ONE);
  static final BigInteger HALF = BigInteger.ONE.shiftLeft(63);
  long system;
  long sound;
  long channel;
  long master;
  long cells;

  @BeforeEach
  void setUp() throws Exception {
    system = TestEngine.start();
    String path = TestEngine.wav(RATE, 2 * RATE).toString();  // two seconds
    Sim.captureStdout();
    sound = quillonJNI.FMOD_System_CreateSound(path, 0);
    Sim.capturedStdout();
    channel = quillonJNI.FMOD_System_PlaySound(sound, 0);
    master = quillonJNI.FMOD_System_GetMasterChannelGroup();
    assertNotEquals(0, channel);
    assertNotEquals(0, master);
    cells = Sim.malloc(256);
    Sim.clearTrace();
  }

  @AfterEach
  void tearDown() {
    Sim.free(cells);
  }

  @Test
  void audibilityIsReturnedItselfAndZeroWhenFmodStoresNothing() {
    assertEquals(0, quillonJNI.FMOD_Channel_SetVolume(channel, 0.375f));
    assertEquals(0.375f, quillonJNI.FMOD_Channel_GetAudibility(channel));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetVolume(master, 0.5f));
    assertEquals(0.1875f, quillonJNI.FMOD_Channel_GetAudibility(channel));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetMute(master, true));
    assertEquals(0.0f, quillonJNI.FMOD_Channel_GetAudibility(channel));
    Sim.clearTrace();
    Sim.failNext("FMOD_Channel_GetAudibility", 30);
    assertEquals(0.0f, quillonJNI.FMOD_Channel_GetAudibility(channel));
    assertEquals(0.0f, quillonJNI.FMOD_Channel_GetAudibility(0x7777_0000L));
    Trace.assertMatches("FMOD_Channel_GetAudibility(" + hex(channel) + ", ADDR)",
        "FMOD_Channel_GetAudibility(0x77770000, ADDR)");
  }

  @Test
  void positionsAreSetInMillisecondsAndReadBackInAnyUnit() {
    assertEquals(0, quillonJNI.FMOD_Channel_SetPosition(channel, 1500));
    assertEquals(1500, quillonJNI.FMOD_Channel_GetPosition(channel, 1));
    assertEquals(12000, quillonJNI.FMOD_Channel_GetPosition(channel, 0x1_0000_0002L));
    assertEquals(0, quillonJNI.FMOD_Channel_SetPosition(channel, 0x1_0000_03E8L));
    assertEquals(1000, quillonJNI.FMOD_Channel_GetPosition(channel, 1));
    Trace.assertMatches("FMOD_Channel_SetPosition(" + hex(channel) + ", 1500, 1)",
        "FMOD_Channel_GetPosition(" + hex(channel) + ", ADDR, 1)",
        "FMOD_Channel_GetPosition(" + hex(channel) + ", ADDR, 2)",
        "FMOD_Channel_SetPosition(" + hex(channel) + ", 1000, 1)",
        "FMOD_Channel_GetPosition(" + hex(channel) + ", ADDR, 1)");
    Sim.failNext("FMOD_Channel_GetPosition", 30);
    assertEquals(0, quillonJNI.FMOD_Channel_GetPosition(channel, 1));
    assertEquals(32, quillonJNI.FMOD_Channel_SetPosition(channel, 60_000), "past the end");
    // 2^32 frames at 8000 Hz: no nearer to the start for being more than 32 bits hold.
    assertEquals(32, quillonJNI.FMOD_Channel_SetPosition(channel, 536_870_912L), "far past");
  }

  @Test
  void playingAndVirtualStatesAreReturnedThemselves() {
    assertTrue(quillonJNI.FMOD_Channel_IsPlaying(channel));
    assertFalse(quillonJNI.FMOD_Channel_IsVirtual(channel));
    assertEquals(0, quillonJNI.FMOD_Channel_Stop(channel));
    assertFalse(quillonJNI.FMOD_Channel_IsPlaying(channel), "FMOD no longer knows the channel");
    Trace.assertMatches("FMOD_Channel_IsPlaying(" + hex(channel) + ", ADDR)",
        "FMOD_Channel_IsVirtual(" + hex(channel) + ", ADDR)",
        "FMOD_Channel_Stop(" + hex(channel) + ")",
        "FMOD_Channel_IsPlaying(" + hex(channel) + ", ADDR)");
  }

  @Test
  void threeDAttributesAreBuiltFromSixFloats() {
    assertEquals(0, quillonJNI.FMOD_Channel_Set3DAttributes(channel, 1.5f, -2.25f, 4096.125f,
        0.375f, 7.5f, -0.0078125f));
    assertEquals(0, quillonJNI.FMOD_Channel_Get3DAttributes(channel, cells, cells + 12));
    float[] expected = {1.5f, -2.25f, 4096.125f, 0.375f, 7.5f, -0.0078125f};
    for (int i = 0; i < 6; i++) assertEquals(expected[i], Sim.getFloat(cells + 4L * i));
    Trace.assertMatches("FMOD_Channel_Set3DAttributes(" + hex(channel) + ", ADDR, ADDR)",
        "FMOD_Channel_Get3DAttributes(" + hex(channel) + ", " + hex(cells) + ", "
            + hex(cells + 12) + ")");
  }

  @Test
  void theModeSetterAlwaysLoopsWithoutEndAndReturnsTheModeCallsAnswer() {
    assertEquals(0, quillonJNI.FMOD_Channel_SetLoopCount(channel, 4));
    assertEquals(0, quillonJNI.FMOD_Channel_SetMode(channel, 0x1_0000_0002L));
    Sim.failNext("FMOD_Channel_SetMode", 31);
    assertEquals(31, quillonJNI.FMOD_Channel_SetMode(channel, 1));
    String handle = hex(channel);
    Trace.assertLines("FMOD_Channel_SetLoopCount(" + handle + ", 4)",
        "FMOD_Channel_SetMode(" + handle + ", 2)",
        "FMOD_Channel_SetLoopCount(" + handle + ", -1)",
        "FMOD_Channel_SetMode(" + handle + ", 1)",
        "FMOD_Channel_SetLoopCount(" + handle + ", -1)");
    assertEquals(0, quillonJNI.FMOD_Channel_GetLoopCount(channel, cells));
    assertEquals(-1, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_Channel_GetMode(channel, cells));
    assertEquals(2, Sim.getInt(cells) & 7, "the loop flag the first call set");
  }

  @Test
  void pausedIsTheLow32BitsOfALong() {
    assertEquals(0, quillonJNI.FMOD_Channel_SetPaused(channel, 0x1_0000_0001L));
    assertEquals(0, quillonJNI.FMOD_Channel_GetPaused(channel, cells));
    assertEquals(1, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_Channel_SetPaused(channel, 0x1_0000_0000L));
    assertEquals(0, quillonJNI.FMOD_Channel_GetPaused(channel, cells));
    assertEquals(0, Sim.getInt(cells));
    Trace.assertLines("FMOD_Channel_SetPaused(" + hex(channel) + ", 1)",
        "FMOD_Channel_GetPaused(" + hex(channel) + ", " + hex(cells) + ")",
        "FMOD_Channel_SetPaused(" + hex(channel) + ", 0)",
        "FMOD_Channel_GetPaused(" + hex(channel) + ", " + hex(cells) + ")");
  }

  @Test
  void groupBooleansAreFmodBools() {
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetMute(master, true));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetPaused(master, false));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetMute(master, cells));
    assertEquals(1, Sim.getInt(cells));
    Trace.assertLines("FMOD_ChannelGroup_SetMute(" + hex(master) + ", 1)",
        "FMOD_ChannelGroup_SetPaused(" + hex(master) + ", 0)",
        "FMOD_ChannelGroup_GetMute(" + hex(master) + ", " + hex(cells) + ")");
  }

  @Test
  void aMissingModeOrLoopUnitLeavesEverythingAsItWas() {
    Sim.putInt(cells, 0x10);  // FMOD_3D
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetMode(master, cells));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetMode(master, 0));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetMode(master, cells + 8));
    assertEquals(0x10, Sim.getInt(cells + 8));

    Sim.putInt(cells + 16, 2);  // frames
    assertEquals(0, quillonJNI.FMOD_Channel_SetLoopPoints(channel, 10, 0, 20, cells + 16));
    assertEquals(0, quillonJNI.FMOD_Channel_SetLoopPoints(channel, 10, cells + 16, 20, 0));
    assertEquals(0, quillonJNI.FMOD_Channel_GetLoopPoints(channel, cells + 24, cells + 16,
        cells + 28, cells + 16));
    assertEquals(0, Sim.getInt(cells + 24));
    assertEquals(2 * RATE - 1, Sim.getInt(cells + 28), "the whole sound still loops");
    assertEquals(3, Trace.lines().size(), "one set and two gets: nothing for the absent ones");
  }

  @Test
  void fadePointClocksAreFoldedUnsignedAndReadBack() {
    assertEquals(0, quillonJNI.FMOD_Channel_AddFadePoint(channel, TOP, 0.25f));
    assertEquals(0, quillonJNI.FMOD_Channel_AddFadePoint(channel, HALF, 0.5f));
    assertEquals(0, quillonJNI.FMOD_Channel_AddFadePoint(channel, BigInteger.valueOf(-1), 1.5f));
    assertEquals(0, quillonJNI.FMOD_Channel_AddFadePoint(channel, null, 1f));
    String handle = hex(channel);
    Trace.assertLines("FMOD_Channel_AddFadePoint(" + handle + ", 18446744073709551615, 0.25)",
        "FMOD_Channel_AddFadePoint(" + handle + ", 9223372036854775808, 0.5)",
        "FMOD_Channel_AddFadePoint(" + handle + ", 255, 1.5)");

    long clocks = cells + 8;
    long volumes = cells + 64;
    assertEquals(0, quillonJNI.FMOD_Channel_GetFadePoints(channel, cells, clocks, volumes));
    assertEquals(3, Sim.getInt(cells));
    assertArrayEquals(new long[] {255, Long.MIN_VALUE, -1},
        new long[] {Sim.getLong(clocks), Sim.getLong(clocks + 8), Sim.getLong(clocks + 16)});
    assertEquals(1.5f, Sim.getFloat(volumes));

    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_Channel_RemoveFadePoints(channel, BigInteger.ZERO, null));
    assertEquals(0, quillonJNI.FMOD_Channel_RemoveFadePoints(channel, null, TOP));
    Trace.assertNoCalls();
    assertEquals(0, quillonJNI.FMOD_Channel_RemoveFadePoints(channel, BigInteger.ZERO, HALF));
    assertEquals(0, quillonJNI.FMOD_Channel_GetFadePoints(channel, cells, 0, 0));
    assertEquals(1, Sim.getInt(cells), "only the point above 2^63 is left");
  }

  @Test
  void aClockWhoseBytesCannotBeHadEndsTheNativeWithItsExceptionPending() {
    ArithmeticException thrown = assertThrows(ArithmeticException.class,
        () -> quillonJNI.FMOD_ChannelGroup_AddFadePoint(master, new ExplodingInteger(), 1f));
    assertEquals("no bytes today", thrown.getMessage());
    Sim.putInt(cells, 1);
    assertThrows(ArithmeticException.class, () -> quillonJNI.FMOD_Channel_SetDelay(channel,
        BigInteger.ONE, new ExplodingInteger(), cells));
    Trace.assertNoCalls();
  }

  @Test
  void delaysReadBackAsSet() {
    Sim.putInt(cells, 0);
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetDelay(master, BigInteger.valueOf(4096),
        HALF, cells));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetDelay(master, BigInteger.ONE, null, cells));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetDelay(master, cells + 8, cells + 16,
        cells + 24));
    assertEquals(4096, Sim.getLong(cells + 8));
    assertEquals(Long.MIN_VALUE, Sim.getLong(cells + 16));
    assertEquals(0, Sim.getInt(cells + 24));
  }

  @Test
  void aGroupNameWithoutAStringIsANullBuffer() {
    long music = quillonJNI.FMOD_System_CreateChannelGroup("music");
    Sim.clearTrace();
    assertEquals(31, quillonJNI.FMOD_ChannelGroup_GetName(music, null, 16));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetName(music, "", 1 << 20));
    Trace.assertMatches("FMOD_ChannelGroup_GetName(" + hex(music) + ", NULL, 16)",
        "FMOD_ChannelGroup_GetName(" + hex(music) + ", ADDR, 1048576)");
  }

  @Test
  void frequencyPitchAndPauseChangeWhatTheMixerPlays() {
    long slow = quillonJNI.FMOD_System_PlaySound(sound, 0);
    long paused = quillonJNI.FMOD_System_PlaySound(sound, 1);
    long group = quillonJNI.FMOD_System_CreateChannelGroup("fast");
    long pitched = quillonJNI.FMOD_System_PlaySound(sound, 0);
    assertEquals(0, quillonJNI.FMOD_Channel_SetFrequency(channel, 2 * RATE));
    assertEquals(0, quillonJNI.FMOD_Channel_SetChannelGroup(pitched, group));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_SetPitch(group, 2f));
    Sim.advance(100);
    long reference = quillonJNI.FMOD_Channel_GetPosition(slow, 2);
    assertTrue(reference > RATE / 10, "the mixer ran ahead of the speakers");
    assertEquals(2 * reference, quillonJNI.FMOD_Channel_GetPosition(channel, 2), 2.0);
    assertEquals(2 * reference, quillonJNI.FMOD_Channel_GetPosition(pitched, 2), 2.0);
    assertEquals(0, quillonJNI.FMOD_Channel_GetPosition(paused, 2));
  }

  @Test
  void channelsMoveBetweenGroupsAndGroupsStopWhatTheyHold() {
    long music = quillonJNI.FMOD_System_CreateChannelGroup("music");
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetParentGroup(music, cells));
    assertEquals(master, Addresses.readPointer(cells));
    assertEquals(0, quillonJNI.FMOD_Channel_SetChannelGroup(channel, music));
    assertEquals(0, quillonJNI.FMOD_Channel_GetChannelGroup(channel, cells));
    assertEquals(music, Addresses.readPointer(cells));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetNumChannels(music, cells));
    assertEquals(1, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetChannel(music, 0, cells));
    assertEquals(channel, Addresses.readPointer(cells));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_IsPlaying(master, cells));
    assertEquals(1, Sim.getInt(cells), "a group plays what the groups below it play");
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Stop(master));
    assertFalse(quillonJNI.FMOD_Channel_IsPlaying(channel));
  }

  @Test
  void dspChainsKeepTheirOrder() {
    Sim.putInt(cells, 3);  // lowpass
    assertEquals(0, quillonJNI.FMOD_System_CreateDSPByType(system, cells, cells + 8));
    assertEquals(0, quillonJNI.FMOD_System_CreateDSPByType(system, cells, cells + 16));
    long first = Addresses.readPointer(cells + 8);
    long second = Addresses.readPointer(cells + 16);
    assertEquals(0, quillonJNI.FMOD_Channel_AddDSP(channel, 0, first));
    assertEquals(0, quillonJNI.FMOD_Channel_AddDSP(channel, -3, second));  // at the tail
    assertEquals(0, quillonJNI.FMOD_Channel_GetDSPIndex(channel, second, cells + 24));
    assertEquals(1, Sim.getInt(cells + 24));
    assertEquals(0, quillonJNI.FMOD_Channel_SetDSPIndex(channel, second, 0));
    assertEquals(0, quillonJNI.FMOD_Channel_GetDSP(channel, 0, cells + 32));
    assertEquals(second, Addresses.readPointer(cells + 32));
    assertEquals(0, quillonJNI.FMOD_Channel_RemoveDSP(channel, second));
    assertEquals(0, quillonJNI.FMOD_Channel_GetNumDSPs(channel, cells + 24));
    assertEquals(1, Sim.getInt(cells + 24));
  }

  @Test
  void threeDSettingsOfAGroupReadBackAsSet() {
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Set3DMinMaxDistance(master, 0.5f, 98.5f));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Get3DMinMaxDistance(master, cells, cells + 4));
    assertEquals(98.5f, Sim.getFloat(cells + 4));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Set3DOcclusion(master, 0.25f, 0.75f));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Get3DOcclusion(master, cells, cells + 4));
    assertEquals(0.75f, Sim.getFloat(cells + 4));
    Sim.putInt(cells + 8, 1);
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Set3DDistanceFilter(master, cells + 8, 0.5f,
        2500f));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_Get3DDistanceFilter(master, cells, cells + 4,
        cells + 8));
    assertEquals(1, Sim.getInt(cells));
    assertEquals(2500f, Sim.getFloat(cells + 8));
    assertEquals(0, quillonJNI.FMOD_Channel_SetReverbProperties(channel, 2, 0.125f));
    assertEquals(0, quillonJNI.FMOD_Channel_GetReverbProperties(channel, 2, cells));
    assertEquals(0.125f, Sim.getFloat(cells));
    assertEquals(59, quillonJNI.FMOD_Channel_SetReverbProperties(channel, 4, 0.125f));
  }
}
