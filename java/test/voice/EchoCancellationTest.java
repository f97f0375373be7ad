package voice;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.util.Random;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import support.Capture.Step;
import support.Capture;
import support.CaptureCase;

/**
 * The whole path on the simulated sound card: what the program plays comes back through the
 * room into the microphone, and the canceller takes it out of what Java receives.
 */
class EchoCancellationTest extends CaptureCase {

  @AfterEach
  void stopRealTime() {
    Sim.setRealtime(false, 1.0);
  }

  /** Noise bursts, 200 ms on and 100 ms off, at about -20 dBFS. */
  static String farEnd() {
    Random random = new Random(5);
    short[] x = new short[32000 * 3];
    for (int i = 0; i < x.length; i++) x[i] = (short) ((i / 6400) % 3 == 2 ? 0 : Math.round(random.nextGaussian() * 3000));
    return Capture.wav("echo-far.wav", 32000, x);
  }

  @Test
  void theEchoOfWhatTheProgramPlaysIsRemoved() {
    String microphone = Capture.audioFolder().resolve("echo-microphone.wav").toString();
    Sim.setRoom(50, -6, null, -65);
    Sim.recordMicrophone(microphone);
    Sim.playWav(farEnd(), true);
    long sound = Capture.recording(0, 48000);
    short[] out = new short[48000 * 8];
    int n = 0;
    for (int ms = 0; ms < 8000; ms += 10) {
      Sim.advance(10);
      Step step;
      while ((step = Capture.pull(sound)).result == 0) {
        for (short s : step.samples()) out[n++] = s;
      }
    }
    Sim.recordMicrophone(null);
    short[] mic = Capture.readWav(microphone);
    assertEquals(out.length, n);
    double heard = Capture.levelDbfs(mic, 5 * 48000, 8 * 48000);
    double sent = Capture.levelDbfs(out, 5 * 48000, 8 * 48000);
    assertTrue(heard > -40, "the microphone hears the echo: " + heard);
    assertTrue(heard - sent > 20, "microphone " + heard + " dBFS, sent " + sent + " dBFS");
  }

  /** The mixer and the record device on their own threads, the puller on this one. */
  @Test
  void captureRunsInRealTime() throws InterruptedException {
    Sim.setRoom(50, -6, null, -65);
    Sim.playWav(farEnd(), true);
    long sound = Capture.recording(0, 48000);
    Sim.setRealtime(true, 2.0);
    int steps = 0;
    long until = System.nanoTime() + 1_000_000_000L;
    while (System.nanoTime() < until) {
      Step step = Capture.pull(sound);
      assertTrue(step.result == 0 || step.result == 1, "result " + step.result);
      if (step.result == 0) {
        steps++;
        assertEquals(960, step.length.value);
      } else {
        Thread.sleep(2);
      }
    }
    Sim.setRealtime(false, 1.0);
    assertTrue(steps > 100, "steps " + steps);  // about 200 in two seconds of simulated time
  }
}
