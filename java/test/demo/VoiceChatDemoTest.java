package demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assertions.fail;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import audio.Wav;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/**
 * The whole demo as `make demo` runs it, through this build's launcher in a VM of its own: a
 * short conversation, faster than real time, that must end by itself and leave its report,
 * sounds and picture.
 */
class VoiceChatDemoTest {
  @TempDir Path out;

  /** bin/lyre-java of the build whose libraries this VM loads. */
  static Path launcher() {
    String libraries = System.getProperty("java.library.path").split(File.pathSeparator)[0];
    return Path.of(libraries).toAbsolutePath().getParent().resolve("bin").resolve("lyre-java");
  }

  @Test
  void aShortConversationRunsToItsEndAndWritesItsReportSoundsAndPicture() throws Exception {
    // The i386 VM is unpacked without the font libraries its imaging needs for text.
    assumeTrue(Engine.WIDE, "the picture needs the 64-bit VM's font libraries");
    // Built with the sanitizers (their runtime preloaded), the simulated room and mixer are
    // several times slower; in real time they still keep up with the conversation.
    String speed = System.getenv().getOrDefault("LD_PRELOAD", "").contains("asan") ? "1" : "2";
    Path console = out.resolve("console.txt");
    Process demo = new ProcessBuilder(launcher().toString(), "demo.VoiceChatDemo", "--quick",
        "--speed", speed, "--out", out.toString())
        .redirectErrorStream(true)
        .redirectOutput(console.toFile())
        .start();
    if (!demo.waitFor(120, TimeUnit.SECONDS)) {
      demo.destroyForcibly();
      fail("the demo did not end by itself:\n" + Files.readString(console));
    }
    String printed = Files.readString(console);
    assertEquals(0, demo.exitValue(), printed);

    String report = Files.readString(out.resolve("report.txt"));
    assertTrue(printed.contains(report), "the report is printed too");
    assertTrue(report.contains("SIMULATED FMOD"), report);
    assertTrue(report.contains("Files, in " + out), report);
    Matcher loop = Pattern.compile("Game loop: (\\d+) FMOD_System_Update calls, (\\d+) chunks")
        .matcher(report);
    assertTrue(loop.find(), report);
    // Studio updated every 20 ms or so (a busy machine stretches the loop), and a chunk
    // pulled for every 10 ms recorded (but for the half second a jump of the reader skips).
    double seconds = Wav.read(out.resolve("microphone.wav")).seconds();
    int updates = Integer.parseInt(loop.group(1));
    int chunks = Integer.parseInt(loop.group(2));
    assertTrue(updates >= seconds * 20 && updates <= seconds * 50 + 1, report);
    assertTrue(chunks >= seconds * 100 - 60 && chunks <= seconds * 100 + 1, report);
    for (String file : new String[] {"microphone.wav", "captured.wav", "speakers.wav",
             "near-talker-1.wav", "near-talker-2.wav", "demo.png"}) {
      assertTrue(report.contains("  " + file + " "), file + " listed");
    }

    // The microphone and the captured voice cover the same conversation.
    Wav microphone = Wav.read(out.resolve("microphone.wav"));
    Wav captured = Wav.read(out.resolve("captured.wav"));
    assertEquals(48000, microphone.rate());
    assertEquals(48000, captured.rate());
    assertTrue(microphone.seconds() > 5, "seconds " + microphone.seconds());
    assertEquals(microphone.seconds(), captured.seconds(), 0.1);
    assertEquals(2, Wav.read(out.resolve("speakers.wav")).channels());

    BufferedImage picture = ImageIO.read(out.resolve("demo.png").toFile());
    assertEquals(Picture.WIDTH, picture.getWidth());
    assertEquals(Picture.HEIGHT, picture.getHeight());

    // Studio's callbacks were printed while the conversation ran, and counted.
    assertTrue(printed.indexOf("event:/Music/Theme   started")
        < printed.indexOf("Shutting down"), printed);
    assertTrue(printed.contains("event:/Music/Theme   marker \"Intro\""), printed);
    Matcher callbacks = Pattern.compile("Studio callbacks: (\\d+) \\(started (\\d+), stopped"
        + " (\\d+), timeline markers (\\d+)\\)").matcher(report);
    assertTrue(callbacks.find(), report);
    assertTrue(Integer.parseInt(callbacks.group(2)) >= 3, report);
    assertTrue(Integer.parseInt(callbacks.group(4)) >= 2, report);

    // The far talker was heard through the jitter buffer, and the near talker reached Java.
    Matcher heard = Pattern.compile("heard: ([0-9.]+) s of the ([0-9.]+) s sent").matcher(report);
    assertTrue(heard.find(), report);
    assertTrue(Double.parseDouble(heard.group(1)) > Double.parseDouble(heard.group(2)) / 2,
        report);
    Matcher near = Pattern.compile("near talker alone: microphone (-[0-9.]+) dBFS, captured"
        + " (-[0-9.]+) dBFS").matcher(report);
    assertTrue(near.find(), report);
    assertEquals(Talkers.LEVEL_DBFS, Double.parseDouble(near.group(1)), 1.5, report);
    assertTrue(Double.parseDouble(near.group(2)) > -40, report);
  }
}
