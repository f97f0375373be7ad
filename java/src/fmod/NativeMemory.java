package fmod;

import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.reflect.Field;
import java.util.Map;
import java.util.concurrent.ConcurrentSkipListMap;

/**
 * Native memory for the natives that take an address: out-parameter cells that FMOD writes
 * ({@code FMOD_System_GetVersion(system, version)}), values read from memory ("value addresses",
 * such as a mode for {@code FMOD_System_CreateStream}) and structures. Blocks are zero-filled
 * when allocated and stay until {@link #free}.
 *
 * <p>Every read and write is checked against the live blocks allocated here: an address outside
 * them, or a block freed twice, throws {@code IllegalArgumentException} instead of corrupting
 * the process. Memory that FMOD or the bridge hands out (the blocks of {@code
 * FMOD_Studio_EventDescription_GetID}, for example) is not such a block and cannot be read
 * through this class.
 *
 * <p>Java 17 has no public API for native memory, so this class uses {@code sun.misc.Unsafe}
 * from the {@code jdk.unsupported} module, which that release keeps open to libraries without
 * any command-line option. From Java 22 on, {@code java.lang.foreign.Arena} does the same job.
 * Values are read and written in the machine's byte order.
 */
public final class NativeMemory {
  private static final MethodHandle allocate;
  private static final MethodHandle release;
  private static final MethodHandle fill;
  private static final MethodHandle getInt;
  private static final MethodHandle putInt;
  private static final MethodHandle getLong;
  private static final MethodHandle putLong;
  private static final MethodHandle getFloat;
  private static final MethodHandle putFloat;
  private static final MethodHandle getByte;
  private static final MethodHandle putByte;

  /** The size in bytes of a native pointer: 8 in a 64-bit VM, 4 in a 32-bit one. */
  public static final int ADDRESS_SIZE;

  // Start address to size of every live block.
  private static final ConcurrentSkipListMap<Long, Long> blocks = new ConcurrentSkipListMap<>();

  static {
    try {
      Class<?> unsafeClass = Class.forName("sun.misc.Unsafe");
      Field instance = unsafeClass.getDeclaredField("theUnsafe");
      instance.setAccessible(true);
      Object unsafe = instance.get(null);
      MethodHandles.Lookup lookup = MethodHandles.lookup();
      Class<?> l = long.class;
      allocate = bind(lookup, unsafeClass, unsafe, "allocateMemory", MethodType.methodType(l, l));
      release = bind(lookup, unsafeClass, unsafe, "freeMemory", MethodType.methodType(void.class, l));
      fill = bind(lookup, unsafeClass, unsafe, "setMemory",
          MethodType.methodType(void.class, l, l, byte.class));
      getInt = bind(lookup, unsafeClass, unsafe, "getInt", MethodType.methodType(int.class, l));
      putInt = bind(lookup, unsafeClass, unsafe, "putInt",
          MethodType.methodType(void.class, l, int.class));
      getLong = bind(lookup, unsafeClass, unsafe, "getLong", MethodType.methodType(l, l));
      putLong = bind(lookup, unsafeClass, unsafe, "putLong", MethodType.methodType(void.class, l, l));
      getFloat = bind(lookup, unsafeClass, unsafe, "getFloat", MethodType.methodType(float.class, l));
      putFloat = bind(lookup, unsafeClass, unsafe, "putFloat",
          MethodType.methodType(void.class, l, float.class));
      getByte = bind(lookup, unsafeClass, unsafe, "getByte", MethodType.methodType(byte.class, l));
      putByte = bind(lookup, unsafeClass, unsafe, "putByte",
          MethodType.methodType(void.class, l, byte.class));
      ADDRESS_SIZE = (int) bind(lookup, unsafeClass, unsafe, "addressSize",
          MethodType.methodType(int.class)).invokeExact();
    } catch (Throwable e) {
      throw new ExceptionInInitializerError(e);
    }
  }

  private static MethodHandle bind(MethodHandles.Lookup lookup, Class<?> unsafeClass,
      Object unsafe, String name, MethodType type) throws ReflectiveOperationException {
    return lookup.findVirtual(unsafeClass, name, type).bindTo(unsafe);
  }

  private NativeMemory() {}

  /**
   * A new zero-filled block of {@code bytes} bytes.
   *
   * @return its address
   * @throws IllegalArgumentException when {@code bytes} is not positive
   * @throws OutOfMemoryError when the system has no such memory
   */
  public static long malloc(long bytes) {
    if (bytes <= 0) throw new IllegalArgumentException("bytes must be positive: " + bytes);
    try {
      long address = (long) allocate.invokeExact(bytes);
      fill.invokeExact(address, bytes, (byte) 0);
      blocks.put(address, bytes);
      return address;
    } catch (RuntimeException | Error e) {
      throw e;
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /**
   * Frees a block that {@link #malloc} returned.
   *
   * @throws IllegalArgumentException when {@code address} is not the start of a live block
   */
  public static void free(long address) {
    if (blocks.remove(address) == null) {
      throw new IllegalArgumentException("not a live block of NativeMemory: 0x" + Long.toHexString(address));
    }
    try {
      release.invokeExact(address);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /** The 32-bit value at {@code address}. */
  public static int getInt(long address) {
    check(address, 4);
    try {
      return (int) getInt.invokeExact(address);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /** Writes a 32-bit value at {@code address}. */
  public static void putInt(long address, int value) {
    check(address, 4);
    try {
      putInt.invokeExact(address, value);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /** The 64-bit value at {@code address}. */
  public static long getLong(long address) {
    check(address, 8);
    try {
      return (long) getLong.invokeExact(address);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /** Writes a 64-bit value at {@code address}. */
  public static void putLong(long address, long value) {
    check(address, 8);
    try {
      putLong.invokeExact(address, value);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /** The 32-bit float at {@code address}. */
  public static float getFloat(long address) {
    check(address, 4);
    try {
      return (float) getFloat.invokeExact(address);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /** Writes a 32-bit float at {@code address}. */
  public static void putFloat(long address, float value) {
    check(address, 4);
    try {
      putFloat.invokeExact(address, value);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  /**
   * The pointer at {@code address} ({@link #ADDRESS_SIZE} bytes), as the natives take handles:
   * a 32-bit pointer is sign-extended, as the bridge's handle results are.
   */
  public static long getAddress(long address) {
    return ADDRESS_SIZE == 8 ? getLong(address) : getInt(address);
  }

  /** {@code count} bytes from {@code address} on. */
  public static byte[] getBytes(long address, int count) {
    if (count < 0) throw new IllegalArgumentException("count must not be negative: " + count);
    check(address, count);
    byte[] bytes = new byte[count];
    try {
      for (int i = 0; i < count; i++) bytes[i] = (byte) getByte.invokeExact(address + i);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
    return bytes;
  }

  /** Writes {@code bytes} from {@code address} on. */
  public static void putBytes(long address, byte[] bytes) {
    check(address, bytes.length);
    try {
      for (int i = 0; i < bytes.length; i++) putByte.invokeExact(address + i, bytes[i]);
    } catch (Throwable e) {
      throw new IllegalStateException(e);
    }
  }

  // The access must lie wholly inside one live block.
  private static void check(long address, long width) {
    Map.Entry<Long, Long> block = blocks.floorEntry(address);
    if (block == null || address - block.getKey() + width > block.getValue()) {
      throw new IllegalArgumentException(width + " bytes at 0x" + Long.toHexString(address)
          + " are not inside a live block of NativeMemory");
    }
  }
}
