package demo;

import java.util.Arrays;
import java.util.List;

/** The figures of one conversation, worked out from what was recorded and captured. */
final class Analysis {
  static final double WINDOW_S = 0.5;
  /** ERLE after the canceller has had this long to find the echo. */
  static final double SETTLED_AFTER_S = 5.0;
  /**
   * The capture path's output trails the microphone by one 10 ms frame (the canceller's); the
   * resamplers add well under a millisecond.
   */
  static final double PATH_LAG_S = 0.010;
  /** A sample this large has been clipped, or is about to be. */
  static final int FULL_SCALE = 32700;

  /** The level meter over a stretch: its median and highest reading. */
  record Meter(int median, int highest) {
    static Meter of(int[] readings) {
      if (readings.length == 0) return new Meter(0, 0);
      int[] sorted = readings.clone();
      Arrays.sort(sorted);
      return new Meter(sorted[sorted.length / 2], sorted[sorted.length - 1]);
    }
  }

  final Timeline timeline;
  final int rate;
  final short[] microphone;
  final short[] captured;
  final List<Erle.Window> erle;
  final double erleFirstSecondDb, erleSettledDb;
  /** Captured samples at full scale (|s| of at least 32700): clipping that reached Java. */
  final int clippedSamples;
  final double nearAloneMicDbfs, nearAloneOutDbfs;
  final double[] nearAloneGainBySecondDb;  // captured minus microphone, each whole second
  final double doubleTalkMicDbfs, doubleTalkOutDbfs;
  final double[] voiceShare;  // per phase of the timeline
  final Meter[] meters;       // per phase of the timeline
  final Playout.Result playout;
  final double outputLatencyMs;

  Analysis(Conversation conversation, short[] microphone, short[] speakersLeft) {
    timeline = conversation.timeline;
    CapturedVoice voice = conversation.capture.captured();
    rate = voice.rate;
    this.microphone = microphone;
    captured = voice.samples();
    int lag = (int) Math.round(PATH_LAG_S * rate);

    Timeline.Span far = timeline.farOnly();
    erle = Erle.windows(microphone, captured, voice.covered(), rate, lag, far.fromS(), far.toS(),
        WINDOW_S);
    erleFirstSecondDb = Erle.over(erle, far.fromS(), far.fromS() + 1.0);
    erleSettledDb = far.toS() - far.fromS() > SETTLED_AFTER_S + 1.0
        ? Erle.over(erle, far.fromS() + SETTLED_AFTER_S, far.toS())
        : Double.NaN;

    int clipped = 0;
    for (short s : captured) {
      if (Math.abs(s) >= FULL_SCALE) clipped++;
    }
    clippedSamples = clipped;

    Timeline.Span near = timeline.nearOnly();
    nearAloneMicDbfs = active(microphone, near, 0);
    nearAloneOutDbfs = active(captured, near, lag);
    nearAloneGainBySecondDb = new double[(int) (near.toS() - near.fromS())];
    for (int k = 0; k < nearAloneGainBySecondDb.length; k++) {
      Timeline.Span second = new Timeline.Span("", near.fromS() + k, near.fromS() + k + 1);
      nearAloneGainBySecondDb[k] = active(captured, second, lag) - active(microphone, second, 0);
    }
    Timeline.Span both = timeline.doubleTalk();
    doubleTalkMicDbfs = active(microphone, both, 0);
    doubleTalkOutDbfs = active(captured, both, lag);

    List<Timeline.Span> phases = timeline.phases();
    voiceShare = phases.stream().mapToDouble(p -> voice.voiceShare(p.fromS(), p.toS())).toArray();
    meters = phases.stream().map(p -> Meter.of(voice.levels(p.fromS(), p.toS())))
        .toArray(Meter[]::new);

    FarTalkerLink link = conversation.link;
    playout = Playout.analyse(link.stream, link.arrivals(), FarTalkerLink.PACKET_SAMPLES,
        speakersLeft, 0, FarTalkerLink.RATE);
    outputLatencyMs = 1000.0 * conversation.dspBuffer[0] * conversation.dspBuffer[1]
        / Engine.MIXER_RATE;
  }

  private double active(short[] x, Timeline.Span span, int lag) {
    return Levels.activeDbfs(x, rate, (int) (span.fromS() * rate) + lag,
        (int) (span.toS() * rate) + lag);
  }
}
