package demo;

import fmod.quillonJNI;
import fmodsim.Sim;

/** Small things every part of the demo needs from the library. */
final class Engine {
  static final boolean WIDE = "64".equals(System.getProperty("sun.arch.data.model"));
  /** The library fixes the software mixer at 32000 Hz, 5.1. */
  static final int MIXER_RATE = 32000;

  private Engine() {}

  /** An out-value holder as the library's natives fill it: a long field named value. */
  static final class Holder {
    public long value;
  }

  /** What FMOD_System_GetRecordDriverInfo fills in, by these field names. */
  static final class RecordDriverInfo {
    public int id;
    public String name;
    public int guid;
    public int systemrate;
    public int speakermode;
    public int speakerchannels;
  }

  /** A result code that must be FMOD_OK. */
  static void check(String call, int result) {
    if (result != 0) throw new IllegalStateException(call + " failed with FMOD result " + result);
  }

  /**
   * The Core system's handle, which only FMOD_System_Close and FMOD_System_Release take: asked
   * of the master channel group. Core natives write their out-values into native memory the
   * program owns; here the simulation lends it.
   */
  static long coreSystem() {
    long master = quillonJNI.FMOD_System_GetMasterChannelGroup();
    if (master == 0) throw new IllegalStateException("FMOD_System_GetMasterChannelGroup failed");
    long cell = Sim.malloc(8);
    try {
      check("FMOD_ChannelGroup_GetSystemObject",
          quillonJNI.FMOD_ChannelGroup_GetSystemObject(master, cell));
      return WIDE ? Sim.getLong(cell) : Sim.getInt(cell);
    } finally {
      Sim.free(cell);
    }
  }

  /** The mixer's block length and block count (its output buffer), in frames. */
  static int[] dspBuffer(long system) {
    long cells = Sim.malloc(8);
    try {
      check("FMOD_System_GetDSPBufferSize",
          quillonJNI.FMOD_System_GetDSPBufferSize(system, cells, cells + 4));
      return new int[] {Sim.getInt(cells), Sim.getInt(cells + 4)};
    } finally {
      Sim.free(cells);
    }
  }
}
