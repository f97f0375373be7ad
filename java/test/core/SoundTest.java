package core;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.Arrays;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.TestEngine;
import support.Holder;
import support.Trace;

/** The Sound and SoundGroup natives written out by hand, and round trips through live sounds. */
class SoundTest {
  static final int RATE = 8000;
  static final int FRAMES = 8000;  // one second; 16000 bytes of 16-bit mono
  long system;
  long sound;
  long cells;

  @BeforeEach
  void setUp() throws Exception {
    system = TestEngine.start();
    String path = TestEngine.wav(RATE, FRAMES).toString();
    Sim.captureStdout();  // the address CreateSound prints
    sound = quillonJNI.FMOD_System_CreateSound(path, 0);
    Sim.capturedStdout();
    assertNotEquals(0, sound);
    cells = Sim.malloc(256);
    Sim.clearTrace();
  }

  @AfterEach
  void tearDown() {
    Sim.free(cells);
  }

  // The bytes of the sample data at [offset, offset + count): frame i holds the 16-bit value i.
  static byte[] sampleBytes(int offset, int count) {
    byte[] bytes = new byte[count];
    for (int i = 0; i < count; i++) {
      int frame = (offset + i) / 2;
      bytes[i] = (byte) ((offset + i) % 2 == 0 ? frame : frame >> 8);
    }
    return bytes;
  }

  static byte[] filled(int length) {
    byte[] bytes = new byte[length];
    Arrays.fill(bytes, (byte) 0x7f);
    return bytes;
  }

  @Test
  void lockCopiesOnePartWhenTheRangeDoesNotWrapAndUnlockPassesNoSecondPart() {
    byte[] data1 = new byte[10];
    byte[] data2 = filled(10);
    Holder len1 = new Holder(-1);
    Holder len2 = new Holder(-1);
    long[] state = new long[4];
    assertEquals(0, quillonJNI.FMOD_Sound_Lock(sound, 100, 10, data1, data2, len1, len2, state));
    assertArrayEquals(sampleBytes(100, 10), data1);
    assertArrayEquals(filled(10), data2);
    assertEquals(10, len1.value);
    assertEquals(0, len2.value);
    assertNotEquals(0, state[0]);
    assertArrayEquals(new long[] {0, 10, 0}, Arrays.copyOfRange(state, 1, 4));
    assertEquals(0, quillonJNI.FMOD_Sound_Unlock(sound, state));
    Trace.assertMatches("FMOD_Sound_Lock(" + hex(sound) + ", 100, 10, ADDR, ADDR, ADDR, ADDR)",
        "FMOD_Sound_Unlock(" + hex(sound) + ", " + hex(state[0]) + ", NULL, 10, 0)");
  }

  @Test
  void aWrappingLockCopiesBothPartsAndUnlockHandsBothBack() {
    byte[] data1 = new byte[4];
    byte[] data2 = new byte[4];
    Holder len1 = new Holder();
    Holder len2 = new Holder();
    long[] state = new long[5];
    assertEquals(0, quillonJNI.FMOD_Sound_Lock(sound, 15996, 8, data1, data2, len1, len2, state));
    assertArrayEquals(sampleBytes(15996, 4), data1);
    assertArrayEquals(sampleBytes(0, 4), data2);
    assertEquals(4, len1.value);
    assertEquals(4, len2.value);
    assertEquals(15996, state[0] - state[1], "the second part is the start of the sample data");
    assertEquals(0, state[4], "only four elements are written");
    assertEquals(0, quillonJNI.FMOD_Sound_Unlock(sound, state));
    Trace.assertMatches("FMOD_Sound_Lock(" + hex(sound) + ", 15996, 8, ADDR, ADDR, ADDR, ADDR)",
        "FMOD_Sound_Unlock(" + hex(sound) + ", " + hex(state[0]) + ", " + hex(state[1])
            + ", 4, 4)");
  }

  @Test
  void theLowBitsOfOffsetAndLengthReachFmodAndCopiesRunFromTheSoundOnly() {
    byte[] data1 = new byte[6];
    long[] state = new long[4];
    assertEquals(0, quillonJNI.FMOD_Sound_Lock(sound, 0x1_0000_0002L, 0x2_0000_0006L, data1,
        null, new Holder(), new Holder(), state));
    assertEquals(0, quillonJNI.FMOD_Sound_Unlock(sound, state));
    Arrays.fill(data1, (byte) 0);
    assertEquals(0, quillonJNI.FMOD_Sound_Lock(sound, 2, 6, data1, null, new Holder(),
        new Holder(), state));
    assertArrayEquals(sampleBytes(2, 6), data1, "what Java wrote never reached the sound");
    Trace.assertMatches("FMOD_Sound_Lock(" + hex(sound) + ", 2, 6, ADDR, ADDR, ADDR, ADDR)",
        "FMOD_Sound_Unlock(" + hex(sound) + ", ADDR, NULL, 6, 0)",
        "FMOD_Sound_Lock(" + hex(sound) + ", 2, 6, ADDR, ADDR, ADDR, ADDR)");
  }

  @Test
  void aRefusedLockReturnsFmodsErrorAndTouchesNothingInJava() {
    byte[] data1 = filled(4);
    byte[] data2 = filled(4);
    Holder len1 = new Holder(-1);
    Holder len2 = new Holder(-1);
    long[] state = {7, 7, 7, 7};
    Sim.failNext("FMOD_Sound_Lock", 46);
    assertEquals(46, quillonJNI.FMOD_Sound_Lock(sound, 15996, 8, data1, data2, len1, len2, state));
    assertEquals(30, quillonJNI.FMOD_Sound_Lock(0x7777_0000L, 0, 4, data1, data2, len1, len2,
        state));
    assertArrayEquals(filled(4), data1);
    assertArrayEquals(filled(4), data2);
    assertEquals(-1, len1.value);
    assertEquals(-1, len2.value);
    assertArrayEquals(new long[] {7, 7, 7, 7}, state);
  }

  @Test
  void aLockThatCouldNotBeReportedIsNeverTaken() {
    byte[] data = new byte[8];
    Holder holder = new Holder(-1);
    long[] state = {7, 7, 7, 7};
    assertEquals(31, quillonJNI.FMOD_Sound_Lock(sound, 0, 8, null, data, holder, holder, state));
    assertEquals(31, quillonJNI.FMOD_Sound_Lock(sound, 0, 8, data, data, null, holder, state));
    assertEquals(31, quillonJNI.FMOD_Sound_Lock(sound, 0, 8, data, data, holder, null, state));
    assertEquals(31, quillonJNI.FMOD_Sound_Lock(sound, 0, 8, data, data, holder, holder, null));
    assertEquals(31,
        quillonJNI.FMOD_Sound_Lock(sound, 0, 8, data, data, holder, holder, new long[3]));
    Trace.assertNoCalls();
    assertEquals(-1, holder.value);
    assertArrayEquals(new long[] {7, 7, 7, 7}, state);
  }

  @Test
  void aSecondPartWithNowhereToGoIsUnlockedAtOnce() {
    Holder len1 = new Holder(-1);
    long[] state = {7, 7, 7, 7};
    assertEquals(31, quillonJNI.FMOD_Sound_Lock(sound, 15996, 8, new byte[4], null, len1,
        new Holder(), state));
    assertEquals(-1, len1.value);
    assertArrayEquals(new long[] {7, 7, 7, 7}, state);
    Trace.assertMatches("FMOD_Sound_Lock(" + hex(sound) + ", 15996, 8, ADDR, ADDR, ADDR, ADDR)",
        "FMOD_Sound_Unlock(" + hex(sound) + ", ADDR, ADDR, 4, 4)");
    Sim.clearTrace();
    // Without a second part a null data2 is fine.
    assertEquals(0, quillonJNI.FMOD_Sound_Lock(sound, 0, 4, new byte[4], null, new Holder(),
        new Holder(), state));
    assertEquals(0, state[1]);
  }

  @Test
  void aHolderWithoutALongValueGivesTheLockBackWithTheVmErrorPending() {
    assertThrows(NoSuchFieldError.class, () -> quillonJNI.FMOD_Sound_Lock(sound, 0, 4,
        new byte[4], null, new Object(), new Holder(), new long[4]));
    Trace.assertMatches("FMOD_Sound_Lock(" + hex(sound) + ", 0, 4, ADDR, ADDR, ADDR, ADDR)",
        "FMOD_Sound_Unlock(" + hex(sound) + ", ADDR, NULL, 4, 0)");
  }

  @Test
  void anArrayShorterThanItsPartLeavesTheVmErrorPendingAndTheLockDescribed() {
    byte[] data2 = filled(4);
    long[] state = new long[4];
    assertThrows(ArrayIndexOutOfBoundsException.class, () -> quillonJNI.FMOD_Sound_Lock(sound,
        15996, 8, new byte[3], data2, new Holder(), new Holder(), state));
    assertArrayEquals(filled(4), data2, "no copy after the one that failed");
    assertEquals(4, state[2]);
    assertEquals(4, state[3]);
    assertEquals(0, quillonJNI.FMOD_Sound_Unlock(sound, state), "the caller can still unlock");
  }

  @Test
  void unlockWithoutAFullLockStateNeverReachesFmod() {
    assertEquals(31, quillonJNI.FMOD_Sound_Unlock(sound, null));
    assertEquals(31, quillonJNI.FMOD_Sound_Unlock(sound, new long[] {1, 2, 3}));
    Trace.assertNoCalls();
  }

  @Test
  void unlockPassesTheLow32BitsOfTheLengths() {
    long[] state = new long[4];
    assertEquals(0, quillonJNI.FMOD_Sound_Lock(sound, 0, 4, new byte[4], null, new Holder(),
        new Holder(), state));
    state[2] = 0x1_0000_0004L;
    state[3] = 0x2_0000_0000L;
    assertEquals(0, quillonJNI.FMOD_Sound_Unlock(sound, state));
    assertEquals("FMOD_Sound_Unlock(" + hex(sound) + ", " + hex(state[0]) + ", NULL, 4, 0)",
        Trace.lines().get(1));
  }

  @Test
  void aLoopingModeAlsoSetsALoopCountWithoutEnd() {
    assertEquals(0, quillonJNI.FMOD_Sound_SetLoopCount(sound, 3));
    assertEquals(0, quillonJNI.FMOD_Sound_SetMode(sound, 0x1_0000_0002L));
    assertEquals(0, quillonJNI.FMOD_Sound_GetLoopCount(sound, cells));
    assertEquals(-1, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_Sound_SetMode(sound, 1));
    String handle = hex(sound);
    Trace.assertLines("FMOD_Sound_SetLoopCount(" + handle + ", 3)",
        "FMOD_Sound_SetMode(" + handle + ", 2)",
        "FMOD_Sound_SetLoopCount(" + handle + ", -1)",
        "FMOD_Sound_GetLoopCount(" + handle + ", " + hex(cells) + ")",
        "FMOD_Sound_SetMode(" + handle + ", 1)");
  }

  @Test
  void theModeCallsAnswerIsReturnedEvenWhenTheLoopCountFollows() {
    Sim.failNext("FMOD_Sound_SetMode", 31);
    assertEquals(31, quillonJNI.FMOD_Sound_SetMode(sound, 2));
    Trace.assertLines("FMOD_Sound_SetMode(" + hex(sound) + ", 2)",
        "FMOD_Sound_SetLoopCount(" + hex(sound) + ", -1)");
    Sim.failNext("FMOD_Sound_SetLoopCount", 30);
    assertEquals(0, quillonJNI.FMOD_Sound_SetMode(sound, 2), "the loop count's failure is dropped");
  }

  @Test
  void theLengthComesBackItselfInTheUnitAskedFor() {
    assertEquals(1000, quillonJNI.FMOD_Sound_GetLength(sound, 1));
    assertEquals(FRAMES, quillonJNI.FMOD_Sound_GetLength(sound, 2));
    assertEquals(2 * FRAMES, quillonJNI.FMOD_Sound_GetLength(sound, 0x1_0000_0004L));
    Trace.assertMatches("FMOD_Sound_GetLength(" + hex(sound) + ", ADDR, 1)",
        "FMOD_Sound_GetLength(" + hex(sound) + ", ADDR, 2)",
        "FMOD_Sound_GetLength(" + hex(sound) + ", ADDR, 4)");
    Sim.failNext("FMOD_Sound_GetLength", 36);
    assertEquals(0, quillonJNI.FMOD_Sound_GetLength(sound, 1));
    assertEquals(0, quillonJNI.FMOD_Sound_GetLength(0x7777_0000L, 1));
  }

  @Test
  void aLengthOf2To31BytesOrMoreComesBackNegative() {
    // A user stream of 2^31 + 2 bytes: FMOD holds no sample memory for a stream.
    long exinfo = Sim.malloc(224);
    Sim.putInt(exinfo, Addresses.WIDE ? 224 : 144);  // cbsize
    Sim.putInt(exinfo + 4, 0x8000_0002);  // length
    Sim.putInt(exinfo + 12, 1);  // numchannels
    Sim.putInt(exinfo + 16, 48000);  // defaultfrequency
    Sim.putInt(exinfo + 20, 2);  // PCM16
    Sim.putInt(cells, 0x400);  // FMOD_OPENUSER
    assertEquals(0, quillonJNI.FMOD_System_CreateStream(system, null, cells, exinfo, cells + 8));
    long stream = Addresses.readPointer(cells + 8);
    assertEquals(0x8000_0002, quillonJNI.FMOD_Sound_GetLength(stream, 4));
    assertEquals(0x4000_0001, quillonJNI.FMOD_Sound_GetLength(stream, 2));
    Sim.free(exinfo);
  }

  @Test
  void aSyncPointIsOnlyAddedWithItsOffsetType() {
    Sim.putInt(cells, 1);  // milliseconds
    assertEquals(0, quillonJNI.FMOD_Sound_AddSyncPoint(sound, 500, 0, "cue", cells + 8));
    assertEquals(0, quillonJNI.FMOD_Sound_GetNumSyncPoints(sound, cells + 16));
    assertEquals(0, Sim.getInt(cells + 16));
    assertEquals(0, quillonJNI.FMOD_Sound_AddSyncPoint(sound, 0x1_0000_01F4L, cells, "cue",
        cells + 8));
    long point = Addresses.readPointer(cells + 8);
    Sim.putInt(cells + 24, 2);  // frames
    assertEquals(0, quillonJNI.FMOD_Sound_GetSyncPointInfo(sound, point, "", 16, cells + 32, 0));
    assertEquals(0, quillonJNI.FMOD_Sound_GetSyncPointInfo(sound, point, "", 16, cells + 32,
        cells + 24));
    assertEquals(RATE / 2, Sim.getInt(cells + 32), "500 ms read back in frames");
    Trace.assertMatches(
        "FMOD_Sound_GetNumSyncPoints(" + hex(sound) + ", " + hex(cells + 16) + ")",
        "FMOD_Sound_AddSyncPoint(" + hex(sound) + ", 500, 1, \"cue\", " + hex(cells + 8) + ")",
        "FMOD_Sound_GetSyncPointInfo(" + hex(sound) + ", " + hex(point) + ", ADDR, 16, "
            + hex(cells + 32) + ", 2)");
  }

  @Test
  void aTagIsLookedUpByNameOrIndexAndANullNameStaysNull() {
    assertEquals(63, quillonJNI.FMOD_Sound_GetTag(sound, null, 3, cells));
    assertEquals(63, quillonJNI.FMOD_Sound_GetTag(sound, "TITLE", -1, cells));
    Trace.assertLines("FMOD_Sound_GetTag(" + hex(sound) + ", NULL, 3, " + hex(cells) + ")",
        "FMOD_Sound_GetTag(" + hex(sound) + ", \"TITLE\", -1, " + hex(cells) + ")");
  }

  @Test
  void nameBuffersHoldWhatFmodIsToldWhateverTheJavaText() {
    // FMOD writes the whole length it is told; the storage must hold it.
    assertEquals(0, quillonJNI.FMOD_Sound_GetName(sound, "", 300_000));
    assertEquals(0, quillonJNI.FMOD_Sound_GetName(sound, "a much longer text than told", 1));
    assertEquals(31, quillonJNI.FMOD_Sound_GetName(sound, "name", -5));
    assertEquals(31, quillonJNI.FMOD_Sound_GetName(sound, null, 16));
    Trace.assertMatches("FMOD_Sound_GetName(" + hex(sound) + ", ADDR, 300000)",
        "FMOD_Sound_GetName(" + hex(sound) + ", ADDR, 1)",
        "FMOD_Sound_GetName(" + hex(sound) + ", ADDR, -5)",
        "FMOD_Sound_GetName(" + hex(sound) + ", NULL, 16)");
  }

  @Test
  void defaultsLoopPointsAnd3DSettingsReadBackAsSet() {
    assertEquals(0, quillonJNI.FMOD_Sound_SetDefaults(sound, 22050.5f, 7));
    assertEquals(0, quillonJNI.FMOD_Sound_GetDefaults(sound, cells, cells + 4));
    assertEquals(22050.5f, Sim.getFloat(cells));
    assertEquals(7, Sim.getInt(cells + 4));

    Sim.putInt(cells + 8, 2);  // frames
    Sim.putInt(cells + 12, 4);  // bytes
    assertEquals(0, quillonJNI.FMOD_Sound_SetLoopPoints(sound, 100, cells + 8, 3000, cells + 8));
    assertEquals(0, quillonJNI.FMOD_Sound_GetLoopPoints(sound, cells + 16, cells + 12,
        cells + 20, cells + 8));
    assertEquals(200, Sim.getInt(cells + 16), "frame 100 read back in bytes");
    assertEquals(3000, Sim.getInt(cells + 20));

    assertEquals(0, quillonJNI.FMOD_Sound_Set3DMinMaxDistance(sound, 0.375f, 4096.125f));
    assertEquals(0, quillonJNI.FMOD_Sound_Get3DMinMaxDistance(sound, cells + 24, cells + 28));
    assertEquals(0.375f, Sim.getFloat(cells + 24));
    assertEquals(4096.125f, Sim.getFloat(cells + 28));
    assertEquals(0, quillonJNI.FMOD_Sound_Set3DConeSettings(sound, 30f, 90.5f, 0.25f));
    assertEquals(0, quillonJNI.FMOD_Sound_Get3DConeSettings(sound, cells, cells + 4, cells + 8));
    assertEquals(90.5f, Sim.getFloat(cells + 4));
    assertEquals(0.25f, Sim.getFloat(cells + 8));
  }

  @Test
  void readDataDeliversTheSampleBytesFromWhereSeekDataPutsIt() {
    long buffer = Sim.malloc(16);
    assertEquals(0, quillonJNI.FMOD_Sound_SeekData(sound, 0x1_0000_0064L));
    assertEquals(0, quillonJNI.FMOD_Sound_ReadData(sound, buffer, 0x1_0000_0010L, cells));
    assertEquals(16, Sim.getInt(cells));
    assertArrayEquals(sampleBytes(200, 16), Sim.getBytes(buffer, 16));
    Sim.free(buffer);
  }

  @Test
  void soundsMoveBetweenTheirGroupsAndGroupsKeepWhatIsSet() {
    assertEquals(0, quillonJNI.FMOD_System_CreateSoundGroup(system, "voices", cells));
    long voices = Addresses.readPointer(cells);
    assertEquals(0, quillonJNI.FMOD_System_GetMasterSoundGroup(system, cells + 8));
    long master = Addresses.readPointer(cells + 8);
    assertEquals(0, quillonJNI.FMOD_Sound_GetSoundGroup(sound, cells + 16));
    assertEquals(master, Addresses.readPointer(cells + 16), "sounds start in the master group");

    assertEquals(0, quillonJNI.FMOD_Sound_SetSoundGroup(sound, voices));
    assertEquals(0, quillonJNI.FMOD_Sound_GetSoundGroup(sound, cells + 16));
    assertEquals(voices, Addresses.readPointer(cells + 16));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_GetNumSounds(voices, cells + 24));
    assertEquals(1, Sim.getInt(cells + 24));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_GetSound(voices, 0, cells + 32));
    assertEquals(sound, Addresses.readPointer(cells + 32));

    assertEquals(0, quillonJNI.FMOD_SoundGroup_SetVolume(voices, 0.0078125f));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_GetVolume(voices, cells + 40));
    assertEquals(0.0078125f, Sim.getFloat(cells + 40));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_SetMaxAudible(voices, 3));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_GetMaxAudible(voices, cells + 44));
    assertEquals(3, Sim.getInt(cells + 44));

    assertEquals(0, quillonJNI.FMOD_SoundGroup_Release(voices));
    assertEquals(0, quillonJNI.FMOD_Sound_GetSoundGroup(sound, cells + 16));
    assertEquals(master, Addresses.readPointer(cells + 16), "back in the master group");
  }

  @Test
  void aMissingBehaviorAddressLeavesTheGroupAsItWas() {
    assertEquals(0, quillonJNI.FMOD_System_CreateSoundGroup(system, null, cells));
    long group = Addresses.readPointer(cells);
    Sim.putInt(cells + 8, 2);  // FMOD_SOUNDGROUP_BEHAVIOR_STEALLOWEST
    assertEquals(0, quillonJNI.FMOD_SoundGroup_SetMaxAudibleBehavior(group, cells + 8));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_SetMaxAudibleBehavior(group, 0));
    assertEquals(0, quillonJNI.FMOD_SoundGroup_GetMaxAudibleBehavior(group, cells + 16));
    assertEquals(2, Sim.getInt(cells + 16));
  }
}
