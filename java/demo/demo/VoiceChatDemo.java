package demo;

import fmod.quillonJNI;
import fmodsim.Sim;

/**
 * The main job: the library driven as a game with voice chat drives it, on the simulated FMOD.
 * It grows with the library; today it creates, initialises, updates and closes the systems
 * and shows the library's log lines arriving in Java.
 */
public final class VoiceChatDemo {
  private VoiceChatDemo() {}

  public static void main(String[] args) {
    System.out.println("lyrebridge demo on the simulated FMOD (not the vendor's engine)");
    quillonJNI.setLogListener(line -> System.out.print("  log  " + line));

    check("FMOD_System_Create", quillonJNI.FMOD_System_Create());
    check("FMOD_System_Init", quillonJNI.FMOD_System_Init(64, 0, 0));
    for (int frame = 0; frame < 50; frame++) {
      Sim.advance(20);
      int result = quillonJNI.FMOD_System_Update();
      if (result != 0) throw new IllegalStateException("FMOD_System_Update failed with " + result);
    }
    System.out.printf("  ran %d ms of simulated time with %d FMOD calls traced%n", Sim.now(),
        Sim.trace().length);
    System.out.println("demo finished");
  }

  private static void check(String what, int result) {
    System.out.printf("  %-20s -> %d%n", what, result);
    if (result != 0) throw new IllegalStateException(what + " failed with " + result);
  }
}
