package audio;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A 16-bit PCM WAV file: its rate, channel count and interleaved samples. The files the
 * simulated FMOD reads and writes (talkers, recordings) and the demo's outputs are such files.
 */
public record Wav(int rate, int channels, short[] samples) {
  private static final int RIFF = 0x46464952, WAVE = 0x45564157, FMT = 0x20746d66,
      DATA = 0x61746164;

  public static Wav mono(int rate, short[] samples) {
    return new Wav(rate, 1, samples);
  }

  public static Wav read(Path file) throws IOException {
    ByteBuffer bytes = ByteBuffer.wrap(Files.readAllBytes(file)).order(ByteOrder.LITTLE_ENDIAN);
    if (bytes.limit() < 12 || bytes.getInt(0) != RIFF || bytes.getInt(8) != WAVE) {
      throw new IOException(file + " is not a WAV file");
    }
    int rate = 0;
    int channels = 0;
    for (int at = 12; at + 8 <= bytes.limit(); ) {
      int id = bytes.getInt(at);
      int size = bytes.getInt(at + 4);
      if (id == FMT) {
        if (bytes.getShort(at + 8) != 1 || bytes.getShort(at + 22) != 16) {
          throw new IOException(file + " is not 16-bit PCM");
        }
        channels = bytes.getShort(at + 10);
        rate = bytes.getInt(at + 12);
      } else if (id == DATA) {
        if (channels == 0) throw new IOException(file + " has its data before its format");
        // A writer that never learnt its length (a pipe) leaves the size at 0 or too large.
        int length = size <= 0 ? bytes.limit() - at - 8 : Math.min(size, bytes.limit() - at - 8);
        short[] samples = new short[length / 2];
        bytes.position(at + 8);
        bytes.asShortBuffer().get(samples);
        return new Wav(rate, channels, samples);
      }
      at += 8 + size + (size & 1);
    }
    throw new IOException(file + " has no data chunk");
  }

  public void write(Path file) throws IOException {
    ByteBuffer bytes = ByteBuffer.allocate(44 + samples.length * 2).order(ByteOrder.LITTLE_ENDIAN);
    bytes.putInt(RIFF).putInt(36 + samples.length * 2).putInt(WAVE);
    bytes.putInt(FMT).putInt(16).putShort((short) 1).putShort((short) channels);
    bytes.putInt(rate).putInt(rate * channels * 2).putShort((short) (channels * 2));
    bytes.putShort((short) 16).putInt(DATA).putInt(samples.length * 2);
    for (short sample : samples) bytes.putShort(sample);
    Files.write(file, bytes.array());
  }

  /** Reads a file that must be there, such as one the simulation wrote. */
  public static Wav read(String file) {
    try {
      return read(Path.of(file));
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

  public double seconds() {
    return (double) samples.length / channels / rate;
  }
}
