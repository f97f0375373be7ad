package demo;

import fmod.quillonJNI;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/**
 * The voice capture loop: the microphone opened as a record sound, recording, and every chunk
 * that is ready pulled with FMOD_Sound_GetData at the output rate, echo-cancelled,
 * gain-controlled and tagged by voice activity.
 */
final class MicrophoneCapture {
  /** FMOD_OPENUSER | FMOD_LOOP_NORMAL | FMOD_2D: a user-created sound recorded in a loop. */
  static final long MODE = 0x400 | 0x2 | 0x8;
  static final long PCM16 = 2;
  static final int DRIVER = 0;
  /** What FMOD_Sound_GetData answers when less than a chunk is recorded. */
  static final int NOTHING_READY = 1;

  final int outputRate;
  final Engine.RecordDriverInfo driver = new Engine.RecordDriverInfo();
  private final byte[] data = new byte[4096];
  private final Engine.Holder length = new Engine.Holder();
  private final Engine.Holder voiceActivity = new Engine.Holder();
  private final Engine.Holder level = new Engine.Holder();
  private CapturedVoice captured;
  private long sound;
  private int chunkSamples;
  private long nextMicSample;  // where the next chunk starts on the microphone's timeline
  private volatile boolean readerJumped;
  private int jumps;

  MicrophoneCapture(int outputRate) {
    this.outputRate = outputRate;
  }

  /** The record sound made and recording; the microphone's sample 0 is recorded from now. */
  void open() {
    if (quillonJNI.FMOD_System_GetRecordNumDrivers() < 1) {
      throw new IllegalStateException("no record driver");
    }
    Engine.check("FMOD_System_GetRecordDriverInfo",
        quillonJNI.FMOD_System_GetRecordDriverInfo(DRIVER, driver));
    // The captured voice is laid on the microphone's timeline sample for sample.
    if (driver.systemrate != outputRate) {
      throw new IllegalStateException("the demo captures at the microphone's own rate, "
          + driver.systemrate + " Hz");
    }
    sound = quillonJNI.FMOD_System_CreateRecordSound(DRIVER, MODE, PCM16, outputRate);
    if (sound == 0) throw new IllegalStateException("FMOD_System_CreateRecordSound failed");
    chunkSamples = driver.systemrate / 100;
    captured = new CapturedVoice(outputRate);
    Engine.check("FMOD_System_RecordStart",
        quillonJNI.FMOD_System_RecordStart(DRIVER, sound, true));
  }

  /**
   * Called with each of the library's log lines: the capture path says when its reader fell
   * more than half a second behind and jumped ahead.
   */
  void onLogLine(String line) {
    if (line.contains("correct buffer")) readerJumped = true;
  }

  /** Pulls every chunk that is ready; returns how many. */
  int pull() {
    int pulled = 0;
    while (true) {
      int result = quillonJNI.FMOD_Sound_GetData(sound, data, length, voiceActivity, level);
      if (readerJumped) followJump();
      if (result == NOTHING_READY) return pulled;
      Engine.check("FMOD_Sound_GetData", result);
      short[] chunk = new short[(int) length.value / 2];
      ByteBuffer.wrap(data, 0, chunk.length * 2).order(ByteOrder.LITTLE_ENDIAN).asShortBuffer()
          .get(chunk);
      captured.add((int) nextMicSample, chunk, (int) voiceActivity.value, (int) level.value);
      nextMicSample += chunkSamples;
      pulled++;
    }
  }

  /**
   * The reader now starts at the record position rounded down to an even number of chunks;
   * the microphone's timeline moves on by as much as the record sound's read position did.
   */
  private void followJump() {
    readerJumped = false;
    jumps++;
    Engine.Holder position = new Engine.Holder();
    Engine.check("FMOD_System_GetRecordPosition",
        quillonJNI.FMOD_System_GetRecordPosition(DRIVER, position));
    int soundLength = driver.systemrate;  // the record sound holds one second
    long readFrom = position.value - position.value % (2L * chunkSamples);
    long was = nextMicSample % soundLength;
    nextMicSample += Math.floorMod(readFrom - was, soundLength);
  }

  int latestVoiceActivity() {
    return (int) voiceActivity.value;
  }

  int latestLevel() {
    return (int) level.value;
  }

  int jumps() {
    return jumps;
  }

  CapturedVoice captured() {
    return captured;
  }

  void close() {
    Engine.check("FMOD_System_RecordStop", quillonJNI.FMOD_System_RecordStop(DRIVER));
    Engine.check("FMOD_RecordSound_Release", quillonJNI.FMOD_RecordSound_Release(sound));
  }
}
