package reliability;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.MethodOrderer;
import org.junit.jupiter.api.Order;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestMethodOrder;
import reliability.BadArguments.Case;
import reliability.BadArguments.Subject;
import support.TestEngine;

/**
 * Calls every native of fmod.quillonJNI with bad arguments built from its parameter types, in
 * each part of the engine's life: before the systems exist, while they run (with live objects
 * of every kind and released ones), after the Core system's release, and after the engine was
 * reset under the library. Every outcome must be the one its convention gives (Rules); the VM
 * must survive, and -Xcheck:jni must see nothing wrong (any warning fails the CTest).
 */
@TestMethodOrder(MethodOrderer.OrderAnnotation.class)
class BadInputSweepTest {
  static final int NATIVE_COUNT = 435;
  static final int SCRATCH_BYTES = 64 * 1024;

  static final List<Native> NATIVES = Native.all();
  /** Natives the sweep has called, so that none can be left out. */
  static final Set<String> CALLED = new HashSet<>();
  static long scratch;
  static long cell;
  static int calls;

  @BeforeAll
  static void allocate() {
    quillonJNI.setLogListener(line -> {});
    scratch = Sim.malloc(SCRATCH_BYTES);
    cell = Sim.malloc(64);
  }

  @AfterAll
  static void report() {
    Sim.free(scratch);
    Sim.free(cell);
    System.out.println("figure sweep_calls " + calls + " calls");
    assertEquals(NATIVE_COUNT, CALLED.size(), "natives called by the sweep");
  }

  @Test
  @Order(0)
  void everyNativeIsSwept() {
    assertEquals(NATIVE_COUNT, NATIVES.size(), "natives of fmod.quillonJNI");
  }

  @Test
  @Order(1)
  void beforeAnySystemExists() {
    Sim.reset();
    sweep(Phase.BEFORE_CREATE, null);
  }

  @Test
  @Order(2)
  void whileRunningWithLiveAndReleasedObjects() {
    long system = TestEngine.start();
    calls += 2;
    LiveObjects objects = new LiveObjects(system, cell);
    calls += objects.calls;
    calls += Scenarios.run(objects);
    sweep(Phase.RUNNING, objects);
    // Whatever the sweep left in the live objects (NaN volumes, infinite frequencies, odd mix
    // matrices) must still mix: the channel plays through the DSP chain for a while.
    long channel = objects.live.get("channel");
    assertEquals(0, quillonJNI.FMOD_Channel_SetPaused(channel, 0));
    Sim.advance(500);
    assertEquals(0, quillonJNI.FMOD_System_Update());
    calls += 2;
  }

  @Test
  @Order(3)
  void afterTheCoreSystemWasReleasedTwice() {
    long system = TestEngine.start();
    assertEquals(0, quillonJNI.FMOD_System_Close(system));
    assertEquals(0, quillonJNI.FMOD_System_Release(system));
    assertEquals(30, quillonJNI.FMOD_System_Release(system));
    calls += 5;
    sweep(Phase.AFTER_RELEASE, null);
  }

  @Test
  @Order(4)
  void afterTheEngineWasResetUnderTheLibrary() {
    TestEngine.start();
    Sim.reset();
    calls += 2;
    sweep(Phase.AFTER_RESET, null);
  }

  /** The systems made again, in both ways and twice each, over the stale ones. */
  @Test
  @Order(5)
  void creationRepeatedInEitherOrder() {
    Sim.reset();
    assertTrue(quillonJNI.FMOD_Studio_Create() > 0);
    assertTrue(quillonJNI.FMOD_Studio_Create() > 0);
    assertEquals(0, quillonJNI.FMOD_System_Create());
    assertEquals(0, quillonJNI.FMOD_System_Create());
    int init = quillonJNI.FMOD_System_Init(Integer.MIN_VALUE, -1, -1);
    assertTrue(init > 0 && init <= Rules.LAST_RESULT, "a negative channel count refused: " + init);
    assertTrue(quillonJNI.FMOD_Studio_Create() > 0);
    assertEquals(0, quillonJNI.FMOD_System_Update());
    calls += 7;
    CALLED.addAll(Native.CREATION_NATIVES);
  }

  private static void sweep(Phase phase, LiveObjects objects) {
    Rules rules = new Rules();
    byte[] zeros = new byte[SCRATCH_BYTES];
    for (Native n : NATIVES) {
      if (n.convention() == Native.Convention.CREATION) continue;
      Sim.putBytes(scratch, zeros);
      for (Case c : casesFor(n, objects)) {
        Outcome outcome = Outcome.of(n, c.args());
        calls++;
        CALLED.add(n.name());
        rules.verify(n, c, phase, outcome);
        Leftovers.give(n, c, outcome);
      }
    }
    assertEquals("", String.join("\n", rules.violations), rules.violations.size()
        + " outcomes break their convention");
  }

  private static List<Case> casesFor(Native n, LiveObjects objects) {
    BadArguments bad = new BadArguments(n, scratch);
    if (n.convention() == Native.Convention.STUDIO_BLOCK) {
      return List.of(new Case("zeros", new Object[] {0L}, Subject.NONE));
    }
    List<Long> dead = new ArrayList<>();
    for (long unknown : BadArguments.UNKNOWN) dead.add(unknown);
    if (objects == null || !n.hasSubject()) return bad.deadCases(dead);
    String kind = n.subjectKind();
    if (objects.released.containsKey(kind)) dead.add(objects.released.get(kind));
    dead.add(objects.wrongKind(kind));
    List<Case> cases = new ArrayList<>(bad.deadCases(dead));
    // A native that takes its handle alone has no bad argument to give a live object.
    if (n.types().length > 1) cases.addAll(bad.liveCases(objects.live.get(kind)));
    return cases;
  }
}
