package examples;

// [imports]
import static fmod.FMOD_INITFLAGS.FMOD_INIT_NORMAL;
import static fmod.FMOD_MODE.FMOD_DEFAULT;
import static fmod.FMOD_RESULT.FMOD_ErrorString;
import static fmod.FMOD_RESULT.FMOD_OK;
import static fmod.FMOD_STUDIO_INITFLAGS.FMOD_STUDIO_INIT_NORMAL;
import static fmod.FMOD_TIMEUNIT.FMOD_TIMEUNIT_MS;

import fmod.quillonJNI;
// [/imports]

/**
 * Start-up and a first sound through FMOD's Core API: the systems made and initialised, a sound
 * file played at half volume while the program updates FMOD once a frame.
 *
 * <pre>java -cp lyrebridge-1.0.0.jar:. examples.FirstSound click.wav</pre>
 */
public final class FirstSound {
  public static void main(String[] args) throws InterruptedException {
    String file = args.length > 0 ? args[0] : "click.wav";

    // [start-up]
    quillonJNI.setLogListener(System.out::print);  // the library's own lines, "fmod: ..."
    check(quillonJNI.FMOD_System_Create());  // first, once: Studio's system and its Core system
    check(quillonJNI.FMOD_System_Init(64, FMOD_STUDIO_INIT_NORMAL, FMOD_INIT_NORMAL));
    // [/start-up]

    // [core-call]
    long sound = quillonJNI.FMOD_System_CreateSound(file, FMOD_DEFAULT);  // 0 when it failed
    if (sound == 0) throw new IllegalStateException("FMOD could not open " + file);
    int lengthMs = quillonJNI.FMOD_Sound_GetLength(sound, FMOD_TIMEUNIT_MS);
    long channel = quillonJNI.FMOD_System_PlaySound(sound, 0);  // 0: not paused
    check(quillonJNI.FMOD_Channel_SetVolume(channel, 0.5f));  // FMOD's result: 0 is FMOD_OK
    for (int frame = 0; frame < 20 && quillonJNI.FMOD_Channel_IsPlaying(channel); frame++) {
      check(quillonJNI.FMOD_System_Update());  // once a frame: Studio's update
      Thread.sleep(16);
    }
    // [/core-call]
    System.out.printf("played %s: %d ms long, still playing after 20 frames: %b%n", file,
        lengthMs, quillonJNI.FMOD_Channel_IsPlaying(channel));

    if (quillonJNI.FMOD_Channel_IsPlaying(channel)) check(quillonJNI.FMOD_Channel_Stop(channel));
    check(quillonJNI.FMOD_Sound_Release(sound));
    System.exit(0);  // see OrderlyShutdown
  }

  // [check]
  /** FMOD's result codes: anything but FMOD_OK is a failure, named by FMOD's own text. */
  static void check(int result) {
    if (result != FMOD_OK) {
      throw new IllegalStateException("FMOD result " + result + ": " + FMOD_ErrorString(result));
    }
  }
  // [/check]
}
