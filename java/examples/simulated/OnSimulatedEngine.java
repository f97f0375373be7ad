package simulated;

import fmodsim.Sim;
import java.lang.reflect.Method;
import java.util.Arrays;

/**
 * Runs an example on the simulated engine in real time. The simulated FMOD keeps its own
 * simulated time, which moves only when a test calls {@code Sim.advance}; a program written for
 * FMOD itself, which expects the engine to run on its own, needs real time switched on first
 * ({@code Sim.setRealtime}), and that is all this does before calling the example's main.
 *
 * <pre>
 * java -cp lyrebridge-1.0.0.jar:lyrebridge-fmodsim-1.0.0.jar:. simulated.OnSimulatedEngine \
 *     [--speed N] [--near-talker speech.wav] examples.StudioEvent Master.bank
 * </pre>
 *
 * {@code --speed N} runs simulated time N times as fast as the wall clock; {@code --near-talker}
 * has someone speak into the simulated microphone from the start.
 */
public final class OnSimulatedEngine {
  public static void main(String[] args) throws Exception {
    double speed = 1;
    String talker = null;
    int at = 0;
    for (; at < args.length && args[at].startsWith("--"); at += 2) {
      switch (args[at]) {
        case "--speed" -> speed = Double.parseDouble(args[at + 1]);
        case "--near-talker" -> talker = args[at + 1];
        default -> throw new IllegalArgumentException("unknown option " + args[at]);
      }
    }
    if (at >= args.length) throw new IllegalArgumentException("which example?");
    Sim.setRealtime(true, speed);
    if (talker != null) Sim.setNearTalker(talker, 0);
    Method main = Class.forName(args[at]).getMethod("main", String[].class);
    main.invoke(null, (Object) Arrays.copyOfRange(args, at + 1, args.length));
  }
}
