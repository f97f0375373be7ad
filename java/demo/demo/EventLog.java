package demo;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import fmodsim.Sim;
import java.util.Map;
import java.util.Queue;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Consumer;

/**
 * Receives the Studio events' callbacks. They come on Studio's own thread, so each call only
 * notes what happened and when; the game loop prints the notes.
 */
final class EventLog extends FMOD_STUDIO_EVENT_CALLBACK {
  final AtomicInteger started = new AtomicInteger();
  final AtomicInteger stopped = new AtomicInteger();
  final AtomicInteger markers = new AtomicInteger();
  private final Map<Long, String> names = new ConcurrentHashMap<>();
  private final Set<String> threads = ConcurrentHashMap.newKeySet();
  private final Queue<String> notes = new ConcurrentLinkedQueue<>();

  /** The event path to print for an instance. */
  void name(long instance, String path) {
    names.put(instance, path);
  }

  @Override
  public void started(long instance) {
    started.incrementAndGet();
    note(instance, "started");
  }

  @Override
  public void stopped(long instance) {
    stopped.incrementAndGet();
    note(instance, "stopped");
  }

  @Override
  public void timelineMarker(long instance, String name, int position) {
    markers.incrementAndGet();
    note(instance, "marker \"" + name + "\" at " + position + " ms of its timeline");
  }

  private void note(long instance, String what) {
    threads.add(Thread.currentThread().getName());
    notes.add(String.format("%6.2f s  %-20s %s", Sim.now() / 1000.0,
        names.getOrDefault(instance, Long.toHexString(instance)), what));
  }

  /** Hands over the notes taken since the last call, oldest first. */
  void drain(Consumer<String> out) {
    for (String note; (note = notes.poll()) != null; ) out.accept(note);
  }

  int total() {
    return started.get() + stopped.get() + markers.get();
  }

  /** The threads callbacks came on. */
  Set<String> threads() {
    return Set.copyOf(threads);
  }
}
