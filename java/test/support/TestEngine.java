package support;

import static org.junit.jupiter.api.Assertions.assertEquals;

import audio.Wav;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * The simulated engine as the tests start it, through the library's own lifecycle natives, and
 * WAV files to play on it.
 */
public final class TestEngine {
  private TestEngine() {}

  /**
   * A fresh simulation with FMOD_System_Create and FMOD_System_Init done and the trace cleared.
   * Returns the handle of the Core system they made (globalSystem).
   */
  public static long start() {
    Sim.reset();
    quillonJNI.setLogListener(line -> {});
    assertEquals(0, quillonJNI.FMOD_System_Create());
    long system = createdCoreSystem();
    assertEquals(0, quillonJNI.FMOD_System_Init(32, 0, 0));
    Sim.clearTrace();
    return system;
  }

  /** The Core system that FMOD_System_Create took (globalSystem), read from the trace. */
  public static long createdCoreSystem() {
    String version = Trace.lines().stream()
        .filter(line -> line.startsWith("FMOD_System_GetVersion("))
        .findFirst()
        .orElseThrow();
    return Addresses.parse(version.substring(version.indexOf('(') + 1, version.indexOf(',')));
  }

  /**
   * A 16-bit mono WAV file of {@code frames} frames at {@code rate} Hz; frame i holds the sample
   * value i (modulo 2^16), so every byte of the sample data tells where it came from.
   */
  public static Path wav(int rate, int frames) throws IOException {
    short[] samples = new short[frames];
    for (int i = 0; i < frames; i++) samples[i] = (short) i;
    Path path = Files.createTempFile("lyre-", ".wav");
    path.toFile().deleteOnExit();
    Wav.mono(rate, samples).write(path);
    return path;
  }
}
