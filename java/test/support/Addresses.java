package support;

import fmodsim.Sim;

/**
 * Handles and addresses as the running VM's word size sees them: a 32-bit VM uses the low 32
 * bits of every Java long that crosses as a pointer, and the trace prints those.
 */
public final class Addresses {
  public static final boolean WIDE = "64".equals(System.getProperty("sun.arch.data.model"));

  private Addresses() {}

  /** A pointer as the trace prints it: 0x and lowercase hex, NULL for 0. */
  public static String hex(long address) {
    long bits = WIDE ? address : address & 0xFFFF_FFFFL;
    return bits == 0 ? "NULL" : "0x" + Long.toHexString(bits);
  }

  /**
   * The handle that a trace pointer names, widened as the Core natives widen the handles they
   * return (a 32-bit address sign-extended).
   */
  public static long parse(String pointer) {
    long bits = Long.parseUnsignedLong(pointer.substring(2), 16);
    return WIDE ? bits : (int) bits;
  }

  /** The pointer FMOD wrote into a cell of native memory, widened as parse() widens it. */
  public static long readPointer(long cell) {
    return WIDE ? Sim.getLong(cell) : Sim.getInt(cell);
  }

  /** Bytes of a pointer, for structures laid out in native memory. */
  public static int pointerSize() {
    return WIDE ? 8 : 4;
  }
}
