package demo;

import fmod.quillonJNI;
import java.util.Arrays;
import java.util.Random;

/**
 * The far talker's voice as a game receives it: 20 ms packets of 16-bit PCM arriving from the
 * network when they arrive, each pushed into a raw-play voice, whose jitter buffer feeds the
 * FMOD sound that plays it.
 */
final class FarTalkerLink {
  static final int RATE = Talkers.FAR_RATE;
  static final int PACKET_SAMPLES = RATE * Network.PACKET_MS / 1000;
  /** FMOD_System_RAWPlayData takes at most 512 samples a call. */
  static final int PIECE_SAMPLES = 320;
  /** FMOD_OPENUSER | FMOD_CREATESTREAM | FMOD_LOOP_NORMAL | FMOD_2D. */
  static final long STREAM_MODE = 0x400 | 0x80 | 0x2 | 0x8;
  static final long PCM16 = 2;
  /** The jitter buffer's period, and in bytes of 16-bit samples. */
  static final int PERIOD_MS = 100;
  static final int PERIOD_BYTES = RATE * PERIOD_MS / 1000 * 2;

  final short[] stream;
  final long startMs;
  final Network network;
  final int stalls;        // how often the network stalls while the stream is sent
  final long[] plannedMs;  // each packet's arrival, simulated ms
  final long[] arrivedMs;  // when it was actually pushed
  private int next;
  private long sound;
  private long channel;

  /** {@code stream} sent from {@code startMs} on, in packets that cross {@code network}. */
  FarTalkerLink(short[] stream, long startMs, Network network, Random random) {
    long[] arrivals = network.arrivals((stream.length + PACKET_SAMPLES - 1) / PACKET_SAMPLES,
        random);
    this.stream = stream;
    this.startMs = startMs;
    this.network = network;
    this.stalls = network.stalls(arrivals);
    this.plannedMs = Arrays.stream(arrivals).map(ms -> startMs + ms).toArray();
    this.arrivedMs = new long[plannedMs.length];
  }

  /** The raw-play voice, playing (silence until the first packet). */
  void open() {
    Engine.check("FMOD_System_SetRawPlayBufferingPeriod",
        quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(PERIOD_BYTES));
    sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, PCM16, RATE);
    if (sound == 0) throw new IllegalStateException("FMOD_System_CreateRAWPlaySound failed");
    channel = quillonJNI.FMOD_System_PlaySound(sound, 0);
    if (channel == 0) throw new IllegalStateException("FMOD_System_PlaySound failed");
  }

  /** Pushes every packet that has arrived by {@code nowMs}; returns how many. */
  int deliverDue(long nowMs) {
    int delivered = 0;
    short[] piece = new short[PIECE_SAMPLES];
    for (; next < plannedMs.length && plannedMs[next] <= nowMs; next++, delivered++) {
      arrivedMs[next] = nowMs;
      int end = Math.min(stream.length, (next + 1) * PACKET_SAMPLES);
      for (int from = next * PACKET_SAMPLES; from < end; from += PIECE_SAMPLES) {
        int count = Math.min(PIECE_SAMPLES, end - from);
        System.arraycopy(stream, from, piece, 0, count);
        Engine.check("FMOD_System_RAWPlayData",
            quillonJNI.FMOD_System_RAWPlayData(sound, piece, count));
      }
    }
    return delivered;
  }

  int delivered() {
    return next;
  }

  /** Packets delivered so far that arrived more than {@code ms} after they were sent. */
  int laterThan(long ms) {
    int late = 0;
    for (int n = 0; n < next; n++) {
      if (arrivedMs[n] - (startMs + (long) Network.PACKET_MS * n) > ms) late++;
    }
    return late;
  }

  /** Arrival times of the packets delivered, the rest as planned. */
  long[] arrivals() {
    long[] arrivals = plannedMs.clone();
    System.arraycopy(arrivedMs, 0, arrivals, 0, next);
    return arrivals;
  }

  void close() {
    Engine.check("FMOD_Channel_Stop", quillonJNI.FMOD_Channel_Stop(channel));
    Engine.check("FMOD_RAWPlaySound_Release", quillonJNI.FMOD_RAWPlaySound_Release(sound));
  }
}
