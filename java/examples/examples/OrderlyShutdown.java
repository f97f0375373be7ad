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
import static fmod.FMOD_STUDIO_STOP_MODE.FMOD_STUDIO_STOP_IMMEDIATE;

import fmod.NativeMemory;
import fmod.quillonJNI;

/**
 * An orderly end: a program that records, plays a raw-play voice and an event stops and
 * releases each of them, checks through FMOD's Core system that nothing records or plays any
 * more, and ends the process.
 *
 * <pre>java -cp lyrebridge-1.0.0.jar:. examples.OrderlyShutdown Master.bank event:/UI/Chime</pre>
 */
public final class OrderlyShutdown {
  public static void main(String[] args) {
    String bankFile = args.length > 0 ? args[0] : "Master.bank";
    String path = args.length > 1 ? args[1] : "event:/UI/Chime";
    quillonJNI.setLogListener(line -> {});
    check(quillonJNI.FMOD_System_Create());
    check(quillonJNI.FMOD_System_Init(64, FMOD_STUDIO_INIT_NORMAL, FMOD_INIT_NORMAL));

    // What a voice chat in a game has running.
    long mode = FMOD_OPENUSER | FMOD_LOOP_NORMAL | FMOD_2D;
    long mic = quillonJNI.FMOD_System_CreateRecordSound(0, mode, FMOD_SOUND_FORMAT_PCM16, 32000);
    check(quillonJNI.FMOD_System_RecordStart(0, mic, true));
    long talker = quillonJNI.FMOD_System_CreateRAWPlaySound(
        mode | FMOD_CREATESTREAM, FMOD_SOUND_FORMAT_PCM16, 32000);
    long talkerChannel = quillonJNI.FMOD_System_PlaySound(talker, 0);
    long bank = quillonJNI.FMOD_Studio_LoadBankFile(bankFile);
    if (bank < 0) throw new IllegalStateException(bankFile + ": " + FMOD_ErrorString((int) -bank));
    long description = quillonJNI.FMOD_Studio_GetEvent(path);
    long instance = quillonJNI.FMOD_Studio_CreateEventInstance(description);
    check(quillonJNI.FMOD_Studio_StartEvent(instance));
    check(quillonJNI.FMOD_System_Update());

    // [shutdown]
    // Natives that take an address get native memory: here a cell that FMOD writes into.
    long cell = NativeMemory.malloc(8);
    long master = quillonJNI.FMOD_System_GetMasterChannelGroup();
    check(quillonJNI.FMOD_ChannelGroup_GetSystemObject(master, cell));
    long coreSystem = NativeMemory.getAddress(cell);  // the Core system, owned by Studio's

    check(quillonJNI.FMOD_System_RecordStop(0));
    check(quillonJNI.FMOD_RecordSound_Release(mic));
    check(quillonJNI.FMOD_Channel_Stop(talkerChannel));
    check(quillonJNI.FMOD_RAWPlaySound_Release(talker));
    check(quillonJNI.FMOD_Studio_EventInstance_Stop(instance, FMOD_STUDIO_STOP_IMMEDIATE));
    check(quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));
    check(quillonJNI.FMOD_System_Update());  // Studio carries out what was asked of it

    check(quillonJNI.FMOD_System_IsRecording(coreSystem, 0, cell));  // an FMOD_BOOL
    boolean recording = NativeMemory.getInt(cell) != 0;
    check(quillonJNI.FMOD_System_GetChannelsPlaying(coreSystem, cell, 0));  // an int
    int playing = NativeMemory.getInt(cell);
    System.out.printf("recording: %b, channels playing: %d%n", recording, playing);
    NativeMemory.free(cell);

    // The Core system belongs to the Studio system, which no native releases: neither is closed
    // here, and the process ends, since the thread that delivered Studio's callbacks stays
    // attached to the VM and would keep it waiting.
    System.exit(0);
    // [/shutdown]
  }

  static void check(int result) {
    if (result != FMOD_OK) {
      throw new IllegalStateException("FMOD result " + result + ": " + FMOD_ErrorString(result));
    }
  }
}
