package examples;

import static fmod.FMOD_INITFLAGS.FMOD_INIT_NORMAL;
import static fmod.FMOD_RESULT.FMOD_ErrorString;
import static fmod.FMOD_RESULT.FMOD_OK;
import static fmod.FMOD_STUDIO_EVENT_CALLBACK_TYPE.FMOD_STUDIO_EVENT_CALLBACK_STARTED;
import static fmod.FMOD_STUDIO_EVENT_CALLBACK_TYPE.FMOD_STUDIO_EVENT_CALLBACK_STOPPED;
import static fmod.FMOD_STUDIO_EVENT_CALLBACK_TYPE.FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER;
import static fmod.FMOD_STUDIO_INITFLAGS.FMOD_STUDIO_INIT_NORMAL;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import fmod.quillonJNI;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * A Studio event from a bank, with callbacks: it is started, and its start, timeline markers
 * and stop arrive on Studio's thread while the program updates Studio once a frame.
 *
 * <pre>java -cp lyrebridge-1.0.0.jar:. examples.StudioEvent Master.bank event:/UI/Chime</pre>
 */
public final class StudioEvent {
  public static void main(String[] args) throws InterruptedException {
    String bankFile = args.length > 0 ? args[0] : "Master.bank";
    String path = args.length > 1 ? args[1] : "event:/UI/Chime";

    quillonJNI.setLogListener(line -> {});
    check(quillonJNI.FMOD_System_Create());
    check(quillonJNI.FMOD_System_Init(64, FMOD_STUDIO_INIT_NORMAL, FMOD_INIT_NORMAL));

    // [studio-event]
    // Studio's natives return a handle, or minus FMOD's result when FMOD fails.
    long bank = checkHandle(quillonJNI.FMOD_Studio_LoadBankFile(bankFile));
    long description = checkHandle(quillonJNI.FMOD_Studio_GetEvent(path));
    long instance = checkHandle(quillonJNI.FMOD_Studio_CreateEventInstance(description));

    // Studio calls these on a thread of its own: note what happened and return.
    BlockingQueue<String> heard = new LinkedBlockingQueue<>();
    FMOD_STUDIO_EVENT_CALLBACK callback = new FMOD_STUDIO_EVENT_CALLBACK() {
      @Override
      public void started(long instance) {
        heard.add("started");
      }

      @Override
      public void timelineMarker(long instance, String name, int position) {
        heard.add("marker " + name + " at " + position + " ms");
      }

      @Override
      public void stopped(long instance) {
        heard.add("stopped");
      }
    };
    int kinds = FMOD_STUDIO_EVENT_CALLBACK_STARTED | FMOD_STUDIO_EVENT_CALLBACK_TIMELINE_MARKER
        | FMOD_STUDIO_EVENT_CALLBACK_STOPPED;
    check(quillonJNI.FMOD_Studio_EventInstance_SetCallback(instance, callback, kinds));
    check(quillonJNI.FMOD_Studio_StartEvent(instance));

    // The game loop: Studio moves the event on while the program updates it once a frame.
    long giveUp = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
    String what;
    do {
      check(quillonJNI.FMOD_System_Update());
      what = heard.poll(16, TimeUnit.MILLISECONDS);  // the rest of the frame
      if (what != null) System.out.println(path + ": " + what);
      if (System.nanoTime() > giveUp) throw new IllegalStateException(path + " went on for 10 s");
    } while (!"stopped".equals(what));
    check(quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));  // Studio destroys it later
    // [/studio-event]

    System.exit(0);  // see OrderlyShutdown
  }

  static void check(int result) {
    if (result != FMOD_OK) {
      throw new IllegalStateException("FMOD result " + result + ": " + FMOD_ErrorString(result));
    }
  }

  // [check-handle]
  /** A Studio native's handle, or the failure that its negative value stands for. */
  static long checkHandle(long handleOrResult) {
    if (handleOrResult < 0) check((int) -handleOrResult);
    return handleOrResult;
  }
  // [/check-handle]
}
