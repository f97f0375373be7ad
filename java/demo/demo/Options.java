package demo;

import java.nio.file.Path;

/** The demo's command line. */
record Options(double speed, Path out, boolean quick) {
  static final double DEFAULT_SPEED = 2.0;

  static final String USAGE = String.join("\n",
      "usage: lyre-java demo.VoiceChatDemo [--speed N | --realtime] [--out DIR] [--quick]"
          + " [--help]",
      "  --speed N    simulated seconds per second of wall time (default "
          + (int) DEFAULT_SPEED + ")",
      "  --realtime   the same as --speed 1",
      "  --out DIR    where the report, WAV files and picture go (default out/demo)",
      "  --quick      a few seconds of each phase instead of the whole conversation");

  /** The options, or an IllegalArgumentException whose message says what is wrong. */
  static Options parse(String... args) {
    double speed = DEFAULT_SPEED;
    Path out = Path.of("out", "demo");
    boolean quick = false;
    for (int i = 0; i < args.length; i++) {
      switch (args[i]) {
        case "--speed" -> speed = number(value(args, ++i, "--speed"));
        case "--realtime" -> speed = 1.0;
        case "--out" -> out = Path.of(value(args, ++i, "--out"));
        case "--quick" -> quick = true;
        default -> throw new IllegalArgumentException("unknown option " + args[i]);
      }
    }
    if (!(speed >= 0.25 && speed <= 16)) {
      throw new IllegalArgumentException("--speed must lie between 0.25 and 16");
    }
    return new Options(speed, out.toAbsolutePath().normalize(), quick);
  }

  private static String value(String[] args, int at, String option) {
    if (at >= args.length) throw new IllegalArgumentException(option + " needs a value");
    return args[at];
  }

  private static double number(String text) {
    try {
      return Double.parseDouble(text);
    } catch (NumberFormatException e) {
      throw new IllegalArgumentException("--speed needs a number, not " + text);
    }
  }
}
