package support;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import audio.Tools;
import audio.Wav;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;

/** The voice capture path on the simulated sound card, as the Java side drives it. */
public final class Capture {
  /** FMOD_OPENUSER | FMOD_LOOP_NORMAL | FMOD_2D: a user-created looping sound. */
  public static final long MODE = 0x400 | 0x2 | 0x8;
  public static final long PCM16 = 2;

  private Capture() {}

  /** A fresh simulation with an initialised system (far-end capture in its mix), trace cleared. */
  public static void system() {
    Sim.reset();
    assertEquals(0, quillonJNI.FMOD_System_Create());
    assertEquals(0, quillonJNI.FMOD_System_Init(64, 0, 0));
    Sim.clearTrace();
  }

  /** The id of a record driver at that rate: the default one for 48000 Hz, else a new one. */
  public static int driver(int deviceRate) {
    return deviceRate == 48000 ? 0 : Sim.addRecordDriver("Test microphone " + deviceRate, deviceRate, 1);
  }

  /** A record sound for the driver, recording, trace cleared. */
  public static long recording(int driver, int outputRate) {
    long sound = quillonJNI.FMOD_System_CreateRecordSound(driver, MODE, PCM16, outputRate);
    assertNotEquals(0, sound);
    assertEquals(0, quillonJNI.FMOD_System_RecordStart(driver, sound, true));
    Sim.clearTrace();
    return sound;
  }

  /** One FMOD_Sound_GetData call and what it wrote. */
  public static final class Step {
    public final int result;
    public final byte[] data;
    public final Holder length = new Holder(-1);
    public final Holder voiceActivity = new Holder(-9);
    public final Holder level = new Holder(-9);

    Step(long sound, int capacity) {
      data = new byte[capacity];
      result = quillonJNI.FMOD_Sound_GetData(sound, data, length, voiceActivity, level);
    }

    /** The delivered samples. */
    public short[] samples() {
      short[] out = new short[(int) length.value / 2];
      ByteBuffer.wrap(data, 0, out.length * 2).order(ByteOrder.LITTLE_ENDIAN).asShortBuffer().get(out);
      return out;
    }
  }

  public static Step pull(long sound) {
    return new Step(sound, 4096);
  }

  /** A folder for audio made during the tests, in the build folder next to the libraries. */
  public static Path audioFolder() {
    Path libraries = Path.of(System.getProperty("java.library.path").split(java.io.File.pathSeparator)[0]);
    Path folder = libraries.toAbsolutePath().getParent().resolve("test-audio");
    try {
      return Files.createDirectories(folder);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** Writes 16-bit mono PCM samples as a WAV file in the audio folder. */
  public static String wav(String name, int rate, short[] samples) {
    Path file = audioFolder().resolve(name);
    try {
      Wav.mono(rate, samples).write(file);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
    return file.toString();
  }

  /** Speech from espeak-ng (voice arguments such as "-v en-us+m3 -s 160") in the audio folder. */
  public static String speech(String name, String voice, String text) {
    Path file = audioFolder().resolve(name + ".wav");
    java.util.List<String> command = new java.util.ArrayList<>(java.util.List.of("espeak-ng"));
    command.addAll(java.util.List.of(voice.split(" ")));
    command.addAll(java.util.List.of("-w", file.toString(), text));
    Tools.run(command);
    return file.toString();
  }

  /** Reads the samples of a 16-bit mono WAV file that the simulation wrote. */
  public static short[] readWav(String file) {
    return Wav.read(file).samples();
  }

  /** Mean square of samples on the 16-bit scale, in dBFS. */
  public static double levelDbfs(short[] x, int from, int to) {
    double energy = 0;
    for (int i = from; i < to; i++) energy += (double) x[i] * x[i];
    return 10 * Math.log10(energy / (to - from) / (32768.0 * 32768.0) + 1e-30);
  }
}
