package soak;

import fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK;
import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.atomic.AtomicLong;

/**
 * A game with voice chat, run hard for a bounded time on the real-time simulated engine: the
 * game loop updating, raw-play voices fed with network jitter (one of them released and made
 * anew every few hundred milliseconds), the microphone captured through the echo canceller (its
 * record sound made anew every few seconds), Studio events with Java callbacks started and
 * released, and Core calls, each from a Java thread of its own. It measures what must stay
 * flat (memory, threads, callback objects held by the library) and checks every sample the
 * voices played.
 */
public final class Soak {
  static final int RATE = 32000;
  static final long STREAM_MODE = 0x400 | 0x80 | 0x2 | 0x8;  // user, create stream, loop, 2D
  static final long PCM16 = 2;
  static final int PACKET_SAMPLES = RATE / 50;  // 20 ms
  static final int PIECE_SAMPLES = PACKET_SAMPLES / 2;  // a push takes 512 samples at most
  static final int JITTER_MS = 40;
  static final int PERIOD_BYTES = RATE * 2 * 150 / 1000;  // 150 ms
  static final int STEADY_VOICES = 3;
  static final int CHURN_MS = 300;
  static final long RECORD_MODE = 0x400 | 0x2 | 0x8;
  static final int RECORD_REMAKE_MS = 4000;
  static final int EVENT_EVERY_MS = 40;
  static final int STARTED = 0x8, STOPPED = 0x20, MARKER = 0x800;
  static final String BANK = String.join("\n", "bank \"Soak\"", "bus \"bus:/\"",
      "event \"event:/Soak/Shot\" length 200", "marker \"Half\" 100", "");

  /** What a run measured; resident memory in KiB. */
  public record Result(double seconds, long rssStartKib, long rssEndKib, long simObjectsStart,
      long simObjectsEnd, int javaThreadsStart, int javaThreadsEnd, int nativeThreadsStart,
      int nativeThreadsEnd, long callbackObjects, long callbackObjectsHeld, long instances,
      long callbacksStarted, long callbacksStopped, long markers, long capturedChunks,
      long recordSounds, long coreCalls, long voicesMade, long samplesPushed, long samplesHeard,
      long samplesLostAfterSilence, long samplesLostByCap, long voiceFaults, String firstFault,
      List<String> failures) {}

  private final double seconds;
  private final ConcurrentLinkedQueue<String> failures = new ConcurrentLinkedQueue<>();
  private final AtomicLong started = new AtomicLong();
  private final AtomicLong stopped = new AtomicLong();
  private final AtomicLong markers = new AtomicLong();
  private final List<WeakReference<Object>> callbackObjects = new ArrayList<>();
  private volatile boolean running = true;
  private long instances;
  private long capturedChunks;
  private long recordSounds;
  private long coreCalls;
  private final List<VoiceCheck> checks = new ArrayList<>();
  private long voicesMade;
  private volatile int readBytes;  // the voices' read length, set by the first voice made

  private Soak(double seconds) {
    this.seconds = seconds;
  }

  /** Runs the soak for {@code seconds} of real time after set-up. */
  public static Result run(double seconds) throws Exception {
    return new Soak(seconds).go();
  }

  private Result go() throws Exception {
    Sim.reset();
    Sim.setTracing(false);  // the simulation's trace would keep a line per call
    quillonJNI.setLogListener(line -> {});
    check("FMOD_System_Create", quillonJNI.FMOD_System_Create());
    check("FMOD_System_Init", quillonJNI.FMOD_System_Init(64, 0, 0));
    check("FMOD_System_SetRawPlayBufferingPeriod",
        quillonJNI.FMOD_System_SetRawPlayBufferingPeriod(PERIOD_BYTES));
    long event = loadEvent();
    Sim.setRealtime(true, 1.0);

    List<Thread> workers = List.of(new Thread(this::steadyVoices, "soak-voices"),
        new Thread(this::churningVoice, "soak-churn"), new Thread(this::capture, "soak-capture"),
        new Thread(() -> events(event), "soak-studio"), new Thread(this::coreCalls, "soak-core"));
    workers.forEach(Thread::start);

    long startNanos = System.nanoTime();
    long endNanos = startNanos + (long) (seconds * 1e9);
    long warmNanos = startNanos + (long) (seconds * 0.25e9);
    Sample start = null;
    while (System.nanoTime() < endNanos) {
      check("FMOD_System_Update", quillonJNI.FMOD_System_Update());
      if (start == null && System.nanoTime() >= warmNanos) start = Sample.now();
      Thread.sleep(20);
    }
    Sample end = Sample.now();
    running = false;
    for (Thread worker : workers) worker.join();
    Sim.setRealtime(false, 1);
    settleStudio();
    long held = held();

    long pushed = 0, heard = 0, afterSilence = 0, byCap = 0, faults = 0;
    String firstFault = null;
    for (VoiceCheck c : checks) {
      pushed += c.pushed();
      heard += c.heard;
      afterSilence += c.lostAfterSilence;
      byCap += c.lostByCap;
      faults += c.faults;
      if (firstFault == null) firstFault = c.firstFault;
    }
    return new Result(seconds, start.rssKib(), end.rssKib(), start.simObjects(),
        end.simObjects(), start.javaThreads(), end.javaThreads(), start.nativeThreads(),
        end.nativeThreads(), callbackObjects.size(), held, instances, started.get(),
        stopped.get(), markers.get(), capturedChunks, recordSounds, coreCalls, voicesMade, pushed,
        heard, afterSilence, byCap, faults, firstFault, List.copyOf(failures));
  }

  private long loadEvent() throws IOException {
    Path bank = Files.createTempFile("lyre-soak", ".bank");
    bank.toFile().deleteOnExit();
    Files.writeString(bank, BANK);
    long loaded = quillonJNI.FMOD_Studio_LoadBankFile(bank.toString());
    if (loaded <= 0) throw new IllegalStateException("bank not loaded: " + loaded);
    long event = quillonJNI.FMOD_Studio_GetEvent("event:/Soak/Shot");
    if (event <= 0) throw new IllegalStateException("event not found: " + event);
    return event;
  }

  /** What must stay flat, at one moment. */
  private record Sample(long rssKib, int javaThreads, int nativeThreads, long simObjects) {
    static Sample now() throws IOException {
      return new Sample(Resources.residentKib(), Thread.getAllStackTraces().size(),
          Resources.nativeThreads(), Sim.objectsMade());
    }
  }

  /** A voice: its sound, its channel and its check. */
  private final class Voice {
    final long sound;
    final VoiceCheck check;
    final long[] arrivals = new long[2];  // next packet's due and arrival, in ms since start

    Voice(int id) {
      sound = quillonJNI.FMOD_System_CreateRAWPlaySound(STREAM_MODE, PCM16, RATE);
      if (sound == 0) throw new IllegalStateException("FMOD_System_CreateRAWPlaySound failed");
      if (readBytes == 0) readBytes = decodeBufferBytes(sound);
      Sim.tapStream(sound, 1 << 20);
      if (quillonJNI.FMOD_System_PlaySound(sound, 0) == 0) fail("FMOD_System_PlaySound gave 0");
      check = new VoiceCheck(id, Math.max(PERIOD_BYTES, readBytes));
      synchronized (checks) {
        checks.add(check);
        voicesMade++;
      }
    }

    /** Pushes the packets that have arrived by {@code nowMs}; the network keeps their order. */
    void deliver(long nowMs, Random random) {
      while (arrivals[1] <= nowMs) {
        for (int piece = 0; piece < PACKET_SAMPLES; piece += PIECE_SAMPLES) {
          check("FMOD_System_RAWPlayData", quillonJNI.FMOD_System_RAWPlayData(sound,
              check.nextPiece(PIECE_SAMPLES), PIECE_SAMPLES));
        }
        arrivals[0] += 20;
        arrivals[1] = Math.max(arrivals[1], arrivals[0] + random.nextInt(JITTER_MS + 1));
      }
    }

    void drain() {
      check.heard(Sim.drainStream(sound));
    }

    void release() {
      drain();
      Sim.tapStream(sound, 0);
      check("FMOD_RAWPlaySound_Release", quillonJNI.FMOD_RAWPlaySound_Release(sound));
    }
  }

  private static int decodeBufferBytes(long sound) {
    String description = Sim.describeSound(sound);
    int at = description.indexOf("decodebuffersize=") + "decodebuffersize=".length();
    return 2 * Integer.parseInt(description.substring(at, description.indexOf(' ', at)));
  }

  private void steadyVoices() {
    Random random = new Random(1);
    List<Voice> voices = new ArrayList<>();
    for (int i = 0; i < STEADY_VOICES; i++) voices.add(new Voice(i));
    long t0 = System.nanoTime();
    while (running) {
      long nowMs = (System.nanoTime() - t0) / 1_000_000;
      for (Voice voice : voices) {
        voice.deliver(nowMs, random);
        voice.drain();
      }
      pause(5);
    }
    // Let every queue run dry, so that what was pushed last is accounted for.
    pause(2 * PERIOD_BYTES * 1000 / (2 * RATE) + 400);
    for (Voice voice : voices) {
      voice.release();
      voice.check.finish(readBytes);
    }
  }

  private void churningVoice() {
    Random random = new Random(2);
    int id = STEADY_VOICES;
    while (running) {
      Voice voice = new Voice(id++);
      long t0 = System.nanoTime();
      for (long nowMs = 0; running && nowMs < CHURN_MS;
          nowMs = (System.nanoTime() - t0) / 1_000_000) {
        voice.deliver(nowMs, random);
        voice.drain();
        pause(5);
      }
      voice.release();
    }
  }

  private void capture() {
    byte[] data = new byte[4096];
    Holder length = new Holder(), activity = new Holder(), level = new Holder();
    while (running) {
      long sound = quillonJNI.FMOD_System_CreateRecordSound(0, RECORD_MODE, PCM16, 48000);
      if (sound == 0) {
        fail("FMOD_System_CreateRecordSound gave 0");
        return;
      }
      recordSounds++;
      check("FMOD_System_RecordStart", quillonJNI.FMOD_System_RecordStart(0, sound, true));
      long t0 = System.nanoTime();
      while (running && System.nanoTime() - t0 < RECORD_REMAKE_MS * 1_000_000L) {
        int result;
        while ((result = quillonJNI.FMOD_Sound_GetData(sound, data, length, activity, level))
            == 0) {
          capturedChunks++;
        }
        if (result != 1) fail("FMOD_Sound_GetData gave " + result);
        pause(10);
      }
      check("FMOD_System_RecordStop", quillonJNI.FMOD_System_RecordStop(0));
      check("FMOD_RecordSound_Release", quillonJNI.FMOD_RecordSound_Release(sound));
    }
  }

  /** Counts the calls it gets; the library holds it only while its instance lives. */
  private final class Counter extends FMOD_STUDIO_EVENT_CALLBACK {
    @Override
    public void started(long instance) {
      started.incrementAndGet();
    }

    @Override
    public void stopped(long instance) {
      stopped.incrementAndGet();
    }

    @Override
    public void timelineMarker(long instance, String name, int position) {
      markers.incrementAndGet();
    }
  }

  private void events(long event) {
    while (running) {
      long instance = quillonJNI.FMOD_Studio_CreateEventInstance(event);
      if (instance <= 0) {
        fail("FMOD_Studio_CreateEventInstance gave " + instance);
      } else {
        Counter counter = new Counter();
        callbackObjects.add(new WeakReference<>(counter));
        check("FMOD_Studio_EventInstance_SetCallback", quillonJNI
            .FMOD_Studio_EventInstance_SetCallback(instance, counter, STARTED | STOPPED | MARKER));
        check("FMOD_Studio_StartEvent", quillonJNI.FMOD_Studio_StartEvent(instance));
        check("FMOD_Studio_ReleaseEventInstance",
            quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));
        instances++;
      }
      pause(EVENT_EVERY_MS);
    }
  }

  private void coreCalls() {
    long cell = Sim.malloc(8);
    try {
      for (int i = 0; running; i++) {
        long master = quillonJNI.FMOD_System_GetMasterChannelGroup();
        float volume = (i % 100) / 100f;
        check("FMOD_ChannelGroup_SetVolume",
            quillonJNI.FMOD_ChannelGroup_SetVolume(master, volume));
        check("FMOD_ChannelGroup_GetVolume", quillonJNI.FMOD_ChannelGroup_GetVolume(master, cell));
        if (Sim.getFloat(cell) != volume) fail("the master volume read back " + Sim.getFloat(cell));
        coreCalls += 3;
        pause(2);
      }
    } finally {
      Sim.free(cell);
    }
  }

  /** Lets Studio play out and destroy the last instances, in simulated time. */
  private void settleStudio() {
    for (int i = 0; i < 5; i++) {
      check("FMOD_System_Update", quillonJNI.FMOD_System_Update());
      Sim.advance(100);
      Sim.awaitStudioCallbacks();
    }
  }

  /** Callback objects the collector could not take: some reference still holds them. */
  private long held() throws InterruptedException {
    for (int i = 0; i < 50; i++) {
      System.gc();
      if (callbackObjects.stream().allMatch(r -> r.get() == null)) return 0;
      Thread.sleep(10);
    }
    return callbackObjects.stream().filter(r -> r.get() != null).count();
  }

  private void check(String call, int result) {
    if (result != 0) fail(call + " gave " + result);
  }

  private void fail(String what) {
    if (failures.size() < 20) failures.add(what);
  }

  private static void pause(long ms) {
    try {
      Thread.sleep(ms);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  /** An out-value holder as the library's natives fill it. */
  static final class Holder {
    public long value;
  }
}
