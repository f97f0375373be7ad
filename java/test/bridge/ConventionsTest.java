package bridge;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmodsim.Sim;
import java.math.BigInteger;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.Holder;
import support.Trace;

/** Each argument convention once, through probe natives bound exactly like the library's. */
class ConventionsTest {
  static final boolean WIDE = Addresses.WIDE;
  long cells;

  @BeforeEach
  void setUp() {
    Sim.reset();
    cells = Sim.malloc(64);
  }

  @AfterEach
  void tearDown() {
    Sim.free(cells);
  }

  static String hex(long address) {
    return Addresses.hex(address);
  }

  @Test
  void handlesAndAddressesPassThroughAndZeroIsNull() {
    assertEquals(0, ConventionsProbe.handleAndAddress(0x1234_5678_9abcL, cells));
    assertEquals(0, ConventionsProbe.handleAndAddress(0, 0));
    Trace.assertLines(
        "probeHandleAndAddress(" + hex(0x1234_5678_9abcL) + ", " + hex(cells) + ")",
        "probeHandleAndAddress(NULL, NULL)");
  }

  @Test
  void handleResultsAreTheAddressSignExtended() {
    if (WIDE) {
      assertEquals(0x1234_5678_9abcL, ConventionsProbe.handleResult(0x1234_5678_9abcL));
      assertEquals(-2L, ConventionsProbe.handleResult(-2L));
    } else {
      assertEquals(-2L, ConventionsProbe.handleResult(0x1_FFFF_FFFEL));
      assertEquals(0x1234L, ConventionsProbe.handleResult(0x1_0000_1234L));
    }
  }

  @Test
  void valueAddressesAreReadAtTheirWidth() {
    Sim.putInt(cells, 0xDEADBEEF);
    Sim.putLong(cells + 8, -1L);
    Sim.putLong(cells + 16, 0x1234L);
    assertEquals(0, ConventionsProbe.valueAddresses(cells, cells + 8, cells + 16));
    Trace.assertLines("probeValueAddresses(3735928559, 18446744073709551615, 0x1234)");
  }

  @Test
  void aZeroValueAddressEndsTheNativeBeforeLaterArgumentsAreRead() {
    Sim.failNext("probeValueAddresses", 30);  // would show if FMOD were reached
    // Address 8 is never mapped: reading it would crash, so these also prove the order.
    assertEquals(0, ConventionsProbe.valueAddresses(0, 8, 8));
    assertEquals(0, ConventionsProbe.valueAddresses(cells, 0, 8));
    assertEquals(0, ConventionsProbe.valueAddresses(cells, cells + 8, 0));
    Trace.assertNoCalls();
  }

  @Test
  void scalarsKeepTheLow32BitsAndPassTheRestUnchanged() {
    ConventionsProbe.scalars(0x1_0000_0005L, -7, 0.1f, true);
    ConventionsProbe.scalars(-1L, Integer.MIN_VALUE, -1500f, false);
    ConventionsProbe.scalars(0x1_0000_0000L, 0, 1e10f, true);
    Trace.assertLines(
        "probeScalars(5, -7, 0.1, 1)",
        "probeScalars(4294967295, -2147483648, -1500, 0)",
        "probeScalars(0, 0, 1e+10, 1)");
  }

  @Test
  void flagBooleanIsOneOnlyForAByteOfOneWhileStudioBooleansTakeAnyNonZeroByte() {
    assertEquals(1, ConventionsProbe.flagBooleanOf(1));
    assertEquals(0, ConventionsProbe.flagBooleanOf(2));
    assertEquals(0, ConventionsProbe.flagBooleanOf(0));
    assertTrue(ConventionsProbe.studioBoolOf(2));
    assertFalse(ConventionsProbe.studioBoolOf(0));
  }

  @Test
  void theResultCodeOfTheCallReturnsUnchanged() {
    Sim.failNext("probeScalars", 31);
    assertEquals(31, ConventionsProbe.scalars(1, 2, 3f, true));
  }

  @Test
  void inputStringsCrossAsModifiedUtf8AndNullAsNull() {
    ConventionsProbe.inputString("bank/Master.bank");
    ConventionsProbe.inputString("");
    ConventionsProbe.inputString(null);
    ConventionsProbe.inputString("é\"\\\0");
    Trace.assertLines(
        "probeInputString(\"bank/Master.bank\")",
        "probeInputString(\"\")",
        "probeInputString(NULL)",
        "probeInputString(\"\\xc3\\xa9\\\"\\\\\\xc0\\x80\")");
  }

  @Test
  void nameOutputsGiveFmodAtLeastTheLengthItIsTold() {
    // The probe writes every byte it is allowed to, far beyond the Java text.
    ConventionsProbe.nameOutput("ab", 1000);
    ConventionsProbe.nameOutput("", 300_000);
    ConventionsProbe.nameOutput(null, 64);
    ConventionsProbe.nameOutput("abc", -5);
    ConventionsProbe.dspName("");
    ConventionsProbe.dspName(null);
    Trace.assertMatches(
        "probeNameOutput(ADDR, 1000)",
        "probeNameOutput(ADDR, 300000)",
        "probeNameOutput(NULL, 64)",
        "probeNameOutput(ADDR, -5)",
        "probeDspName(ADDR)",
        "probeDspName(NULL)");
  }

  @Test
  void clocksFoldTheBigIntegerBytesIntoUnsigned64Bits() {
    Sim.putInt(cells, 1);
    BigInteger twoTo64 = BigInteger.ONE.shiftLeft(64);
    ConventionsProbe.clocks(BigInteger.ZERO, BigInteger.valueOf(256), cells);
    ConventionsProbe.clocks(BigInteger.ONE.shiftLeft(63), twoTo64.subtract(BigInteger.ONE), cells);
    ConventionsProbe.clocks(BigInteger.valueOf(-1), twoTo64.add(BigInteger.valueOf(7)), cells);
    Trace.assertLines(
        "probeClocks(0, 256, 1)",
        "probeClocks(9223372036854775808, 18446744073709551615, 1)",
        "probeClocks(255, 7, 1)");
  }

  @Test
  void aNullClockOrZeroAddressAfterTheClocksEndsTheNative() {
    Sim.putInt(cells, 1);
    assertEquals(0, ConventionsProbe.clocks(null, BigInteger.ONE, cells));
    assertEquals(0, ConventionsProbe.clocks(BigInteger.ONE, null, cells));
    assertEquals(0, ConventionsProbe.clocks(BigInteger.ONE, BigInteger.TWO, 0));
    Trace.assertNoCalls();
  }

  static final class ExplodingInteger extends BigInteger {
    ExplodingInteger() {
      super("1");
    }

    @Override
    public byte[] toByteArray() {
      throw new ArithmeticException("no bytes today");
    }
  }

  @Test
  void aClockWhoseBytesCannotBeHadEndsTheNativeWithTheExceptionPending() {
    Sim.putInt(cells, 1);
    ArithmeticException thrown = assertThrows(ArithmeticException.class,
        () -> ConventionsProbe.clocks(new ExplodingInteger(), BigInteger.ONE, cells));
    assertEquals("no bytes today", thrown.getMessage());
    Trace.assertNoCalls();
  }

  @Test
  void holdersReceiveTheirLongValue() {
    Holder holder = new Holder(-1);
    assertTrue(ConventionsProbe.setHolder(holder, 0xFFFF_FFFFL));
    assertEquals(0xFFFF_FFFFL, holder.value);
    assertThrows(NoSuchFieldError.class, () -> ConventionsProbe.setHolder(new Object(), 1));
  }

  @Test
  void composedNativesRejectNullReferencesWithArgumentIsNull() {
    assertEquals(0, ConventionsProbe.requireNonNull(new Object(), new Object()));
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> ConventionsProbe.requireNonNull(new Object(), null));
    assertEquals("argument is NULL", thrown.getMessage());
  }
}
