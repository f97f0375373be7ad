package support;

/** An out-value holder as the library's natives expect it: a long field named value. */
public final class Holder {
  public long value;

  public Holder() {}

  public Holder(long value) {
    this.value = value;
  }
}
