package support;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;

/** A 16-bit PCM WAV file: its rate, channel count and interleaved samples. */
public record Wav(int rate, int channels, short[] samples) {
  public static Wav read(Path file) throws IOException {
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

  /** Reads a file that must be there (one the test or the simulation wrote). */
  public static Wav read(String file) {
    try {
      return read(Path.of(file));
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** Writes the samples as a 16-bit PCM WAV file. */
  public void write(Path file) {
    ByteBuffer bytes = ByteBuffer.allocate(44 + samples.length * 2).order(ByteOrder.LITTLE_ENDIAN);
    bytes.putInt(0x46464952).putInt(36 + samples.length * 2).putInt(0x45564157);
    bytes.putInt(0x20746d66).putInt(16).putShort((short) 1).putShort((short) channels);
    bytes.putInt(rate).putInt(rate * channels * 2).putShort((short) (channels * 2));
    bytes.putShort((short) 16).putInt(0x61746164).putInt(samples.length * 2);
    for (short sample : samples) bytes.putShort(sample);
    try {
      Files.write(file, bytes.array());
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** One channel of the interleaved samples. */
  public short[] channel(int index) {
    short[] one = new short[samples.length / channels];
    for (int i = 0; i < one.length; i++) one[i] = samples[i * channels + index];
    return one;
  }
}
