package examples;

import static fmod.FMOD_INITFLAGS.FMOD_INIT_NORMAL;
import static fmod.FMOD_MODE.FMOD_2D;
import static fmod.FMOD_MODE.FMOD_CREATESTREAM;
import static fmod.FMOD_MODE.FMOD_LOOP_NORMAL;
import static fmod.FMOD_MODE.FMOD_OPENUSER;
import static fmod.FMOD_RESULT.FMOD_ErrorString;
import static fmod.FMOD_RESULT.FMOD_OK;
import static fmod.FMOD_SOUND_FORMAT.FMOD_SOUND_FORMAT_PCM16;
import static fmod.FMOD_STUDIO_INITFLAGS.FMOD_STUDIO_INIT_NORMAL;

import fmod.quillonJNI;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/**
 * The voice path: the microphone captured (echo-cancelled, gain-controlled, tagged by voice
 * activity) and played straight back through a raw-play voice, as a voice chat plays what
 * arrives from the network. Runs for the seconds given (default 3).
 *
 * <pre>java -cp lyrebridge-1.0.0.jar:. examples.VoiceLoopback 3</pre>
 */
public final class VoiceLoopback {
  // [holder]
  /** Out-values of the voice natives come back in any object with a field {@code long value}. */
  public static final class Holder {
    public long value;
  }
  // [/holder]

  static final int RATE = 32000;  // the mixer's rate: what Java gets and what the voice plays

  public static void main(String[] args) throws InterruptedException {
    double seconds = args.length > 0 ? Double.parseDouble(args[0]) : 3;
    quillonJNI.setLogListener(line -> {});
    check(quillonJNI.FMOD_System_Create());
    check(quillonJNI.FMOD_System_Init(64, FMOD_STUDIO_INIT_NORMAL, FMOD_INIT_NORMAL));

    // [capture]
    // Record driver 0 as a looping record sound, delivered at RATE (supported rates: README).
    long mic = quillonJNI.FMOD_System_CreateRecordSound(
        0, FMOD_OPENUSER | FMOD_LOOP_NORMAL | FMOD_2D, FMOD_SOUND_FORMAT_PCM16, RATE);
    check(quillonJNI.FMOD_System_RecordStart(0, mic, true));
    // [/capture]

    // [raw-play]
    // One raw-play voice per remote talker, played like any FMOD sound; 100 ms of jitter buffer.
    check(quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(RATE / 10 * 2));  // in bytes
    long mode = FMOD_OPENUSER | FMOD_CREATESTREAM | FMOD_LOOP_NORMAL | FMOD_2D;
    long talker = quillonJNI.FMOD_System_CreateRAWPlaySound(mode, FMOD_SOUND_FORMAT_PCM16, RATE);
    long talkerChannel = quillonJNI.FMOD_System_PlaySound(talker, 0);
    // [/raw-play]

    // [pull]
    int steps = 0, voiced = 0;
    long loudest = 0;
    long end = System.nanoTime() + (long) (seconds * 1e9);
    byte[] pcm = new byte[2 * RATE / 50];  // a step: 10 ms, or 20 ms from an 8000 Hz device
    short[] samples = new short[pcm.length / 2], piece = new short[512];
    Holder length = new Holder(), voice = new Holder(), level = new Holder();
    while (System.nanoTime() < end) {
      int result;
      // Every step that is ready: 0 delivered one, 1 means less than a step is recorded yet.
      while ((result = quillonJNI.FMOD_Sound_GetData(mic, pcm, length, voice, level)) == 0) {
        // 16-bit little-endian mono; a voice chat would send it with voice.value (1: speech).
        int count = (int) length.value / 2;
        ByteBuffer.wrap(pcm).order(ByteOrder.LITTLE_ENDIAN).asShortBuffer().get(samples, 0, count);
        for (int at = 0; at < count; at += piece.length) {  // at most 512 samples a call
          int n = Math.min(piece.length, count - at);
          System.arraycopy(samples, at, piece, 0, n);
          check(quillonJNI.FMOD_System_RAWPlayData(talker, piece, n));
        }
        steps++;
        voiced += voice.value == 1 ? 1 : 0;
        loudest = Math.max(loudest, level.value);  // the meter, 0 to 10
      }
      if (result != 1) throw new IllegalStateException("capture failed: " + result);
      check(quillonJNI.FMOD_System_Update());
      Thread.sleep(10);
    }
    // [/pull]
    System.out.printf("captured %d steps, %d with voice, loudest level %d%n", steps, voiced,
        loudest);

    check(quillonJNI.FMOD_System_RecordStop(0));
    check(quillonJNI.FMOD_RecordSound_Release(mic));
    check(quillonJNI.FMOD_Channel_Stop(talkerChannel));
    check(quillonJNI.FMOD_RAWPlaySound_Release(talker));
    System.exit(0);  // see OrderlyShutdown
  }

  static void check(int result) {
    if (result != FMOD_OK) {
      throw new IllegalStateException("FMOD result " + result + ": " + FMOD_ErrorString(result));
    }
  }
}
