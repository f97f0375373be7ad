package playback;

import audio.PushedVoice;
import audio.Tools;
import audio.Wav;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Random;

/**
 * Speech for the playback tests: espeak-ng's voice, made at test time in the build folder,
 * at 32000 Hz mono 16-bit, over a faint noise floor so that no sample is 0 and any silence
 * heard can only be silence the jitter rule inserted.
 */
final class Speech {
  static final int RATE = 32000;
  static final int FLOOR = 48;  // smallest magnitude of any sample: about -57 dBFS

  private static final String TEXT =
      "Voice packets cross the network in twenty millisecond pieces. Some arrive late, some "
          + "arrive together, and the buffer has to keep them in order without falling behind.";

  private Speech() {}

  static short[] samples() throws IOException, InterruptedException {
    Path folder = Path.of("generated-speech");
    Path file = folder.resolve("speech-32k.wav");
    if (!Files.exists(file)) {
      Files.createDirectories(folder);
      Path spoken = Files.createTempFile(folder, "espeak", ".wav");
      Path converted = Files.createTempFile(folder, "speech", ".wav");
      Tools.run(List.of("espeak-ng", "-v", "en-us+m3", "-s", "160", "-w", spoken.toString(), TEXT));
      Tools.run(List.of("sox", spoken.toString(), "-r", "32000", "-c", "1", "-b", "16",
          converted.toString(), "norm", "-3"));
      Files.delete(spoken);
      // Another test process may have made the same file meanwhile: either copy will do.
      Files.move(converted, file, StandardCopyOption.REPLACE_EXISTING,
          StandardCopyOption.ATOMIC_MOVE);
    }
    Wav wav = Wav.read(file);
    if (wav.rate() != RATE || wav.channels() != 1) throw new IOException("unexpected " + file);
    return PushedVoice.withFloor(wav.samples(), FLOOR, new Random(20));
  }
}
