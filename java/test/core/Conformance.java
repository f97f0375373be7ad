package core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import org.junit.jupiter.api.DynamicTest;
import support.Addresses;
import support.Trace;

/**
 * Walks natives that make one FMOD call each from rows that read like the bindings' own tables:
 * {@code row("FMOD_Channel_SetVolume", "channel H, volume F")}. Each walk calls the native
 * through its Java declaration with a distinctive value for every parameter and checks the one
 * canonical trace line FMOD receives and that FMOD's result comes back unchanged; then, for each
 * value address and clock in parameter order, that a 0 or null there returns 0 without reaching
 * FMOD and without reading any later value address.
 *
 * <p>Tags: H handle (of the object kind the parameter is named after), A address, V4 and V8 value
 * addresses of a 32-bit or 64-bit integer, Vfn a value address holding a callback (read at
 * pointer width), U unsigned (low 32 bits of a long), I int, F float, B flag boolean, S input
 * string, N name output (String and length), N32 DSP name output (String only), C clock.
 */
final class Conformance {
  private Conformance() {}

  record Param(String name, String tag) {}

  record Row(String name, List<Param> params) {}

  static Row row(String name, String params) {
    List<Param> list = new ArrayList<>();
    for (String param : params.split(", ")) {
      String[] parts = param.split(" ");
      list.add(new Param(parts[0], parts[1]));
    }
    return new Row(name, list);
  }

  static Stream<DynamicTest> walk(Row... rows) {
    return Stream.of(rows).map(row -> DynamicTest.dynamicTest(row.name(), () -> check(row)));
  }

  // Distinctive handles: 0x1234_5678_9abc for a system, each other kind 0x1000 further on.
  private static final List<String> KINDS = List.of("system", "sound", "channel", "channelgroup",
      "soundgroup", "dsp", "dspconnection", "geometry", "reverb3d");

  static long handleOf(String kind) {
    int index = KINDS.indexOf(kind);
    if (index < 0) throw new IllegalArgumentException("no object kind " + kind);
    return 0x1234_5678_9abcL + 0x1000L * index;
  }

  // Floats whose shortest decimal text is exact, one per parameter position.
  private static final float[] FLOATS = {0.375f, -1536.25f, 98.5f, 0.0078125f, 65536.5f, -0.25f,
      12.75f, 4096.125f, 7.5f, -3.5f};
  private static final String[] FLOAT_TEXTS = {"0.375", "-1536.25", "98.5", "0.0078125",
      "65536.5", "-0.25", "12.75", "4096.125", "7.5", "-3.5"};
  // Clocks that only survive an unsigned 64-bit fold whole: 2^64 - 1, then 2^63.
  private static final BigInteger[] CLOCKS = {
      BigInteger.ONE.shiftLeft(64).subtract(BigInteger.ONE), BigInteger.ONE.shiftLeft(63)};
  private static final String STRING = "lyre \"\u00e9\"";
  private static final String STRING_TRACED = "\"lyre \\\"\\xc3\\xa9\\\"\"";
  private static final int RESULT = 59;  // what the scripted FMOD call answers
  private static final long UNMAPPED = 8;  // reading here would crash the VM

  private static final Map<String, Class<?>> JAVA_TYPES = Map.ofEntries(Map.entry("H", long.class),
      Map.entry("A", long.class), Map.entry("V4", long.class), Map.entry("V8", long.class),
      Map.entry("Vfn", long.class), Map.entry("U", long.class), Map.entry("I", int.class),
      Map.entry("F", float.class), Map.entry("B", boolean.class), Map.entry("S", String.class),
      Map.entry("N32", String.class), Map.entry("C", BigInteger.class));

  static boolean isValueAddress(String tag) {
    return tag.equals("V4") || tag.equals("V8") || tag.equals("Vfn");
  }

  private static void check(Row row) throws Exception {
    Sim.reset();
    List<Class<?>> types = new ArrayList<>();
    for (Param param : row.params()) {
      if (param.tag().equals("N")) {
        types.add(String.class);
        types.add(int.class);
      } else {
        types.add(JAVA_TYPES.get(param.tag()));
      }
    }
    Method method = quillonJNI.class.getMethod(row.name(), types.toArray(new Class<?>[0]));
    long memory = Sim.malloc(64L * (row.params().size() + 1));
    try {
      // Every parameter with its distinctive value.
      List<Object> args = new ArrayList<>();
      List<String> traced = new ArrayList<>();
      for (int i = 0; i < row.params().size(); i++) {
        addArgument(row, i, memory + 64L * i, args, traced);
      }
      Sim.failNext(row.name(), RESULT);
      assertEquals(RESULT, invoke(method, args), row.name() + " returns FMOD's result");
      Trace.assertMatches(row.name() + "(" + String.join(", ", traced) + ")");

      // A 0 value address or a null clock ends the native before anything after it is read.
      for (int i = 0; i < row.params().size(); i++) {
        String tag = row.params().get(i).tag();
        if (!isValueAddress(tag) && !tag.equals("C")) continue;
        List<Object> stopped = new ArrayList<>(args);
        int at = argumentIndex(row, i);
        stopped.set(at, tag.equals("C") ? null : 0L);
        for (int later = i + 1; later < row.params().size(); later++) {
          if (isValueAddress(row.params().get(later).tag())) {
            stopped.set(argumentIndex(row, later), UNMAPPED);
          }
        }
        Sim.clearTrace();
        assertEquals(0, invoke(method, stopped), row.params().get(i).name() + " absent");
        Trace.assertNoCalls();
      }
    } finally {
      Sim.free(memory);
    }
  }

  // The Java argument position of parameter i (a name output takes two).
  private static int argumentIndex(Row row, int param) {
    int at = 0;
    for (int i = 0; i < param; i++) at += row.params().get(i).tag().equals("N") ? 2 : 1;
    return at;
  }

  private static void addArgument(Row row, int position, long cell, List<Object> args,
      List<String> traced) {
    Param param = row.params().get(position);
    switch (param.tag()) {
      case "H" -> {
        long handle = handleOf(param.name());
        assertEquals(Addresses.hex(handle), Addresses.hex(Sim.createObject(param.name(), handle)));
        args.add(handle);
        traced.add(Addresses.hex(handle));
      }
      case "A" -> {
        args.add(cell);
        traced.add(Addresses.hex(cell));
      }
      case "V4" -> {
        int value = 0x1234_5670 + position;
        Sim.putInt(cell, value);
        args.add(cell);
        traced.add(Integer.toString(value));
      }
      case "V8" -> {
        long value = Long.MIN_VALUE + position;  // above 2^63: printed unsigned
        Sim.putLong(cell, value);
        args.add(cell);
        traced.add(Long.toUnsignedString(value));
      }
      case "Vfn" -> {
        long value = 0x1234_5678_9abc_de00L + position;
        Sim.putLong(cell, value);  // a 32-bit VM reads the low half, the whole pointer there
        args.add(cell);
        traced.add(Addresses.hex(value));
      }
      case "U" -> {
        long value = 0x3_0000_0000L + 0x1234_5600L + position;
        args.add(value);
        traced.add(Long.toString(value & 0xFFFF_FFFFL));
      }
      case "I" -> {
        int value = -100_000 - position;
        args.add(value);
        traced.add(Integer.toString(value));
      }
      case "F" -> {
        args.add(FLOATS[position]);
        traced.add(FLOAT_TEXTS[position]);
      }
      case "B" -> {
        args.add(true);
        traced.add("1");
      }
      case "S" -> {
        args.add(STRING);
        traced.add(STRING_TRACED);
      }
      case "N" -> {
        int length = 64 + position;
        args.add("ab");
        args.add(length);
        traced.add("ADDR, " + length);  // a buffer of the library's own
      }
      case "N32" -> {
        args.add("ab");
        traced.add("ADDR");
      }
      case "C" -> {
        int clocksBefore = (int) row.params().subList(0, position).stream()
            .filter(earlier -> earlier.tag().equals("C"))
            .count();
        BigInteger clock = CLOCKS[clocksBefore];
        args.add(clock);
        traced.add(clock.toString());
      }
      default -> throw new IllegalArgumentException("no tag " + param.tag());
    }
  }

  private static int invoke(Method method, List<Object> args) throws Exception {
    try {
      Object result = method.invoke(null, args.toArray());
      assertNotNull(result);
      return (Integer) result;
    } catch (InvocationTargetException thrown) {
      throw (Exception) thrown.getCause();
    }
  }
}
