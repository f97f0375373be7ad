package demo;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Random;

/**
 * The game's loop while two players talk: the engine set up as a game sets it up, then, until
 * the conversation ends, packets delivered as they arrive, the near talker cued, the game's
 * sound scripted, captured voice pulled, Studio updated and callbacks printed; then an orderly
 * shutdown. Everything runs on the simulated FMOD in real-time mode, with its own mixer,
 * record, stream and Studio threads.
 */
final class Conversation {
  static final int CAPTURE_RATE = 48000;
  static final int UPDATE_EVERY_MS = 20;
  static final long PROGRESS_EVERY_NANOS = 250_000_000L;

  /** The room: the speakers come back 50 ms later, 6 dB down, through a 40 ms room tail. */
  static final int ECHO_DELAY_MS = 50;
  static final float ECHO_GAIN_DB = -6;
  static final float MIC_NOISE_DBFS = -65;

  final Options options;
  final Console console;
  final Timeline timeline;
  final Talkers talkers;
  final Path microphoneWav, speakersWav;
  final StudioScene studio = new StudioScene();
  final Script script = new Script();
  final MicrophoneCapture capture = new MicrophoneCapture(CAPTURE_RATE);
  final FarTalkerLink link;
  int[] dspBuffer;
  double wallSeconds;
  int updates;
  private volatile boolean settingUp = true;

  Conversation(Options options, Console console, Talkers talkers) {
    this.options = options;
    this.console = console;
    this.talkers = talkers;
    this.timeline = Timeline.of(talkers);
    this.microphoneWav = options.out().resolve("microphone.wav");
    this.speakersWav = options.out().resolve("speakers.wav");
    short[] stream = talkers.farStream(timeline, Timeline.STREAM_START_S, timeline.streamEndS);
    this.link = new FarTalkerLink(stream, Math.round(Timeline.STREAM_START_S * 1000),
        Network.HOME, new Random(7));
  }

  /** The whole conversation, from FMOD_System_Create to the last release. */
  void run() throws IOException {
    // The library's own log lines: all of them while it sets up, then only its errors.
    quillonJNI.setLogListener(line -> {
      capture.onLogLine(line);
      if (settingUp || line.contains("ERROR")) console.line("    library log: " + line.strip());
    });
    setUp();
    try {
      talk();
    } finally {
      Sim.setRealtime(false, 1);
    }
    shutDown();
  }

  private void setUp() throws IOException {
    console.line("Setting up (simulated time stands still until the conversation starts)");
    Engine.check("FMOD_System_Create", quillonJNI.FMOD_System_Create());
    Engine.check("FMOD_System_Init", quillonJNI.FMOD_System_Init(64, 0, 0));
    dspBuffer = Engine.dspBuffer(Engine.coreSystem());
    console.line(String.format("  FMOD_System_Create, FMOD_System_Init: mixer at 32000 Hz 5.1,"
        + " %d blocks of %d frames", dspBuffer[1], dspBuffer[0]));

    Path room = RoomResponse.write(options.out().resolve("room-response.txt"), CAPTURE_RATE);
    Sim.setRoom(ECHO_DELAY_MS, ECHO_GAIN_DB, room.toString(), MIC_NOISE_DBFS);

    long bank = studio.load(options.out());
    studio.plan(timeline, script);
    planTalkers();
    console.line(String.format("  bank %s: %d events, each with a callback for started, stopped"
        + " and timeline markers", "demo.bank", quillonJNI.FMOD_Studio_Bank_GetEventCount(bank)));

    link.open();
    console.line(String.format("  far talker: raw-play voice at %d Hz, jitter buffer period"
        + " %d ms", FarTalkerLink.RATE, FarTalkerLink.PERIOD_MS));

    // The simulation writes what the microphone hears and the speakers play from now on.
    Sim.recordMicrophone(microphoneWav.toString());
    Sim.recordSpeakers(speakersWav.toString());
    capture.open();
    console.line(String.format("  microphone: \"%s\" at %d Hz, captured at %d Hz",
        capture.driver.name, capture.driver.systemrate, capture.outputRate));
  }

  private void talk() {
    settingUp = false;
    console.line(String.format("Talking: %.1f s of simulated time at %sreal time",
        timeline.endS, options.speed() == 1 ? "" : options.speed() + " x "));
    long wallStart = System.nanoTime();
    long lastProgress = 0;
    long lastUpdateMs = -UPDATE_EVERY_MS;
    Sim.setRealtime(true, options.speed());
    for (long now = Sim.now(); now < timeline.endS * 1000; now = Sim.now()) {
      double nowS = now / 1000.0;
      link.deliverDue(now);
      script.act(nowS, console::line);
      capture.pull();
      if (now - lastUpdateMs >= UPDATE_EVERY_MS) {
        Engine.check("FMOD_System_Update", quillonJNI.FMOD_System_Update());
        updates++;
        lastUpdateMs = now;
      }
      studio.events.drain(console::line);
      if (System.nanoTime() - lastProgress >= PROGRESS_EVERY_NANOS) {
        lastProgress = System.nanoTime();
        console.progress(progress(nowS));
      }
      pause();
    }
    wallSeconds = (System.nanoTime() - wallStart) / 1e9;
    console.progress(progress(Sim.now() / 1000.0));
    console.endProgress();
  }

  /** The talkers' cues. The far talker's packets are on their way already. */
  private void planTalkers() {
    script.at(timeline.farFirstS, "far talker speaks; his packets arrive with jitter", () -> {});
    script.at(timeline.nearAloneS, "near talker speaks alone",
        () -> Sim.setNearTalker(talkers.nearAlone.toString(), 0));
    script.at(timeline.farSecondS, "far talker speaks again", () -> {});
    script.at(timeline.nearInterruptsS, "near talker cuts in: double talk",
        () -> Sim.setNearTalker(talkers.nearInterrupts.toString(), 0));
  }

  private String progress(double nowS) {
    int activity = capture.latestVoiceActivity();
    return String.format("%6.2f / %.1f s  captured level [%s] %-8s packets %4d (%d over 60 ms"
            + " late)  callbacks %d",
        nowS, timeline.endS, Console.meter(capture.latestLevel()),
        activity == 1 ? "voice" : activity == 0 ? "quiet" : "-", link.delivered(),
        link.laterThan(60), studio.events.total());
  }

  private static void pause() {
    try {
      Thread.sleep(1);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException("interrupted", e);
    }
  }

  /** Releases what the game made, in the order a game would, and closes the system. */
  private void shutDown() {
    console.line("Shutting down");
    studio.stopAll();
    Engine.check("FMOD_System_Update", quillonJNI.FMOD_System_Update());
    Sim.advance(5);  // Studio acts on the stops and releases, and calls back
    Sim.awaitStudioCallbacks();
    studio.events.drain(console::line);
    capture.close();
    link.close();
    Sim.recordMicrophone(null);  // the simulation writes its WAV files now
    Sim.recordSpeakers(null);
    long system = Engine.coreSystem();
    Engine.check("FMOD_System_Close", quillonJNI.FMOD_System_Close(system));
    Engine.check("FMOD_System_Release", quillonJNI.FMOD_System_Release(system));
    console.line("  instances stopped and released, recording stopped, record sound and raw-play"
        + " voice released, system closed and released");
  }
}
