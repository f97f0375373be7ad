package reliability;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.function.LongFunction;
import java.util.function.LongSupplier;
import support.Capture;
import support.Holder;

/**
 * Bad calls on the live voice path and Studio objects that the argument sweep cannot build
 * from types alone: a capture chain, a raw-play voice, a callback registration and parameter
 * blocks, each used wrongly and released twice. Returns the number of native calls made.
 */
final class Scenarios {
  static final long STREAM_MODE = 0x480 | 0x2 | 0x8;  // OPENUSER, CREATESTREAM, LOOP_NORMAL, 2D
  private int calls;

  private Scenarios() {}

  static int run(LiveObjects objects) {
    Scenarios s = new Scenarios();
    s.capture();
    s.oddRates();
    s.releasedWhileInUse(objects, BadInputSweepTest.cell);
    s.lockIntoShortArrays(objects);
    s.rawPlay();
    s.callbackOfAnotherClass(objects);
    s.parameterBlocks();
    return s.calls;
  }

  private void capture() {
    long sound = quillonJNI.FMOD_System_CreateRecordSound(0, Capture.MODE, Capture.PCM16, 48000);
    assertNotEquals(0, sound);
    for (int mode : BadArguments.INTS) assertEquals(-1, quillonJNI.FMOD_System_SetVADMode(mode));
    assertEquals(-1, quillonJNI.FMOD_System_SetVADMode(4));
    for (int level : BadArguments.INTS) {
      assertEquals(0, quillonJNI.FMOD_System_SetRecordVolume(level));
    }
    assertEquals(0, quillonJNI.FMOD_System_RecordStart(0, sound, true));
    Sim.advance(100);
    Holder length = new Holder(-9);
    for (int size : new int[] {0, 1}) {
      assertThrows(ArrayIndexOutOfBoundsException.class, () -> quillonJNI.FMOD_Sound_GetData(
          sound, new byte[size], length, new Holder(), new Holder()));
    }
    assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_Sound_GetData(sound, new byte[4096], length, null, new Holder()));
    assertThrows(NoSuchFieldError.class, () -> quillonJNI.FMOD_Sound_GetData(
        sound, new byte[4096], new Object(), new Holder(), new Holder()));
    assertEquals(0, quillonJNI.FMOD_System_RecordStop(0));
    assertEquals(0, quillonJNI.FMOD_RecordSound_Release(sound));
    assertEquals(30, quillonJNI.FMOD_RecordSound_Release(sound));
    assertEquals(-1, quillonJNI.FMOD_System_SetVADMode(1));
    assertEquals(-2, quillonJNI.FMOD_Sound_GetData(
        sound, new byte[4096], length, new Holder(), new Holder()));
    calls += 18;
  }

  /**
   * Objects released while the mix still uses them: a playing sound, a DSP on a playing
   * channel, a geometry in the world. Their channels and the mix must carry on without them.
   */
  private void releasedWhileInUse(LiveObjects objects, long cell) {
    long sound = quillonJNI.FMOD_System_CreateSound(LiveObjects.wav(), 0x2);  // looping
    long channel = quillonJNI.FMOD_System_PlaySound(sound, 0);
    assertNotEquals(0, channel);
    Sim.putInt(cell + 8, 2);  // FMOD_DSP_TYPE_MIXER
    assertEquals(0, quillonJNI.FMOD_System_CreateDSPByType(objects.live.get("system"), cell + 8,
        cell));
    long dsp = support.Addresses.readPointer(cell);
    assertEquals(0, quillonJNI.FMOD_Channel_AddDSP(channel, 0, dsp));
    assertEquals(0, quillonJNI.FMOD_System_CreateGeometry(objects.live.get("system"), 4, 16,
        cell));
    long geometry = support.Addresses.readPointer(cell);
    Sim.advance(50);
    int dspRelease = quillonJNI.FMOD_DSP_Release(dsp);
    assertTrue(dspRelease >= 0 && dspRelease <= Rules.LAST_RESULT);
    assertEquals(0, quillonJNI.FMOD_Geometry_Release(geometry));
    assertEquals(0, quillonJNI.FMOD_Sound_Release(sound));
    Sim.advance(50);
    assertEquals(false, quillonJNI.FMOD_Channel_IsPlaying(channel));
    assertEquals(30, quillonJNI.FMOD_Channel_SetVolume(channel, 0.5f));
    assertEquals(0L, quillonJNI.FMOD_System_PlaySound(sound, 0));
    Sim.advance(50);
    calls += 13;
  }

  /** A lock whose bytes do not fit Java's arrays stays described, so it can be given back. */
  private void lockIntoShortArrays(LiveObjects objects) {
    long sound = objects.live.get("sound");
    long[] state = new long[4];
    assertThrows(ArrayIndexOutOfBoundsException.class, () -> quillonJNI.FMOD_Sound_Lock(
        sound, 0, 1600, new byte[1], null, new Holder(), new Holder(), state));
    assertNotEquals(0, state[0]);
    assertEquals(1600, state[2]);
    assertEquals(0, quillonJNI.FMOD_Sound_Unlock(sound, state));
    int again = quillonJNI.FMOD_Sound_Unlock(sound, state);  // FMOD's to judge
    assertTrue(again >= 0 && again <= Rules.LAST_RESULT, "a second unlock: " + again);
    calls += 3;
  }

  /** Rates nothing can play or record at: refused, or made and then released again. */
  private void oddRates() {
    for (long rate : new long[] {0, 1, 7, -1, Integer.MAX_VALUE, Long.MAX_VALUE,
        0x1_0000_0000L + 48000}) {
      refusedOrReleased(() -> quillonJNI.FMOD_System_CreateRecordSound(
          0, Capture.MODE, Capture.PCM16, rate), quillonJNI::FMOD_RecordSound_Release);
      refusedOrReleased(() -> quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, rate),
          quillonJNI::FMOD_RAWPlaySound_Release);
      calls += 2;
    }
  }

  private void refusedOrReleased(LongSupplier create, LongFunction<Integer> release) {
    long sound;
    try {
      sound = create.getAsLong();
    } catch (RuntimeException refused) {
      assertEquals(RuntimeException.class, refused.getClass());
      return;
    }
    if (sound != 0) {
      assertEquals(0, release.apply(sound));
      calls++;
    }
  }

  private void rawPlay() {
    long sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, 2, 32000);
    assertNotEquals(0, sound);
    short[] samples = new short[512];
    for (long count : new long[] {Integer.MIN_VALUE, -1, 513, Integer.MAX_VALUE, Long.MAX_VALUE}) {
      assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, samples, count));
    }
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, new short[0], 1));
    assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(sound, new short[0], 0));
    assertEquals(0, quillonJNI.FMOD_System_RAWPlayData(sound, samples, 512));
    assertEquals(0, quillonJNI.FMOD_RAWPlaySound_Release(sound));
    assertEquals(30, quillonJNI.FMOD_RAWPlaySound_Release(sound));
    assertEquals(28, quillonJNI.FMOD_System_RAWPlayData(sound, samples, 1));
    calls += 12;
  }

  /**
   * An object that is no callback must not be registered: Studio's thread would call started and
   * stopped on it as the instance plays.
   */
  private void callbackOfAnotherClass(LiveObjects objects) {
    long instance = quillonJNI.FMOD_Studio_CreateEventInstance(objects.live.get(
        "eventdescription"));
    assertTrue(instance > 0);
    assertThrows(ClassCastException.class,
        () -> quillonJNI.FMOD_Studio_EventInstance_SetCallback(instance, "no callback", 0x828));
    assertEquals(0, quillonJNI.FMOD_Studio_StartEvent(instance));
    Sim.advance(200);  // plays the 100 ms event through: started, marker, stopped
    Sim.awaitStudioCallbacks();
    assertEquals(0, quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));
    Sim.advance(20);
    Sim.awaitStudioCallbacks();
    calls += 4;
  }

  /** Blocks from the parameter list are read and freed; address 0 is refused or ignored. */
  private void parameterBlocks() {
    long[] blocks = new long[4];
    int count = quillonJNI.FMOD_Studio_System_GetParameterDescriptionList(blocks);
    assertEquals(1, count);
    assertEquals("Weather", quillonJNI.FMOD_Studio_ParameterDescription_GetName(blocks[0]));
    assertEquals(4, quillonJNI.FMOD_Studio_ParameterDescription_GetFlags(blocks[0]));  // GLOBAL
    long id = quillonJNI.FMOD_Studio_ParameterDescription_GetID(blocks[0]);
    assertArrayEquals(new byte[] {0x10, 0, 0, 0, 0x20, 0, 0, 0}, Sim.getBytes(id, 8));
    for (float value : BadArguments.FLOATS) {
      int result = quillonJNI.FMOD_Studio_System_SetParameterByID(id, value, true);
      assertTrue(result >= 0 && result <= Rules.LAST_RESULT && (result != 0 || value == value));
    }
    quillonJNI.FMOD_Studio_ParameterDescription_Free(id);
    quillonJNI.FMOD_Studio_ParameterDescription_Free(blocks[0]);
    quillonJNI.FMOD_Studio_ParameterDescription_Free(0);
    calls += 10;
  }
}
