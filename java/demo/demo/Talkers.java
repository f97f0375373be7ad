package demo;

import audio.PushedVoice;
import audio.Tools;
import audio.Wav;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;

/**
 * The two talkers' speech, made at run time by espeak-ng in two distinct voices and brought to
 * their rates by sox. The far talker is heard over the network at the mixer's rate; the near
 * talker speaks into the room at the microphone's rate. Both at the same active speech level.
 */
final class Talkers {
  static final String FAR_VOICE = "-v en-us+m3 -s 160";
  static final String NEAR_VOICE = "-v en-gb+f3 -s 170 -p 70";
  /** The mixer's own rate: what the speakers play then matches what was sent sample for sample. */
  static final int FAR_RATE = Engine.MIXER_RATE;
  static final int NEAR_RATE = 48000;
  static final double LEVEL_DBFS = -24.0;
  /**
   * Smallest magnitude of any sample the far talker sends (about -63 dBFS): a faint floor that
   * no speech pause falls below, so that silence at the speakers is the jitter buffer's own.
   */
  static final int FLOOR = 24;

  /** What each says, in the order the conversation goes. */
  record Lines(String farFirst, String nearAlone, String farSecond, String nearInterrupts) {}

  static final Lines CONVERSATION = new Lines(
      "Hello from the other side of the map. The bridge is clear, and the convoy is moving north"
          + " along the river road. Keep your radio on.",
      "Copy that. We hear you clearly, and there is no echo at this end.",
      "Good. Tell me when you can see the old mill, and watch the patrol near the gate.",
      "Wait, I think I can see the patrol already.");

  static final Lines SHORT = new Lines("Hello, can you hear me?", "Yes, loud and clear.",
      "Good, stay on this channel.", "Wait, say again?");

  final short[] farFirst;
  final short[] farSecond;
  final Path nearAlone;
  final Path nearInterrupts;
  final double nearAloneSeconds;
  final double nearInterruptsSeconds;

  private Talkers(short[] farFirst, short[] farSecond, Wav nearAlone, Path nearAloneFile,
      Wav nearInterrupts, Path nearInterruptsFile) {
    this.farFirst = farFirst;
    this.farSecond = farSecond;
    this.nearAlone = nearAloneFile;
    this.nearInterrupts = nearInterruptsFile;
    this.nearAloneSeconds = nearAlone.seconds();
    this.nearInterruptsSeconds = nearInterrupts.seconds();
  }

  /** Speaks the lines into WAV files in {@code folder}. */
  static Talkers speak(Lines lines, Path folder) throws IOException {
    short[] farFirst = say(folder, "far-talker-1", FAR_VOICE, FAR_RATE, lines.farFirst());
    short[] farSecond = say(folder, "far-talker-2", FAR_VOICE, FAR_RATE, lines.farSecond());
    Path nearAloneFile = folder.resolve("near-talker-1.wav");
    Wav nearAlone = Wav.mono(NEAR_RATE, say(folder, "near-talker-1", NEAR_VOICE, NEAR_RATE,
        lines.nearAlone()));
    nearAlone.write(nearAloneFile);
    Path nearInterruptsFile = folder.resolve("near-talker-2.wav");
    Wav nearInterrupts = Wav.mono(NEAR_RATE, say(folder, "near-talker-2", NEAR_VOICE, NEAR_RATE,
        lines.nearInterrupts()));
    nearInterrupts.write(nearInterruptsFile);
    return new Talkers(farFirst, farSecond, nearAlone, nearAloneFile, nearInterrupts,
        nearInterruptsFile);
  }

  double farFirstSeconds() {
    return (double) farFirst.length / FAR_RATE;
  }

  double farSecondSeconds() {
    return (double) farSecond.length / FAR_RATE;
  }

  /**
   * Everything the far talker sends from {@code fromS} to {@code toS} of the conversation: the
   * floor throughout (the client sends while its talker is silent too), with the two
   * utterances where the timeline puts them.
   */
  short[] farStream(Timeline timeline, double fromS, double toS) {
    short[] stream = new short[(int) Math.round((toS - fromS) * FAR_RATE)];
    place(stream, farFirst, (int) Math.round((timeline.farFirstS - fromS) * FAR_RATE));
    place(stream, farSecond, (int) Math.round((timeline.farSecondS - fromS) * FAR_RATE));
    return PushedVoice.withFloor(stream, FLOOR, new Random(20));
  }

  private static void place(short[] stream, short[] speech, int at) {
    System.arraycopy(speech, 0, stream, at, Math.min(speech.length, stream.length - at));
  }

  /** One utterance at {@code rate}, at the talkers' level. */
  private static short[] say(Path folder, String name, String voice, int rate, String text)
      throws IOException {
    Path spoken = folder.resolve(name + "-espeak.wav");
    Path converted = folder.resolve(name + "-converted.wav");
    List<String> espeak = new ArrayList<>(List.of("espeak-ng"));
    espeak.addAll(List.of(voice.split(" ")));
    espeak.addAll(List.of("-w", spoken.toString(), text));
    Tools.run(espeak);
    // -R: sox's dither is seeded, so every run speaks exactly the same samples.
    Tools.run(List.of("sox", "-R", spoken.toString(), "-r", String.valueOf(rate), "-c", "1",
        "-b", "16", converted.toString(), "rate", "-v"));
    short[] samples = Wav.read(converted).samples();
    Files.delete(spoken);
    Files.delete(converted);
    return Levels.scaled(samples, LEVEL_DBFS - Levels.activeDbfs(samples, rate, 0, samples.length));
  }
}
