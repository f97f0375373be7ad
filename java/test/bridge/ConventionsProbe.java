package bridge;

import java.math.BigInteger;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** The library's argument conventions and log bridge, bound to probe functions. */
final class ConventionsProbe {
  static {
    System.loadLibrary("bridgeprobe");
  }

  private ConventionsProbe() {}

  static native int handleAndAddress(long handle, long address);

  static native int valueAddresses(long value4, long value8, long callback);

  static native int scalars(long low32, int integer, float real, boolean flag);

  static native int inputString(String text);

  static native int nameOutput(String name, int length);

  static native int dspName(String name);

  static native int clocks(BigInteger start, BigInteger end, long stopchannels);

  static native boolean setHolder(Object holder, long value);

  static native int requireNonNull(Object first, Object second);

  static native long handleResult(long bits);

  static native int flagBooleanOf(int javaByte);

  static native boolean studioBoolOf(int javaByte);

  static native void captureLogTarget();

  static native void log(String text);

  static native void logWhileThrowing(String text);

  static final List<String> lines = new CopyOnWriteArrayList<>();
  static volatile RuntimeException throwFromCallback;

  static void logPutsCallback(String line) {
    lines.add(line);
    RuntimeException exception = throwFromCallback;
    if (exception != null) throw exception;
  }
}
