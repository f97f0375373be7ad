package studio;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** A callback object that writes down each call, and the thread it came on. */
class Recorder extends FMOD_STUDIO_EVENT_CALLBACK {
  final List<String> calls = new CopyOnWriteArrayList<>();
  final List<Thread> threads = new CopyOnWriteArrayList<>();

  @Override
  public void started(long instance) {
    record("started " + StudioFixture.hex(instance));
  }

  @Override
  public void stopped(long instance) {
    record("stopped " + StudioFixture.hex(instance));
  }

  @Override
  public void timelineMarker(long instance, String name, int position) {
    record("marker " + StudioFixture.hex(instance) + " " + name + " " + position);
  }

  void record(String call) {
    calls.add(call);
    threads.add(Thread.currentThread());
  }
}
