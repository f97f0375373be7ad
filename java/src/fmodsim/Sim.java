package fmodsim;

/**
 * Control of the simulated FMOD that stands in for the vendor's libraries in this project's
 * builds and tests: its trace of FMOD calls, scripted answers, native memory for address
 * arguments, simulated time and the simulated devices.
 */
public final class Sim {
  static {
    // The simulated engine's libraries first, the same copies the bridge then links to.
    fmod.NativeLoader.loadEngine();
    fmod.NativeLoader.loadLibrary("fmodsim");
  }

  private Sim() {}

  /** A fresh simulation: no objects, default drivers and answers, empty trace. */
  public static native void reset();

  /** The canonical trace lines since the last reset or clear. */
  public static native String[] trace();

  public static native void clearTrace();

  /** Switches tracing off (benchmarks) or back on; reset switches it on. */
  public static native void setTracing(boolean on);

  /** The next call of that FMOD function returns {@code result} and writes nothing. */
  public static native void failNext(String function, int result);

  /** What FMOD_System_GetVersion reports (default 0x00020107). */
  public static native void setVersion(int version);

  /** What Studio's buffer usage reports for its command queue. */
  public static native void setCommandQueueUsage(int stallCount, int peakUsage);

  /**
   * Registers a new live object of a kind ("system", "sound", "channel", "channelgroup",
   * "soundgroup", "dsp", "dspconnection", "geometry", "reverb3d", "syncpoint", "studiosystem",
   * "bank", "bus", "vca", "eventdescription", "eventinstance") under {@code handle}, or under a
   * fresh handle when it is 0. Returns the handle.
   */
  public static native long createObject(String kind, long handle);

  /** Copies a Core system's advanced settings into native memory, as FMOD holds them. */
  public static native void readAdvancedSettings(long system, long address);

  /** Zero-filled native memory for address arguments. */
  public static native long malloc(long bytes);

  public static native void free(long address);

  public static native int getInt(long address);

  public static native void putInt(long address, int value);

  public static native long getLong(long address);

  public static native void putLong(long address, long value);

  public static native float getFloat(long address);

  public static native void putFloat(long address, float value);

  public static native byte[] getBytes(long address, int count);

  public static native void putBytes(long address, byte[] bytes);

  /** Runs simulated time: the mixer, the record device and Studio's update, in that order. */
  public static native void advance(int milliseconds);

  /** Milliseconds of simulated time since the last reset. */
  public static native long now();

  /** Real-time mode with the simulation's own threads ({@code speed} > 1: faster), or off. */
  public static native void setRealtime(boolean on, double speed);

  /**
   * Records the front left and right of everything the speakers play to a 16-bit stereo WAV
   * file, written when recording stops (another call, null, or reset).
   */
  public static native void recordSpeakers(String wavFile);

  /**
   * Plays a sound on its system's master group, as FMOD_System_PlaySound does, unpaused.
   * Returns the channel's handle, or 0 when the sound is unknown or cannot be played.
   */
  public static native long playSound(long sound);

  /**
   * How many objects (Core and Studio) the simulation made since the last reset. Released ones
   * count too: it keeps every object until reset, so that a handle never leads to freed memory.
   */
  public static native long objectsMade();

  /**
   * Keeps a copy of every byte the sound's PCM read callback delivers from now on (what the
   * mixer will play of it), up to capacityBytes not yet drained, until reset or a call with
   * capacityBytes 0, which ends the tap. False for an unknown sound.
   */
  public static native boolean tapStream(long sound, int capacityBytes);

  /**
   * Takes the bytes the sound's tap has kept since the last call (empty when it has no tap).
   * Throws IllegalStateException when the tap had to drop bytes for want of room.
   */
  public static native byte[] drainStream(long sound);

  /**
   * What the simulated FMOD holds for a sound: "mode=0x.. format=.. channels=.. frequency=..
   * decodebuffersize=.. length=.. pcmread=yes|no pcmsetpos=yes|no" (length in bytes), or ""
   * for an unknown sound.
   */
  public static native String describeSound(long sound);

  /**
   * Where Studio delivers event callbacks: "studio" (the default: a thread of the simulation's
   * own that the Java VM has never seen), "attached" (such a thread, attached to the Java VM by
   * the simulation before its first callback and detached by it at its end) or "update" (the
   * thread that calls FMOD_Studio_System_Update, during that call). Ends the current Studio
   * thread first.
   */
  public static native void setStudioCallbackThread(String mode);

  /** Waits until every event callback queued so far has returned (Studio's thread modes). */
  public static native void awaitStudioCallbacks();

  /**
   * Ends Studio's thread after it has delivered what is queued, so that its thread-exit
   * handlers run; the next callback starts a new thread.
   */
  public static native void endStudioThread();

  /**
   * Whether the latest "attached" Studio thread found itself already detached at its end, that
   * is, detached by someone who had not attached it.
   */
  public static native boolean studioThreadDetachedByOthers();

  /** Event callbacks delivered since the last reset. */
  public static native long studioCallbacksDelivered();

  /** Event callbacks since the last reset that answered Studio with other than FMOD_OK. */
  public static native long studioCallbackFailures();

  /** When Studio called the latest event callback, in System.nanoTime() terms. */
  public static native long studioCallbackCallNanos();

  /** An event instance's 3D attributes: position, velocity, forward and up, x y z each. */
  public static native float[] studioInstanceAttributes(long instance);

  /** A Studio system's listener attributes, laid out as for studioInstanceAttributes. */
  public static native float[] studioListenerAttributes(long system, int listener);

  /** An event instance's property (FMOD_STUDIO_EVENT_PROPERTY index); -1 when never set. */
  public static native float studioInstanceProperty(long instance, int index);

  /**
   * Adds a record driver with that native rate and channel count; returns its id. A fresh
   * simulation has one driver, id 0: "Simulated microphone", 48000 Hz, mono.
   */
  public static native int addRecordDriver(String name, int rate, int channels);

  /**
   * The room the microphones hear: the speakers' front pair comes back after {@code
   * echoDelayMs}, {@code echoGainDb} relative to the played signal (the centre sum of the front
   * pair, so a mono sound panned to the centre comes back at its own level plus the gain),
   * through the impulse response in {@code impulseResponseFile} (one float per line, at the
   * record driver's rate; null for a pure delay), with microphone noise at {@code noiseDbfs}
   * RMS (negative infinity for none). A fresh simulation's room is silent.
   */
  public static native void setRoom(
      int echoDelayMs, float echoGainDb, String impulseResponseFile, float noiseDbfs);

  /**
   * Speech the microphone hears besides the echo, from a 16-bit PCM WAV file (its first channel,
   * at its own rate), {@code gainDb} relative to the file; it starts now and speaks once. Null
   * for none.
   */
  public static native void setNearTalker(String wavFile, float gainDb);

  /**
   * Writes everything the microphone hears (before the bridge touches it) to a 16-bit mono WAV
   * file at the recording driver's rate, until reset (or another call, or null).
   */
  public static native void recordMicrophone(String wavFile);

  /**
   * Moves a record driver's record head to {@code position} samples of its sound; recording
   * goes on from there. False for a driver that has never recorded.
   */
  public static native boolean setRecordPosition(int id, int position);

  /**
   * Plays a 16-bit PCM WAV file on the master channel group of the first initialised system,
   * through the simulated FMOD's own sound and channel functions; returns the channel.
   */
  public static native long playWav(String wavFile, boolean loop);

  /** Starts collecting what the process writes to its standard output. */
  public static native void captureStdout();

  /** Stops collecting and returns what was written meanwhile. */
  public static String capturedStdout() {
    System.out.flush();
    return endStdoutCapture();
  }

  private static native String endStdoutCapture();
}
