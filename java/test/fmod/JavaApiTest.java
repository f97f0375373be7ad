package fmod;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import fmodsim.Sim;
import org.junit.jupiter.api.Test;
import support.TestEngine;

/** What the library's Java side adds to the natives: result texts and native memory. */
class JavaApiTest {
  /**
   * The Java table of FMOD's result texts says what the library's own copy says:
   * FMOD_System_CreateChannelGroup throws the library's text for FMOD's failure.
   */
  @Test
  void resultTextsAgreeWithTheLibrarys() {
    TestEngine.start();
    for (int code : new int[] {1, 4, 28, 38, 43, 65, 80, 81, 82, 65536}) {
      Sim.failNext("FMOD_System_CreateChannelGroup", code);
      RuntimeException thrown = assertThrows(RuntimeException.class,
          () -> quillonJNI.FMOD_System_CreateChannelGroup("group"));
      assertEquals(thrown.getMessage(), FMOD_RESULT.FMOD_ErrorString(code), "code " + code);
    }
    assertEquals("FMOD_ERR_FILE_NOTFOUND", FMOD_RESULT.name(18));
    assertEquals("FMOD_RESULT(-3)", FMOD_RESULT.name(-3));
  }

  /** FMOD writes through a block's address; every access outside a live block is refused. */
  @Test
  void nativeMemoryTakesWhatFmodWritesAndRefusesStrayAddresses() {
    long system = TestEngine.start();
    long cell = NativeMemory.malloc(8);
    assertEquals(0, quillonJNI.FMOD_System_GetVersion(system, cell));
    assertEquals(0x00020107, NativeMemory.getInt(cell));
    assertEquals(0, quillonJNI.FMOD_ChannelGroup_GetSystemObject(
        quillonJNI.FMOD_System_GetMasterChannelGroup(), cell));
    assertEquals(system, NativeMemory.getAddress(cell));

    // What the program writes for natives to read: values at their addresses, in machine order.
    NativeMemory.putInt(cell, (int) FMOD_MODE.FMOD_OPENUSER);
    NativeMemory.putBytes(cell + 4, new byte[] {1, 2, 3, 4});
    assertEquals((int) FMOD_MODE.FMOD_OPENUSER, NativeMemory.getInt(cell));
    assertEquals(4, NativeMemory.getBytes(cell + 4, 4)[3]);
    NativeMemory.putFloat(cell, 0.25f);
    assertEquals(0.25f, NativeMemory.getFloat(cell));

    long[] stray = {cell + 5, cell - 1, cell + 8};  // reading 4 bytes runs past the block
    for (long address : stray) {
      assertThrows(IllegalArgumentException.class, () -> NativeMemory.getInt(address));
    }
    assertThrows(IllegalArgumentException.class, () -> NativeMemory.getLong(cell + 1));
    assertThrows(IllegalArgumentException.class, () -> NativeMemory.free(cell + 4));
    NativeMemory.free(cell);
    assertThrows(IllegalArgumentException.class, () -> NativeMemory.getInt(cell));
    assertThrows(IllegalArgumentException.class, () -> NativeMemory.free(cell));
    assertThrows(IllegalArgumentException.class, () -> NativeMemory.malloc(0));
  }
}
