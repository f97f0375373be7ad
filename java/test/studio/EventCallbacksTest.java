package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static studio.StudioFixture.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.lang.ref.WeakReference;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Trace;

/** Registering Java objects for event callbacks, what they receive, and their records' end. */
class EventCallbacksTest {
  static final int DESTROYED = 0x2, STARTING = 0x4, STARTED = 0x8, RESTARTED = 0x10,
      STOPPED = 0x20, MARKER = 0x800;
  StudioFixture studio;
  long door;

  @BeforeEach
  void setUp() {
    studio = StudioFixture.start();
    door = studio.instance("event:/SFX/Door");
  }

  /** Plays the door (100 ms) to its end and waits for its callbacks. */
  void playDoor() {
    assertEquals(0, quillonJNI.FMOD_Studio_StartEvent(door));
    Sim.advance(110);
    Sim.awaitStudioCallbacks();
  }

  /** Releases the door and waits until Studio has destroyed it. */
  void destroyDoor() {
    assertEquals(0, quillonJNI.FMOD_Studio_ReleaseEventInstance(door));
    Sim.advance(1);
    Sim.awaitStudioCallbacks();
  }

  /** Whether the object behind `reference` can be collected, trying the collector a while. */
  static boolean collectable(WeakReference<?> reference) throws InterruptedException {
    for (int i = 0; i < 50 && reference.get() != null; i++) {
      System.gc();
      Thread.sleep(10);
    }
    return reference.get() == null;
  }

  @Test
  void startedMarkersAndStoppedReachTheObjectWithTheHandleJavaCreated() {
    Recorder recorder = new Recorder();
    assertEquals(0,
        quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, recorder, STARTED | STOPPED | MARKER));
    String h = hex(door);
    Trace.assertMatches("FMOD_Studio_EventInstance_GetUserData(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_SetUserData(" + h + ", ADDR)",
        "FMOD_Studio_EventInstance_SetCallback(" + h + ", ADDR, 2090)");  // destroyed bit added
    playDoor();
    assertEquals(List.of("started " + h, "marker " + h + " Creak 10", "marker " + h + " Slam 90",
        "stopped " + h), recorder.calls);
    assertEquals(0, Sim.studioCallbackFailures());
  }

  @Test
  void aMaskOfZeroStillFreesTheRecordWhenTheInstanceIsDestroyed() throws Exception {
    AtomicInteger javaCalls = new AtomicInteger();
    WeakReference<Recorder> registered = register(javaCalls, 0);
    playDoor();
    Sim.clearTrace();
    destroyDoor();
    assertEquals(0, javaCalls.get());
    Trace.assertMatches("FMOD_Studio_EventInstance_Release(" + hex(door) + ")",
        "FMOD_Studio_EventInstance_GetUserData(" + hex(door) + ", ADDR)",
        "FMOD_Studio_EventInstance_SetUserData(" + hex(door) + ", NULL)");
    assertTrue(collectable(registered), "the global reference was deleted");
  }

  /** Registers a new recorder that counts its calls, keeping no strong reference here. */
  /** A recorder that only counts its calls. */
  static Recorder counting(AtomicInteger javaCalls) {
    return new Recorder() {
      @Override
      void record(String call) {
        javaCalls.incrementAndGet();
      }
    };
  }

  WeakReference<Recorder> register(AtomicInteger javaCalls, int mask) {
    Recorder recorder = counting(javaCalls);
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, recorder, mask));
    Trace.assertMatches("FMOD_Studio_EventInstance_GetUserData(" + hex(door) + ", ADDR)",
        "FMOD_Studio_EventInstance_SetUserData(" + hex(door) + ", ADDR)",
        "FMOD_Studio_EventInstance_SetCallback(" + hex(door) + ", ADDR, " + (mask | DESTROYED) + ")");
    Sim.clearTrace();
    return new WeakReference<>(recorder);
  }

  @Test
  void aRecordThatFmodWouldNotKeepIsGivenBackAtOnce() throws Exception {
    Sim.failNext("FMOD_Studio_EventInstance_SetUserData", 30);
    assertTrue(collectable(registerWhileUserDataFails()), "the global reference was deleted");
  }

  WeakReference<Recorder> registerWhileUserDataFails() {
    Recorder recorder = counting(new AtomicInteger());
    assertEquals(0, quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, recorder, STARTED));
    return new WeakReference<>(recorder);
  }

  @Test
  void otherTypesInTheMaskReachTheBridgeAndGoNoFurther() {
    Recorder recorder = new Recorder();
    quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, recorder, STARTING | RESTARTED);
    quillonJNI.FMOD_Studio_StartEvent(door);
    Sim.advance(5);
    quillonJNI.FMOD_Studio_StartEvent(door);  // a restart
    Sim.advance(5);
    Sim.awaitStudioCallbacks();
    assertEquals(2, Sim.studioCallbacksDelivered());
    assertEquals(List.of(), recorder.calls);
  }

  @Test
  void registeringTwiceCallsTheLatestAndFreesBothWhenTheInstanceIsDestroyed() throws Exception {
    AtomicInteger earlierCalls = new AtomicInteger();
    WeakReference<Recorder> earlier = register(earlierCalls, STARTED | STOPPED);
    AtomicInteger laterCalls = new AtomicInteger();
    WeakReference<Recorder> later = register(laterCalls, STARTED | STOPPED);
    playDoor();
    assertEquals(0, earlierCalls.get());
    assertEquals(2, laterCalls.get());
    // The earlier record is kept while callbacks may still read it...
    System.gc();
    assertNotNull(earlier.get());
    // ...and goes with the instance.
    destroyDoor();
    assertTrue(collectable(earlier), "the earlier global reference was deleted");
    assertTrue(collectable(later), "the later global reference was deleted");
  }

  @Test
  void anExceptionFromStoppedReachesNeitherFmodNorTheNextCallbacks() {
    Recorder throwing = new Recorder() {
      @Override
      public void stopped(long instance) {
        super.stopped(instance);
        throw new IllegalStateException("thrown by stopped, on purpose");
      }
    };
    quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, throwing, STARTED | STOPPED | MARKER);
    playDoor();
    playDoor();
    List<String> kinds = throwing.calls.stream().map(call -> call.split(" ")[0]).toList();
    assertEquals(List.of("started", "marker", "marker", "stopped", "started", "marker", "marker",
        "stopped"), kinds);
    assertEquals(8, Sim.studioCallbacksDelivered());
    assertEquals(0, Sim.studioCallbackFailures());
  }

  @Test
  void aNullCallbackObjectIsRefusedAndNothingIsRegistered() {
    NullPointerException thrown = assertThrows(NullPointerException.class,
        () -> quillonJNI.FMOD_Studio_EventInstance_SetCallback(door, null, STARTED));
    assertEquals("argument is NULL", thrown.getMessage());
    Trace.assertNoCalls();
    playDoor();
    assertEquals(0, Sim.studioCallbacksDelivered());
  }

  @Test
  void everyMarkerNameArrivesAndNoneIsLeftBehindAsALocalReference() {
    // On a thread that stays attached, names left as local references would pile up; the
    // VM's JNI checks (this suite runs under -Xcheck:jni) report that as a warning.
    String markers = IntStream.range(0, 300).mapToObj(i -> "marker \"m" + i + "\" " + i)
        .collect(Collectors.joining("\n"));
    studio.load("bank \"Markers\"\nbus \"bus:/\"\nevent \"event:/Many\" length 300\n" + markers);
    long many = studio.instance("event:/Many");
    Recorder recorder = new Recorder();
    quillonJNI.FMOD_Studio_EventInstance_SetCallback(many, recorder, MARKER);
    quillonJNI.FMOD_Studio_StartEvent(many);
    Sim.advance(300);
    Sim.awaitStudioCallbacks();
    assertEquals(300, recorder.calls.size());
    assertEquals("marker " + hex(many) + " m299 299", recorder.calls.get(299));
  }
}
