package demo;

import audio.Wav;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;

/**
 * The main job: two players talking over voice chat while the game's music and effects play,
 * with the library driven through fmod.quillonJNI as a game drives it, on the simulated FMOD.
 * It prints what happens as it happens, then writes a report, WAV files of the microphone and
 * of the captured voice, and a picture of both with the echo return loss enhancement.
 */
public final class VoiceChatDemo {
  private VoiceChatDemo() {}

  public static void main(String[] args) {
    if (Arrays.asList(args).contains("--help")) {
      System.out.println(Options.USAGE);
      return;
    }
    Options options;
    try {
      options = Options.parse(args);
    } catch (IllegalArgumentException e) {
      System.err.println(e.getMessage() + "\n" + Options.USAGE);
      System.exit(2);
      return;
    }
    // The picture is drawn without a display.
    System.setProperty("java.awt.headless", "true");
    int status;
    try {
      run(options, Console.system());
      status = 0;
    } catch (Exception e) {
      System.err.println("demo failed: " + e);
      e.printStackTrace();
      status = 1;
    }
    // FMOD Studio's callback thread stays attached to the VM (the library has no native that
    // releases the Studio system), so the VM would wait for it for ever.
    System.exit(status);
  }

  /** The whole demo, from making the voices to printing the report. */
  static void run(Options options, Console console) throws IOException {
    console.line("lyrebridge voice-chat demo on the SIMULATED FMOD (a stand-in built in this"
        + " repository, not FMOD itself)");
    Files.createDirectories(options.out());
    console.line("Making the two voices with espeak-ng and sox");
    Talkers talkers = Talkers.speak(options.quick() ? Talkers.SHORT : Talkers.CONVERSATION,
        options.out());

    Conversation conversation = new Conversation(options, console, talkers);
    conversation.run();

    console.line("Working out the figures");
    Analysis analysis = new Analysis(conversation, Wav.read(conversation.microphoneWav).samples(),
        Wav.read(conversation.speakersWav).channel(0));
    Path captured = options.out().resolve("captured.wav");
    Wav.mono(analysis.rate, analysis.captured).write(captured);
    Path picture = options.out().resolve("demo.png");
    Picture.write(picture, analysis);
    Path report = options.out().resolve("report.txt");

    List<Path> files = List.of(report, picture, conversation.microphoneWav, captured,
        conversation.speakersWav, talkers.nearAlone, talkers.nearInterrupts);
    String text = Report.of(conversation, analysis, files);
    Files.writeString(report, text);
    console.line("");
    console.line(text);
  }
}
