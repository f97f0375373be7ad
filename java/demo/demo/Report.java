package demo;

import java.nio.file.Path;
import java.util.List;
import java.util.Locale;

/** The demo's final report, as text. */
final class Report {
  private final StringBuilder text = new StringBuilder();

  private Report() {}

  static String of(Conversation c, Analysis a, List<Path> files) {
    Report r = new Report();
    r.header(c);
    r.scenario(c);
    r.echo(a);
    r.nearEnd(a);
    r.voiceActivity(a);
    r.jitter(c, a);
    r.callbacks(c);
    r.files(c, files);
    return r.text.toString();
  }

  private void line(String format, Object... args) {
    text.append(String.format(Locale.ROOT, format, args)).append('\n');
  }

  private void header(Conversation c) {
    line("lyrebridge voice-chat demo: report");
    line("");
    line("Engine: the SIMULATED FMOD built in this repository (fmodsim), standing in for FMOD");
    line("Core and Studio; the bridge is driven only through fmod.quillonJNI. Echo cancellation,");
    line("gain control and voice activity detection are Debian's real WebRTC audio processing.");
    line("Run: %.1f s of simulated time at %s real time, in %.1f s of wall time; %s %s, %s.",
        c.timeline.endS, c.options.speed() == 1 ? "1 x" : fmt(c.options.speed()) + " x",
        c.wallSeconds, System.getProperty("java.vm.name"), System.getProperty("java.version"),
        System.getProperty("os.arch"));
    line("Game loop: %d FMOD_System_Update calls, %d chunks of captured voice pulled.",
        c.updates, c.capture.captured().chunks());
    line("");
  }

  private void scenario(Conversation c) {
    Timeline t = c.timeline;
    Network network = c.link.network;
    line("Scenario (seconds of simulated time from the start of recording)");
    line("  %5.1f        the far talker's client starts sending 20 ms packets; network jitter",
        Timeline.STREAM_START_S);
    line("               0-%d ms, and stalls of %d-%d ms (about one packet in %d starts one)",
        network.jitterMs(), network.stallMinMs(), network.stallMaxMs(),
        Math.round(1 / network.stallChance()));
    line("  %5.1f-%5.1f  far talker alone (the microphone hears only his echo)", t.farFirstS,
        t.farFirstEndS);
    line("  %5.1f-%5.1f  near talker alone", t.nearAloneS, t.nearAloneEndS);
    line("  %5.1f-%5.1f  far talker again; the near talker cuts in at %.1f (double talk)",
        t.farSecondS, t.farSecondEndS, t.nearInterruptsS);
    line("  Voices: espeak-ng, far talker \"%s\", near talker \"%s\", both at %.0f dBFS",
        Talkers.FAR_VOICE, Talkers.NEAR_VOICE, Talkers.LEVEL_DBFS);
    line("  Room: the speakers come back %d ms later, %.0f dB down, through a %.0f ms room tail;",
        Conversation.ECHO_DELAY_MS, -Conversation.ECHO_GAIN_DB,
        RoomResponse.TAIL_SECONDS * 1000);
    line("  microphone noise %.0f dBFS. Microphone \"%s\" at %d Hz, captured at %d Hz.",
        Conversation.MIC_NOISE_DBFS, c.capture.driver.name, c.capture.driver.systemrate,
        c.capture.outputRate);
    line("");
  }

  private void echo(Analysis a) {
    line("Echo return loss enhancement (far talker alone; %.1f s windows where the microphone",
        Analysis.WINDOW_S);
    line("is above %.0f dBFS; ERLE = 10 log10 of microphone energy over captured energy)",
        Erle.MIC_FLOOR_DBFS);
    StringBuilder times = new StringBuilder("  time (s) ");
    StringBuilder values = new StringBuilder("  ERLE (dB)");
    for (Erle.Window w : a.erle) {
      times.append(String.format(Locale.ROOT, "%6.1f", w.fromS()));
      values.append(w.measured() ? String.format(Locale.ROOT, "%6.1f", w.erleDb()) : "     -");
      if (times.length() > 80) {
        line("%s", times);
        line("%s", values);
        times = new StringBuilder("  time (s) ");
        values = new StringBuilder("  ERLE (dB)");
      }
    }
    if (times.length() > 12) {
      line("%s", times);
      line("%s", values);
    }
    line("  first second of far speech: %s dB; from %.0f s of far speech on: %s dB",
        fmt(a.erleFirstSecondDb), Analysis.SETTLED_AFTER_S, fmt(a.erleSettledDb));
    line("  The far end reaches the canceller lined up with the microphone from the engine's own");
    line("  latencies; the echo's acoustic delay is measured in the signals as speech arrives.");
    line("");
  }

  private void nearEnd(Analysis a) {
    line("Near-end level kept (active speech level)");
    line("  near talker alone: microphone %s dBFS, captured %s dBFS (%s dB)",
        fmt(a.nearAloneMicDbfs), fmt(a.nearAloneOutDbfs),
        signed(a.nearAloneOutDbfs - a.nearAloneMicDbfs));
    StringBuilder seconds = new StringBuilder();
    for (double gain : a.nearAloneGainBySecondDb) seconds.append(' ').append(signed(gain));
    line("  captured minus microphone in each second of that turn (dB):%s", seconds);
    line("  The gain control never raises its level while the far end plays, so residual echo");
    line("  is never amplified; its virtual microphone never pushes a talker past full scale.");
    line("  captured samples at full scale (|s| >= %d): %d", Analysis.FULL_SCALE,
        a.clippedSamples);
    line("  double talk: microphone %s dBFS (near talker %.0f dBFS plus echo), captured %s dBFS",
        fmt(a.doubleTalkMicDbfs), Talkers.LEVEL_DBFS, fmt(a.doubleTalkOutDbfs));
    line("");
  }

  private void voiceActivity(Analysis a) {
    line("Voice activity and level meter (per 10 ms chunk of captured voice)");
    List<Timeline.Span> phases = a.timeline.phases();
    for (int p = 0; p < phases.size(); p++) {
      line("  %-17s voice in %5s of chunks; level meter median %d, highest %d (of 10)",
          phases.get(p).name() + ":", percent(a.voiceShare[p]), a.meters[p].median(),
          a.meters[p].highest());
    }
    line("");
  }

  private void jitter(Conversation c, Analysis a) {
    Playout.Result p = a.playout;
    line("Far talker's jitter buffer (raw-play voice, period %d ms), read from what the",
        FarTalkerLink.PERIOD_MS);
    line("speakers played");
    line("  packets: %d delivered, %d over 60 ms late, %d stalls", c.link.delivered(),
        c.link.laterThan(60), c.link.stalls);
    line("  arrival to speakers: median %.0f ms, 95th percentile %.0f ms (of which %.0f ms is"
            + " the mixer's output buffer)",
        p.latencyPercentileMs(0.5), p.latencyPercentileMs(0.95), a.outputLatencyMs);
    line("  underruns: %d (%.1f per minute); silence inserted %.0f ms; audio dropped %.0f ms",
        p.underruns(), p.perMinute(p.underruns()), p.msOf(p.silenceSamples()),
        p.msOf(p.lostSamples()));
    line("  heard: %.1f s of the %.1f s sent%s", p.heardSamples() / (double) p.rate(),
        c.link.stream.length / (double) FarTalkerLink.RATE,
        p.unknownSamples() > 0 ? String.format(Locale.ROOT, " (%d samples heard that were never"
            + " sent)", p.unknownSamples()) : "");
    line("");
  }

  private void callbacks(Conversation c) {
    EventLog events = c.studio.events;
    line("Studio callbacks: %d (started %d, stopped %d, timeline markers %d)", events.total(),
        events.started.get(), events.stopped.get(), events.markers.get());
    line("  delivered on %s: %s (Studio's own; the library attached it to the VM)",
        events.threads().size() == 1 ? "one thread" : events.threads().size() + " threads",
        String.join(", ", events.threads()));
    if (c.capture.jumps() > 0) {
      line("The capture reader fell more than half a second behind and jumped ahead %d times:",
          c.capture.jumps());
      line("this machine did not keep up at this speed, and the figures above suffer; try a");
      line("lower --speed, or --realtime.");
    }
    line("");
  }

  private void files(Conversation c, List<Path> files) {
    line("Files, in %s", c.options.out());
    for (Path file : files) line("  %-20s %s", file.getFileName(), describe(file));
  }

  private static String describe(Path file) {
    return switch (file.getFileName().toString()) {
      case "report.txt" -> "this report";
      case "demo.png" -> "the microphone, the captured voice and the ERLE over time";
      case "microphone.wav" -> "what the microphone heard, before the library touched it";
      case "captured.wav" -> "what FMOD_Sound_GetData delivered to Java";
      case "speakers.wav" -> "what the speakers played (front left and right)";
      default -> "the near talker's line, as spoken into the room";
    };
  }

  static String fmt(double value) {
    return Double.isNaN(value) ? "-" : String.format(Locale.ROOT, "%.1f", value);
  }

  static String signed(double value) {
    return Double.isNaN(value) ? "-" : String.format(Locale.ROOT, "%+.1f", value);
  }

  static String percent(double share) {
    return Double.isNaN(share) ? "-" : String.format(Locale.ROOT, "%.0f %%", 100 * share);
  }
}
