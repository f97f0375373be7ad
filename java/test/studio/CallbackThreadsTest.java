package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.HashSet;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Which threads deliver event callbacks, and how the bridge attaches and detaches them. */
class CallbackThreadsTest {
  static final int STARTED = 0x8, STOPPED = 0x20, MARKER = 0x800;
  StudioFixture studio;
  long door;
  Recorder recorder;

  @BeforeEach
  void setUp() {
    studio = StudioFixture.start();
    door = studio.instance("event:/SFX/Door");
    recorder = new Recorder();
    assertEquals(0,
        quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, recorder, STARTED | STOPPED | MARKER));
  }

  void play() {
    quillonJNI.FMOD_Studio_StartEvent(door);
    Sim.advance(110);
  }

  /** The one thread that delivered every call so far. */
  Thread onlyThread() {
    assertEquals(1, new HashSet<>(recorder.threads).size(), "one Java thread for every call");
    return recorder.threads.get(0);
  }

  @Test
  void anUnknownThreadIsAttachedOnItsFirstCallbackOnlyAndDetachedAtItsEnd() throws Exception {
    play();
    Sim.awaitStudioCallbacks();
    play();
    Sim.awaitStudioCallbacks();
    assertEquals(8, recorder.calls.size());
    // Attached once: a thread attached anew would be a new Thread object, and one detached and
    // attached again between calls would no longer be alive.
    Thread studioThread = onlyThread();
    assertNotEquals(Thread.currentThread(), studioThread);
    assertTrue(studioThread.isAlive());
    assertFalse(studioThread.isDaemon(), "a normal attach");
    assertFalse(studioThread.getName().contains("simulation"), "attached by the bridge");
    Sim.endStudioThread();
    studioThread.join(5000);
    assertFalse(studioThread.isAlive(), "detached when the native thread ended");
    // The next callbacks come on a new native thread, attached anew.
    play();
    Sim.awaitStudioCallbacks();
    assertEquals(2, new HashSet<>(recorder.threads).size());
  }

  @Test
  void aThreadAttachedElsewhereIsUsedAsItIsAndNeverDetachedByTheBridge() throws Exception {
    Sim.setStudioCallbackThread("attached");
    play();
    Sim.awaitStudioCallbacks();
    Thread studioThread = onlyThread();
    assertEquals("sim studio thread (attached by the simulation)", studioThread.getName());
    Sim.endStudioThread();
    assertFalse(Sim.studioThreadDetachedByOthers(), "still attached at its own end");
    studioThread.join(5000);
    assertFalse(studioThread.isAlive());
  }

  @Test
  void callbacksCanComeOnTheJavaThreadThatUpdates() {
    Sim.setStudioCallbackThread("update");
    play();
    assertEquals(List.of(), recorder.calls);
    assertEquals(0, quillonJNI.FMOD_System_Update());
    assertEquals(4, recorder.calls.size());
    assertEquals(Thread.currentThread(), onlyThread());
  }

  @Test
  void anExceptionOnTheUpdatingThreadStaysInTheCallback() {
    Sim.setStudioCallbackThread("update");
    Recorder throwing = new Recorder() {
      @Override
      public void started(long instance) {
        super.started(instance);
        throw new IllegalStateException("thrown by started, on purpose");
      }
    };
    quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, throwing, STARTED | STOPPED);
    play();
    assertEquals(0, quillonJNI.FMOD_System_Update());  // nothing thrown from here
    assertEquals(2, throwing.calls.size());
    assertEquals(0, Sim.studioCallbackFailures());
  }
}
