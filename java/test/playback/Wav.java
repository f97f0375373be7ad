package playback;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;

/** A 16-bit PCM WAV file: its rate, channel count and interleaved samples. */
record Wav(int rate, int channels, short[] samples) {
  static Wav read(Path file) throws IOException {
    ByteBuffer bytes = ByteBuffer.wrap(Files.readAllBytes(file)).order(ByteOrder.LITTLE_ENDIAN);
    if (bytes.getInt(0) != 0x46464952 || bytes.getInt(8) != 0x45564157) {
      throw new IOException(file + " is not a WAV file");
    }
    int rate = 0;
    int channels = 0;
    for (int at = 12; at + 8 <= bytes.limit(); ) {
      int id = bytes.getInt(at);
      int size = bytes.getInt(at + 4);
      if (id == 0x20746d66) {  // "fmt "
        if (bytes.getShort(at + 8) != 1 || bytes.getShort(at + 22) != 16) {
          throw new IOException(file + " is not 16-bit PCM");
        }
        channels = bytes.getShort(at + 10);
        rate = bytes.getInt(at + 12);
      } else if (id == 0x61746164) {  // "data"
        short[] samples = new short[Math.min(size, bytes.limit() - at - 8) / 2];
        bytes.position(at + 8);
        bytes.asShortBuffer().get(samples);
        return new Wav(rate, channels, samples);
      }
      at += 8 + size + (size & 1);
    }
    throw new IOException(file + " has no data chunk");
  }

  /** One channel of the interleaved samples. */
  short[] channel(int index) {
    short[] one = new short[samples.length / channels];
    for (int i = 0; i < one.length; i++) one[i] = samples[i * channels + index];
    return one;
  }
}
