package support;

import java.math.BigInteger;

/** A BigInteger whose bytes cannot be had: toByteArray throws. */
public final class ExplodingInteger extends BigInteger {
  public ExplodingInteger() {
    super("1");
  }

  @Override
  public byte[] toByteArray() {
    throw new ArithmeticException("no bytes today");
  }
}
