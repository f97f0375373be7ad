package fmod;

import java.util.function.Consumer;

/**
 * The natives of the lyrebridge library: FMOD Core and Studio for Java, plus a voice-chat
 * capture and playback path. Every method is a static native bound by its JNI name; the class
 * loads the library that matches the running VM when it is first used ({@link NativeLoader}).
 *
 * <p>Start with {@link #FMOD_System_Create} and {@link #FMOD_System_Init}, once, before any other
 * native and not while others run; then call {@link #FMOD_System_Update} once a frame. The
 * library keeps one Studio system and its Core system for the whole process: natives without a
 * system argument act on them.
 *
 * <h2>Arguments</h2>
 *
 * <ul>
 *   <li><b>Handle</b>: an FMOD object's address in a {@code long}, as a native returned it or as
 *       FMOD wrote it into native memory; 0 means none. It is passed on unchecked: FMOD answers
 *       for an object it does not know. In a 32-bit VM only the low 32 bits count.
 *   <li><b>Address</b>: the address of native memory the program owns ({@link NativeMemory}), for
 *       an FMOD pointer argument: out-parameters that FMOD writes, structures, buffers, user data.
 *       It is passed through; 0 passes NULL.
 *   <li><b>Value address</b>: the address of native memory holding a value that FMOD takes by
 *       value (a mode, a flag set, an {@code FMOD_BOOL}, a 64-bit port index, a callback's
 *       function pointer): the native reads it there. An address of 0 ends the native at once: it
 *       returns 0 without calling FMOD.
 *   <li><b>Unsigned</b>: a {@code long} of which the low 32 bits are passed as an {@code unsigned
 *       int}, a flag set or an {@code FMOD_BOOL}.
 *   <li><b>boolean</b>: an {@code FMOD_BOOL} of 1 for true in the Core natives; true for Studio's.
 *   <li><b>String</b>: passed as its modified UTF-8 bytes; null passes NULL unless a native says
 *       otherwise. When the VM cannot hand out the bytes, the native returns at once (0, or the
 *       value it names).
 *   <li><b>Name output</b>: a String that stands where FMOD writes a name, with the buffer's length
 *       beside it. FMOD writes into storage of the library's own of at least that length; the
 *       text does not reach Java, only the result does (38, {@link
 *       FMOD_RESULT#FMOD_ERR_MEMORY}, when no such storage could be had).
 *   <li><b>Clock</b>: a {@link java.math.BigInteger} DSP clock, passed as its low 64 bits taken
 *       unsigned; a null clock ends the native, which returns 0.
 *   <li><b>Holder</b>: any object with a field {@code public long value}, into which a native
 *       writes an out-value.
 * </ul>
 *
 * <h2>Results</h2>
 *
 * <ul>
 *   <li><b>Result code</b>: the natives named after a Core function return FMOD's {@code
 *       FMOD_RESULT} ({@link FMOD_RESULT}; 0 is {@code FMOD_OK}, and {@link
 *       FMOD_RESULT#FMOD_ErrorString} names the others) and never throw. A 0 from a native that
 *       a value address, a clock or a String can end does not prove that FMOD was called.
 *   <li><b>Handle result</b>: natives that make or fetch an object return its handle, 0 when FMOD
 *       failed.
 *   <li><b>Negated result</b>: most Studio natives that return a handle or a count return minus
 *       FMOD's result when FMOD fails: test the sign.
 *   <li><b>Direct value</b>: value getters return the value itself; the Studio ones throw {@code
 *       RuntimeException} named after the failed call ({@code "getVolume() != FMOD_OK"}) and then
 *       return 0, 0.0 or false; a few Core ones drop FMOD's result and return what FMOD wrote.
 * </ul>
 *
 * <p>A native that throws returns at once; the exception surfaces when it returns. Studio
 * natives throw {@code NullPointerException} {@code "argument is NULL"} for a 0 handle or a null
 * String where they need one; the voice natives throw {@code RuntimeException} or {@code
 * IllegalStateException} with their own messages. Each native's comment says which.
 *
 * <h2>Threads</h2>
 *
 * <p>Any Java thread may call the natives, as FMOD allows; the capture natives ({@code
 * FMOD_System_CreateRecordSound}, {@code FMOD_Sound_GetData}, record start and stop, {@code
 * FMOD_System_SetRecordVolume}, {@code FMOD_System_SetVADMode}, {@code FMOD_RecordSound_Release})
 * from one thread at a time. Studio's event callbacks arrive on Studio's own thread (see {@link
 * #FMOD_Studio_EventInstance_SetCallback}); log lines on the thread inside the native that logs.
 */
public class quillonJNI {
  static {
    NativeLoader.loadBridge();
  }

  private static volatile Consumer<String> logListener = System.out::print;

  /** Where the library's log lines go (each starts with "fmod: " and ends as logged). */
  public static void setLogListener(Consumer<String> listener) {
    logListener = listener == null ? line -> {} : listener;
  }

  /** Called by the library, on the Java thread inside one of its natives, once per log line. */
  static void logPutsCallback(String line) {
    logListener.accept(line);
  }

  // Lifecycle and debug
  /**
   * Creates the process's FMOD Studio system and takes its Core system; the first native a program
   * calls, once. It also makes {@link #setLogListener log lines} reach Java from here on, prints
   * {@code "fmod version:<hex>"} on standard output, raises two advanced settings of the Core
   * system (64 Vorbis codecs, a 0.001 volume below which channels go virtual) and forgets the
   * raw-play voices of an earlier system. A second call makes a new Studio system without releasing
   * the first.
   *
   * @return a result code: that of Studio's creation, which fails only when FMOD cannot make a
   *     system (the failure is also logged)
   * @throws IllegalStateException "FMOD version mismatch" when FMOD is not 2.01.07; the systems are
   *     made all the same, and the native returns 0
   */
  public static final native int FMOD_System_Create();

  /**
   * Initialises the systems that {@link #FMOD_System_Create} made: the mixer is fixed at 32000 Hz
   * in 5.1 (whatever FMOD's defaults are), Studio is initialised, and while echo cancellation is
   * available the far-end capture DSP is put at the head of the master channel group, so that the
   * capture path hears everything the program plays.
   *
   * @param maxchannels the most channels FMOD plays at once
   * @param studioflags {@code FMOD_STUDIO_INITFLAGS} ({@link FMOD_STUDIO_INITFLAGS}), low 32 bits
   * @param flags {@code FMOD_INITFLAGS} ({@link FMOD_INITFLAGS}), low 32 bits
   * @return a result code: Studio's initialisation's, or else that of inserting the far-end DSP
   */
  public static final native int FMOD_System_Init(int maxchannels, long studioflags, long flags);

  /**
   * Updates Studio ({@code Studio::System::update}): call it once a frame. Studio runs its
   * commands, moves events on and queues their callbacks here. When the command queue's stall count
   * or peak usage has changed since the last call, a line {@code "COMMAND QUEUE stallCount = n
   * peakUsage = m"} goes to standard output.
   *
   * @return a result code: Studio's update's
   */
  public static final native int FMOD_System_Update();

  /**
   * Calls {@code FMOD_System_Close} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_Close(FMOD_SYSTEM *system)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_Close(long system);

  /**
   * Calls {@code FMOD_System_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_Release(FMOD_SYSTEM *system)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_Release(long system);

  /**
   * Calls {@code FMOD_Debug_Initialize} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Debug_Initialize(FMOD_DEBUG_FLAGS flags, FMOD_DEBUG_MODE mode,
   *     FMOD_DEBUG_CALLBACK callback, const char *filename)
   * }</pre>
   *
   * @param flags address of the 32-bit {@code FMOD_DEBUG_FLAGS} value that FMOD receives; 0 ends
   *     the call
   * @param mode address of the 32-bit {@code FMOD_DEBUG_MODE} value that FMOD receives; 0 ends the
   *     call
   * @param callback address of the {@code FMOD_DEBUG_CALLBACK} function pointer that FMOD receives;
   *     0 ends the call
   * @param filename text for the {@code const char *} argument; null passes NULL
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   *     or a String the VM cannot hand out
   */
  public static final native int FMOD_Debug_Initialize(long flags, long mode, long callback, String filename);

  // Voice capture
  /**
   * How many record drivers (microphones) the Core system has, through {@code
   * FMOD_System_GetRecordNumDrivers}.
   *
   * @return the number of drivers, or 0 when FMOD fails (the failure is logged)
   */
  public static final native int FMOD_System_GetRecordNumDrivers();

  /**
   * Describes a record driver in a result object of the caller's class, which must have the fields
   * {@code int id}, {@code String name}, {@code int guid}, {@code int systemrate}, {@code int
   * speakermode} and {@code int speakerchannels}. They are written whatever FMOD answers (with an
   * empty name and zeros when it fails): {@code guid} is the first 32 bits of the driver's GUID,
   * {@code systemrate} its native rate in Hz, {@code speakermode} an {@link FMOD_SPEAKERMODE}; the
   * name is read into 64 bytes.
   *
   * @param id the driver, from 0
   * @param info the result object
   * @return a result code: {@code FMOD_System_GetRecordDriverInfo}'s
   * @throws NullPointerException "argument is NULL" for a null {@code info}; nothing is asked of
   *     FMOD
   * @throws NoSuchFieldError when the object lacks a field; the fields before it are written
   */
  public static final native int FMOD_System_GetRecordDriverInfo(int id, Object info);

  /**
   * Opens a record driver for voice capture: a one-second looping record sound at the driver's
   * native rate, and the processing chain that {@link #FMOD_Sound_GetData} runs on it (resampling
   * to 32000 Hz, the two-stage echo canceller, virtual microphone gain and automatic gain control,
   * voice activity detection, resampling to {@code outputRate}). It replaces the chain of an
   * earlier record sound. Recording starts with {@link #FMOD_System_RecordStart}; the gain
   * control's target goes back to 3 dB below full scale and the detector to its default mode.
   *
   * <p>Drivers of 8000, 16000, 24000, 32000, 44100, 48000 and 96000 Hz are supported; output rates
   * of 8000, 16000, 24000, 32000, 44000, 48000, 64000, 88000, 96000, 128000, 176000 and 192000 Hz
   * (not 11025, 22050 or 44100: the resampler has no such ratio to 32000 Hz).
   *
   * @param id the record driver (low 32 bits)
   * @param mode the sound's {@link FMOD_MODE} bits (low 32 bits), typically {@code FMOD_OPENUSER |
   *     FMOD_LOOP_NORMAL | FMOD_2D}
   * @param format an {@link FMOD_SOUND_FORMAT} from PCM8 to PCM32; the chain reads 16-bit samples,
   *     so {@code FMOD_SOUND_FORMAT_PCM16}
   * @param outputRate the rate, in Hz, of what {@code FMOD_Sound_GetData} delivers
   * @return the record sound's handle; 0 when the driver cannot be queried (no exception then) or
   *     on any failure below
   * @throws RuntimeException "invalid globalSystem variable" before {@link #FMOD_System_Create};
   *     "Invalid format"; "no resampler for an output rate of N Hz" or "... for a record driver
   *     rate of N Hz"; "FMOD_System_CreateSound return ERROR"; "FMOD_Sound_GetLength return ERROR";
   *     "WebRtcVad_Init ERROR"; "WebRtcAgc_Init ERROR"
   * @throws IllegalStateException "ERROR: AEC_init" when the echo canceller cannot be set up: it is
   *     then off for the rest of the process, and the next record sound is made without it
   */
  public static final native long FMOD_System_CreateRecordSound(long id, long mode, long format, long outputRate);

  /**
   * Takes the next step of captured voice from the record sound, when one is recorded: one chunk of
   * the recording (10 ms for 16000, 44100 and 48000 Hz drivers, 20 ms for 8000 Hz, 5 ms for 24000,
   * 32000 and 96000 Hz) through the chain that {@link #FMOD_System_CreateRecordSound} built,
   * delivered as 16-bit little-endian mono PCM at the output rate into {@code data} from index 0.
   * Call it in a loop until it stops returning 0; while it delivers, the steps are consumed in
   * order. A call that throws consumes nothing and writes no holder.
   *
   * <p>The three holders are objects with a field {@code long value} (the holder convention):
   * {@code length} receives the bytes written, {@code voiceActivity} the detector's decision (1
   * voice, 0 none, -1 none made: steps that are not 10, 20 or 30 ms at 32000 Hz, or a chain made
   * without the echo canceller) and {@code level} a peak meter from 0 to 10 that follows peaks at
   * once and falls by 0.1 a step.
   *
   * @param sound the record sound
   * @param data receives the samples: at least the bytes of one step (two bytes a sample;
   *     {@code outputRate / 25} bytes hold any step)
   * @param length holder of the byte count (also written, with 0, when the result is 1)
   * @param voiceActivity holder of the voice-activity decision
   * @param level holder of the level meter
   * @return 0 a step delivered; 1 less than a step recorded (nothing else written); -2 no recording
   *     started since the record sound was made, or none since its release (nothing written); -4
   *     the echo canceller failed; otherwise the failing FMOD call's result code, or -1 from the
   *     resampler or the gain control, after a log line (a failure after the chunk was read out of
   *     the recording loses that chunk)
   * @throws NullPointerException "argument is NULL" for a null array or holder
   * @throws ArrayIndexOutOfBoundsException when {@code data} is shorter than a step's output
   * @throws NoSuchFieldError when a holder has no field {@code long value}
   */
  public static final native int FMOD_Sound_GetData(long sound, byte[] data, Object length, Object voiceActivity, Object level);

  /**
   * Starts recording a driver into a record sound ({@code FMOD_System_RecordStart} on the global
   * system), and makes it the driver whose position {@link #FMOD_Sound_GetData} follows, whatever
   * FMOD answers. The capture path needs {@code loop} true, so that the one-second sound is a ring.
   *
   * @param id the record driver
   * @param sound the record sound from {@link #FMOD_System_CreateRecordSound}
   * @param loop whether FMOD records round the sound for ever
   * @return a result code
   */
  public static final native int FMOD_System_RecordStart(int id, long sound, boolean loop);

  /**
   * Stops recording a driver ({@code FMOD_System_RecordStop} on the global system). {@link
   * #FMOD_Sound_GetData} goes on following the stopped driver.
   *
   * @param id the record driver
   * @return a result code
   */
  public static final native int FMOD_System_RecordStop(int id);

  /**
   * Whether a driver records: {@code FMOD_System_IsRecording(system, id, recording)}, one FMOD call
   * with no conversion beyond the handle and address conventions.
   *
   * @param system the Core system's handle
   * @param id the record driver
   * @param recording address of an {@code FMOD_BOOL} that FMOD writes
   * @return a result code
   */
  public static final native int FMOD_System_IsRecording(long system, int id, long recording);

  /**
   * Where a driver's recording stands in its record sound, in samples, through {@code
   * FMOD_System_GetRecordPosition} on the global system. The holder is written whatever FMOD
   * answers (0 when it fails).
   *
   * @param id the record driver
   * @param position holder of the position, zero-extended from 32 bits
   * @return a result code
   * @throws NullPointerException "argument is NULL" for a null holder
   * @throws NoSuchFieldError when the holder has no field {@code long value}
   */
  public static final native int FMOD_System_GetRecordPosition(int id, Object position);

  /**
   * Sets the automatic gain control's target: {@code |level|} dB below full scale, at most 31 (0 is
   * the loudest, 3 the default that every record sound starts with). Without a record sound only
   * the stored target changes, and the next record sound goes back to 3.
   *
   * @param level the target in dB below full scale
   * @return 0
   * @throws RuntimeException "WebRtcAgc_set_config ERROR" when the gain control refuses it (the
   *     target is kept all the same)
   */
  public static final native int FMOD_System_SetRecordVolume(int level);

  /**
   * Sets the voice activity detector's aggressiveness, from 0 (quality) to 3 (very aggressive).
   *
   * @param mode 0 to 3
   * @return 0, or -1 for a mode outside 0 to 3 or when there is no detector (before the first
   *     record sound and after {@link #FMOD_RecordSound_Release})
   */
  public static final native long FMOD_System_SetVADMode(int mode);

  /**
   * Tears the capture chain down (resamplers, echo canceller instances, detector, gain control) and
   * releases the record sound with {@code FMOD_Sound_Release}. It does not stop recording: call
   * {@link #FMOD_System_RecordStop} first; after it, {@link #FMOD_Sound_GetData} returns -2.
   *
   * @param sound the record sound
   * @return a result code: {@code FMOD_Sound_Release}'s
   */
  public static final native int FMOD_RecordSound_Release(long sound);

  // Voice playback
  /**
   * Creates a raw-play voice: a user-created FMOD sound, mono, read through a callback from a 64
   * KiB ring that {@link #FMOD_System_RAWPlayData} fills. Play it like any sound ({@link
   * #FMOD_System_PlaySound}); its read callback is a jitter buffer that keeps between one read and
   * twice the buffering period queued, dropping the oldest bytes beyond that, and plays silence and
   * re-buffers a period when the ring runs dry. Any number may exist at once.
   *
   * @param mode the sound's {@link FMOD_MODE} bits (low 32 bits), typically {@code FMOD_OPENUSER |
   *     FMOD_CREATESTREAM | FMOD_LOOP_NORMAL | FMOD_2D}
   * @param format an {@link FMOD_SOUND_FORMAT} from PCM8 to PCM32; Java sends 16-bit samples, so
   *     {@code FMOD_SOUND_FORMAT_PCM16}
   * @param rate the samples' rate in Hz (low 32 bits)
   * @return the sound's handle, 0 on failure
   * @throws RuntimeException "invalid globalSystem variable" before {@link #FMOD_System_Create};
   *     "Invalid format"; "FMOD_System_CreateSound return ERROR"
   */
  public static final native long FMOD_System_CreateRAWPlaySound(long mode, long format, long rate);

  /**
   * Queues samples on a raw-play voice, after what is already queued: up to 512 16-bit samples a
   * call, taken from {@code data} from index 0. More than the ring holds overwrites what has not
   * been played; the read callback's latency cap then applies.
   *
   * @param sound the raw-play sound
   * @param data the samples
   * @param count how many of them to queue, 0 to 512 and at most {@code data.length}
   * @return 0, or 28 ({@link FMOD_RESULT#FMOD_ERR_INTERNAL}) with nothing queued for a sound that
   *     is no live raw-play voice or a count outside those bounds
   * @throws NullPointerException "argument is NULL" for a null array (28 is returned)
   */
  public static final native int FMOD_System_RAWPlayData(long sound, short[] data, long count);

  /**
   * Sets the jitter period of every raw-play voice, in bytes: reads keep between one read and twice
   * the period queued, and an underrun queues one period of silence. The voices raise it themselves
   * to the longest read FMOD asks for.
   *
   * @param period bytes, 100 to 32768 (6400 is 100 ms of 16-bit samples at 32000 Hz)
   * @return 0 (a period above 32768 is ignored), or 28 ({@link FMOD_RESULT#FMOD_ERR_INTERNAL})
   *     below 100, with the period unchanged
   */
  public static final native int FMOD_System_SetRawPlayBufferingPeriod(long period);

  /**
   * Forgets a raw-play voice and releases its sound with {@code FMOD_Sound_Release}; stop its
   * channel first. A sound that is no raw-play voice is released all the same.
   *
   * @param sound the raw-play sound
   * @return a result code: {@code FMOD_Sound_Release}'s
   */
  public static final native int FMOD_RAWPlaySound_Release(long sound);

  // Studio system, banks and buses
  /**
   * The second way to make the Studio system: creates it and initialises it at once with 256
   * channels and default flags. Unlike {@link #FMOD_System_Create} it leaves the Core system
   * unknown to the voice natives, captures no Java VM (so no log lines and no event callbacks reach
   * Java) and sets neither the mixer format nor the far-end capture.
   *
   * @return the Studio system's handle, or minus the result of the creation or initialisation that
   *     failed
   */
  public static final native long FMOD_Studio_Create();

  /**
   * Runs Studio's queued commands now ({@code Studio::System::flushCommands}).
   *
   * @return a result code
   */
  public static final native int FMOD_Studio_System_FlushCommands();

  /**
   * How many banks Studio has loaded.
   *
   * @return the count, or -1 when FMOD fails
   * @throws RuntimeException "getBankCount() != FMOD_OK" when FMOD fails
   */
  public static final native int FMOD_Studio_System_GetBankCount();

  /**
   * A bus by its path ({@code "bus:/"} is the master bus) or its {@code "{GUID}"}.
   *
   * @param path the bus's path
   * @return the bus's handle, or 0 when Studio has no such bus or the VM cannot hand out the path
   *     (no exception then)
   * @throws NullPointerException "argument is NULL" for a null path
   */
  public static final native long FMOD_Studio_System_GetBus(String path);

  /**
   * Sets a global parameter by name ({@code Studio::System::setParameterByName}).
   *
   * @param name the parameter's name
   * @param value the new value
   * @param ignoreseekspeed true to set the value at once, without the parameter's seek speed
   * @return 0, minus FMOD's result when it fails, or -100000 when the VM cannot hand out the name
   * @throws NullPointerException "argument is NULL" for a null name
   */
  public static final native int FMOD_Studio_System_SetParameterByName(String name, float value, boolean ignoreseekspeed);

  /**
   * Sets a global parameter by its ID ({@code Studio::System::setParameterByID}), read from a
   * parameter ID block (from {@link #FMOD_Studio_ParameterDescription_GetID}).
   *
   * @param id the parameter ID block's address
   * @param value the new value
   * @param ignoreseekspeed true to set the value at once, without the parameter's seek speed
   * @return a result code, not negated
   * @throws NullPointerException "argument is NULL" for an address of 0
   */
  public static final native int FMOD_Studio_System_SetParameterByID(long id, float value, boolean ignoreseekspeed);

  /**
   * How many global parameters the loaded banks declare.
   *
   * @return the count, or minus FMOD's result when it fails
   */
  public static final native int FMOD_Studio_System_GetParameterDescriptionCount();

  /**
   * How many listeners Studio has ({@code Studio::System::setNumListeners}).
   *
   * @param numlisteners 1 to 8
   * @return a result code
   */
  public static final native int FMOD_Studio_SetNumListeners(int numlisteners);

  /**
   * Places a Studio listener ({@code Studio::System::setListenerAttributes}). The library keeps the
   * attributes of the last call, whatever listener it named and whatever FMOD answered: {@link
   * #FMOD_Studio_EventInstance3D} takes their velocity, forward and up vectors.
   *
   * @param listener the listener's index
   * @param posX position x
   * @param posY position y
   * @param posZ position z
   * @param velX velocity x, units per second
   * @param velY velocity y
   * @param velZ velocity z
   * @param forwardX forward unit vector x
   * @param forwardY forward y
   * @param forwardZ forward z
   * @param upX up unit vector x
   * @param upY up y
   * @param upZ up z
   * @return a result code
   */
  public static final native int FMOD_Studio_Listener3D(int listener, float posX, float posY, float posZ, float velX, float velY, float velZ, float forwardX, float forwardY, float forwardZ, float upX, float upY, float upZ);

  /**
   * Loads a bank file ({@code Studio::System::loadBankFile}, normal flags); the bank stays loaded,
   * as no native unloads it.
   *
   * @param filename the bank's file name
   * @return the bank's handle, minus FMOD's result when it fails ({@code -FMOD_ERR_FILE_NOTFOUND},
   *     -18, for a missing file), or 0 when the VM cannot hand out the name
   * @throws NullPointerException "argument is NULL" for a null file name
   */
  public static final native long FMOD_Studio_LoadBankFile(String filename);

  /**
   * Loads a bank's sample data ({@code Studio::Bank::loadSampleData}).
   *
   * @param bank the bank's handle
   * @return 0, or minus FMOD's result when it fails
   */
  public static final native int FMOD_Studio_LoadSampleData(long bank);

  /**
   * How many events a bank holds.
   *
   * @param bank the bank's handle
   * @return the count, or -1 when FMOD fails
   * @throws RuntimeException "getEventCount() != FMOD_OK" when FMOD fails
   */
  public static final native int FMOD_Studio_Bank_GetEventCount(long bank);

  /**
   * Whether a bus is muted.
   *
   * @param bus the bus's handle
   * @return the mute state, false when FMOD fails
   * @throws RuntimeException "getMute() != FMOD_OK" when FMOD fails
   */
  public static final native boolean FMOD_Studio_Bus_GetMute(long bus);

  /**
   * Whether a bus is paused.
   *
   * @param bus the bus's handle
   * @return the paused state, false when FMOD fails
   * @throws RuntimeException "getPaused() != FMOD_OK" when FMOD fails
   */
  public static final native boolean FMOD_Studio_Bus_GetPaused(long bus);

  /**
   * A bus's volume as set (not the final volume after automation).
   *
   * @param bus the bus's handle
   * @return the volume, 0 when FMOD fails
   * @throws RuntimeException "getVolume() != FMOD_OK" when FMOD fails
   */
  public static final native float FMOD_Studio_Bus_GetVolume(long bus);

  /**
   * Mutes or unmutes a bus ({@code Studio::Bus::setMute}).
   *
   * @param bus the bus's handle
   * @param mute the new state
   * @return a result code
   */
  public static final native int FMOD_Studio_Bus_SetMute(long bus, boolean mute);

  /**
   * Pauses or resumes a bus ({@code Studio::Bus::setPaused}).
   *
   * @param bus the bus's handle
   * @param paused the new state
   * @return a result code
   */
  public static final native int FMOD_Studio_Bus_SetPaused(long bus, boolean paused);

  /**
   * Sets a bus's volume ({@code Studio::Bus::setVolume}).
   *
   * @param bus the bus's handle
   * @param volume the linear volume, 1 unchanged
   * @return a result code
   */
  public static final native int FMOD_Studio_Bus_SetVolume(long bus, float volume);

  /**
   * Stops every event that plays through a bus ({@code Studio::Bus::stopAllEvents}).
   *
   * @param bus the bus's handle
   * @param immediate {@link FMOD_STUDIO_STOP_MODE#FMOD_STUDIO_STOP_IMMEDIATE} (true) or {@link
   *     FMOD_STUDIO_STOP_MODE#FMOD_STUDIO_STOP_ALLOWFADEOUT} (false)
   * @return a result code
   */
  public static final native int FMOD_Studio_Bus_StopAllEvents(long bus, boolean immediate);

  // Studio events and instances
  /**
   * An event's description by its path ({@code "event:/Music/Theme"}) or {@code "{GUID}"}: the
   * handle that instances are made from and the event is queried through.
   *
   * @param path the event's path
   * @return the description's handle, minus FMOD's result when it fails ({@code
   *     -FMOD_ERR_EVENT_NOTFOUND}, -74, for an unknown path), or 0 when the VM cannot hand out the
   *     path
   * @throws NullPointerException "argument is NULL" for a null path
   */
  public static final native long FMOD_Studio_GetEvent(String path);

  /**
   * A new instance of an event ({@code Studio::EventDescription::createInstance}): what is started,
   * stopped, placed and given callbacks. Studio destroys it once it is released and stopped.
   *
   * @param description the event description's handle
   * @return the instance's handle, or minus FMOD's result when it fails
   */
  public static final native long FMOD_Studio_CreateEventInstance(long description);

  /**
   * Loads an event's sample data ({@code Studio::EventDescription::loadSampleData}).
   *
   * @param description the event description's handle
   * @return 0, or minus FMOD's result when it fails
   */
  public static final native int FMOD_Studio_LoadEventSampleData(long description);

  /**
   * An event's GUID, in a new native block ({@code FMOD_GUID}: {@code Data1} 32 bits, {@code Data2}
   * and {@code Data3} 16 bits, {@code Data4} 8 bytes) that belongs to the caller; free it with
   * {@link #FMOD_Studio_ParameterDescription_Free}. The block stays zero when FMOD fails.
   *
   * @param description the event description's handle
   * @return the block's address, 0 when no memory was left
   */
  public static final native long FMOD_Studio_EventDescription_GetID(long description);

  /**
   * An event's timeline length in milliseconds; FMOD's result is not examined.
   *
   * @param description the event description's handle
   * @return the length, 0 for an event that plays until stopped, -1 when FMOD did not answer
   */
  public static final native long FMOD_Studio_EventDescription_GetLength(long description);

  /**
   * An event's path, up to 255 bytes.
   *
   * @param description the event description's handle
   * @return the path, null when FMOD fails
   * @throws RuntimeException "getPath() != FMOD_OK" when FMOD fails, a longer path among the
   *     failures (FMOD truncates it), and without the strings bank loaded
   */
  public static final native String FMOD_Studio_EventDescription_GetPath(long description);

  /**
   * Whether an event has a cue (a sustain point that holds the timeline until {@link
   * #FMOD_Studio_EventInstance_TriggerCue}); FMOD's result is not examined.
   *
   * @param description the event description's handle
   * @return whether it has one, false when FMOD did not answer
   */
  public static final native boolean FMOD_Studio_EventDescription_HasCue(long description);

  /**
   * How many instances of an event exist.
   *
   * @param description the event description's handle
   * @return the count, or -1 when FMOD fails
   * @throws RuntimeException "getInstanceCount() != FMOD_OK" when FMOD fails
   */
  public static final native int FMOD_Studio_EventDescription_GetInstanceCount(long description);

  /**
   * How many parameters an event has.
   *
   * @param description the event description's handle
   * @return the count, or minus FMOD's result when it fails
   */
  public static final native int FMOD_Studio_EventDescription_GetParameterDescriptionCount(long description);

  /**
   * One of an event's parameters, described in a new native block (an {@code
   * FMOD_STUDIO_PARAMETER_DESCRIPTION}) that belongs to the caller: read it with the {@code
   * FMOD_Studio_ParameterDescription_*} natives and free it with {@link
   * #FMOD_Studio_ParameterDescription_Free}.
   *
   * @param description the event description's handle
   * @param index the parameter's index
   * @return the block's address, or minus FMOD's result when it fails (no block is left then)
   */
  public static final native long FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(long description, int index);

  /**
   * Starts an event instance ({@code Studio::EventInstance::start}); Studio plays it as the program
   * updates it ({@link #FMOD_System_Update}).
   *
   * @param instance the instance's handle
   * @return a result code
   */
  public static final native int FMOD_Studio_StartEvent(long instance);

  /**
   * Stops an event instance ({@code Studio::EventInstance::stop}).
   *
   * @param instance the instance's handle
   * @param immediate {@link FMOD_STUDIO_STOP_MODE#FMOD_STUDIO_STOP_IMMEDIATE} (true) or {@link
   *     FMOD_STUDIO_STOP_MODE#FMOD_STUDIO_STOP_ALLOWFADEOUT} (false)
   * @return a result code
   * @throws NullPointerException "argument is NULL" for a 0 handle
   */
  public static final native int FMOD_Studio_EventInstance_Stop(long instance, boolean immediate);

  /**
   * Releases an event instance: Studio destroys it once it has stopped, and the library then lets
   * go of its callback object. The handle is stale from then on.
   *
   * @param instance the instance's handle
   * @return a result code
   * @throws NullPointerException "argument is NULL" for a 0 handle
   */
  public static final native int FMOD_Studio_ReleaseEventInstance(long instance);

  /**
   * Places an event instance at a position, moving with the velocity and facing along the forward
   * and up vectors of the last {@link #FMOD_Studio_Listener3D} call (all zero before one).
   *
   * @param instance the instance's handle
   * @param x position x
   * @param y position y
   * @param z position z
   * @return a result code
   * @throws NullPointerException "argument is NULL" for a 0 handle
   */
  public static final native int FMOD_Studio_EventInstance3D(long instance, float x, float y, float z);

  /**
   * An event instance's playback state, an {@link FMOD_STUDIO_PLAYBACK_STATE}: playing 0,
   * sustaining 1, stopped 2, starting 3, stopping 4.
   *
   * @param instance the instance's handle
   * @return the state; stopped when FMOD cannot answer for the instance
   * @throws NullPointerException "argument is NULL" for a 0 handle
   */
  public static final native int FMOD_Studio_GetPlaybackState(long instance);

  /**
   * Where an event instance's timeline stands, in milliseconds; FMOD's result is not examined.
   *
   * @param instance the instance's handle
   * @return the position, 0 when FMOD did not answer
   */
  public static final native long FMOD_Studio_GetTimelinePosition(long instance);

  /**
   * Moves an event instance's timeline ({@code Studio::EventInstance::setTimelinePosition}).
   *
   * @param instance the instance's handle
   * @param position milliseconds
   * @return a result code
   */
  public static final native int FMOD_Studio_EventInstance_SetTimelinePosition(long instance, int position);

  /**
   * Pauses or resumes an event instance. When FMOD fails, its result is printed on its own line on
   * standard output and an exception follows.
   *
   * @param instance the instance's handle
   * @param paused the new state
   * @throws RuntimeException "setPaused() != FMOD_OK" when FMOD fails
   */
  public static final native void FMOD_Studio_EventInstance_SetPaused(long instance, boolean paused);

  /**
   * Whether an event instance is paused.
   *
   * @param instance the instance's handle
   * @return the paused state, false when FMOD fails
   * @throws RuntimeException "getPaused() != FMOD_OK" when FMOD fails
   */
  public static final native boolean FMOD_Studio_EventInstance_GetPaused(long instance);

  /**
   * Sets an event instance's volume ({@code Studio::EventInstance::setVolume}).
   *
   * @param instance the instance's handle
   * @param volume the linear volume, 1 unchanged
   * @return a result code
   * @throws NullPointerException "argument is NULL" for a 0 handle
   */
  public static final native int FMOD_Studio_EventInstance_SetVolume(long instance, float volume);

  /**
   * An event instance's volume as set (not the final volume).
   *
   * @param instance the instance's handle
   * @return the volume, 0 when FMOD fails
   * @throws NullPointerException "argument is NULL" for a 0 handle
   * @throws RuntimeException "getVolume() != FMOD_OK" when FMOD fails
   */
  public static final native float FMOD_Studio_EventInstance_GetVolume(long instance);

  /**
   * Sets one of an event instance's properties ({@link FMOD_STUDIO_EVENT_PROPERTY}, 0 to 5).
   *
   * @param instance the instance's handle
   * @param property the property, 0 to 5
   * @param value the new value
   * @throws RuntimeException "invalid enum" for a property outside 0 to 5 (FMOD is not called);
   *     "setProperty() != FMOD_OK" when FMOD fails
   */
  public static final native void FMOD_Studio_EventInstance_SetProperty(long instance, int property, float value);

  /**
   * Lets an event instance's timeline go on past its cue ({@code
   * Studio::EventInstance::triggerCue}).
   *
   * @param instance the instance's handle
   * @return a result code
   */
  public static final native int FMOD_Studio_EventInstance_TriggerCue(long instance);

  /**
   * Sets an event instance's parameter by name, with its seek speed ({@code
   * Studio::EventInstance::setParameterByName}).
   *
   * @param instance the instance's handle
   * @param name the parameter's name
   * @param value the new value
   * @return 0, minus FMOD's result when it fails, or -100000 when the VM cannot hand out the name
   * @throws NullPointerException "argument is NULL" for a 0 handle or a null name (0 is returned)
   */
  public static final native int FMOD_Studio_EventInstance_SetParameterByName(long instance, String name, float value);

  /**
   * Sets an event instance's parameter by its ID, read from a parameter ID block (from {@link
   * #FMOD_Studio_ParameterDescription_GetID}).
   *
   * @param instance the instance's handle
   * @param id the parameter ID block's address
   * @param value the new value
   * @param ignoreseekspeed true to set the value at once, without the parameter's seek speed
   * @return a result code, not negated
   * @throws NullPointerException "argument is NULL" for an address of 0
   */
  public static final native int FMOD_Studio_EventInstance_SetParameterByID(long instance, long id, float value, boolean ignoreseekspeed);

  /**
   * An event instance's parameter value as set (never its final value after seek speed and
   * automation); FMOD's result is not examined.
   *
   * @param instance the instance's handle
   * @param name the parameter's name
   * @return the value, 0 when FMOD did not answer or the VM cannot hand out the name
   * @throws NullPointerException "argument is NULL" for a 0 handle or a null name
   */
  public static final native float FMOD_Studio_GetParameter(long instance, String name);

  // Studio event callbacks
  /**
   * Ties a Java object to an event instance: Studio's callbacks for it reach the object's {@link
   * fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK#started started}, {@link
   * fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK#stopped stopped} and {@link
   * fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK#timelineMarker timelineMarker} methods, on Studio's own
   * thread, which the library attaches to the VM on its first callback (as a non-daemon thread,
   * detached when it ends). The library holds the object until Studio destroys the instance; a
   * second call replaces the first object. An exception that a method throws is printed and
   * cleared; Studio never sees it. Needs {@link #FMOD_System_Create}: {@link #FMOD_Studio_Create}
   * captures no VM, and callbacks then cannot reach Java.
   *
   * @param instance the instance's handle
   * @param callback an {@link fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK}, its methods overridden as
   *     needed
   * @param callbackmask the kinds wanted, {@link FMOD_STUDIO_EVENT_CALLBACK_TYPE} bits (started
   *     0x8, stopped 0x20, timeline marker 0x800; others reach no method)
   * @return a result code: {@code Studio::EventInstance::setCallback}'s, or -1 with an exception
   * @throws NullPointerException "argument is NULL" for a null callback (-1 is returned)
   * @throws ClassCastException when the callback is no {@code FMOD_STUDIO_EVENT_CALLBACK} (-1)
   * @throws NoClassDefFoundError when that class is not on the class path (-1)
   */
  public static final native int FMOD_Studio_EventInstance_SetCallback(long instance, Object callback, int callbackmask);

  // Studio list queries and parameter descriptions
  /**
   * The loaded banks' handles, as many as fit, into {@code array} from index 0; the rest of the
   * array keeps its contents.
   *
   * @param array receives the handles
   * @return how many were written; -1 with an exception, the array as it was
   * @throws NullPointerException "argument is NULL" for a null array
   * @throws RuntimeException "getBankCount() != FMOD_OK" or "getBankList() != FMOD_OK" when FMOD
   *     fails
   */
  public static final native int FMOD_Studio_System_GetBankList(long[] array);

  /**
   * A bank's event descriptions' handles, as many as fit, into {@code array} from index 0; the rest
   * of the array keeps its contents.
   *
   * @param bank the bank's handle
   * @param array receives the handles
   * @return how many were written; -1 with an exception, the array as it was
   * @throws NullPointerException "argument is NULL" for a null array
   * @throws RuntimeException "getEventCount() != FMOD_OK" or "getEventList() != FMOD_OK" when FMOD
   *     fails
   */
  public static final native int FMOD_Studio_Bank_GetEventList(long bank, long[] array);

  /**
   * An event's live instances' handles, as many as fit, into {@code array} from index 0; the rest
   * of the array keeps its contents.
   *
   * @param description the event description's handle
   * @param array receives the handles
   * @return how many were written; -1 with an exception, the array as it was
   * @throws NullPointerException "argument is NULL" for a null array
   * @throws RuntimeException "getInstanceCount() != FMOD_OK" or "getInstanceList() != FMOD_OK" when
   *     FMOD fails
   */
  public static final native int FMOD_Studio_EventDescription_GetInstanceList(long description, long[] array);

  /**
   * The global parameters, each described in a new native block (an {@code
   * FMOD_STUDIO_PARAMETER_DESCRIPTION}) whose address goes into {@code array} from index 0, as many
   * as fit. Each block belongs to the caller: read it with the {@code
   * FMOD_Studio_ParameterDescription_*} natives and free it with {@link
   * #FMOD_Studio_ParameterDescription_Free}.
   *
   * @param array receives the blocks' addresses
   * @return how many were written; minus FMOD's result when the count query fails (no exception);
   *     -1 with an exception, the array as it was
   * @throws NullPointerException "argument is NULL" for a null array
   * @throws RuntimeException "getParameterDescriptionList() != FMOD_OK" when FMOD fails
   */
  public static final native int FMOD_Studio_System_GetParameterDescriptionList(long[] array);

  /**
   * The name in a parameter description block. It is FMOD's text, read while the Studio system that
   * described the parameter still holds it.
   *
   * @param block the block's address
   * @return the name, null when the block holds none
   * @throws NullPointerException "argument is NULL" for an address of 0
   */
  public static final native String FMOD_Studio_ParameterDescription_GetName(long block);

  /**
   * The ID in a parameter description block, copied into a new parameter ID block (two unsigned
   * 32-bit words) for the by-ID natives; it stays valid when the description is freed. It belongs
   * to the caller; free it with {@link #FMOD_Studio_ParameterDescription_Free}.
   *
   * @param block the description block's address
   * @return the ID block's address, 0 when no memory was left
   * @throws NullPointerException "argument is NULL" for an address of 0
   */
  public static final native long FMOD_Studio_ParameterDescription_GetID(long block);

  /**
   * The flags in a parameter description block, {@link FMOD_STUDIO_PARAMETER_FLAGS} bits.
   *
   * @param block the block's address
   * @return the flags
   * @throws NullPointerException "argument is NULL" for an address of 0
   */
  public static final native int FMOD_Studio_ParameterDescription_GetFlags(long block);

  /**
   * Frees a native block that a Studio native handed out: a parameter description block, and also a
   * GUID block or a parameter ID block, which have no freeing native of their own. An address of 0
   * is ignored; any other address must be such a block, freed once.
   *
   * @param block the block's address
   */
  public static final native void FMOD_Studio_ParameterDescription_Free(long block);

  // System (composed, on the global system)
  /**
   * A channel of the global Core system by index: {@code FMOD_System_GetChannel}.
   *
   * @param channelid the channel's index
   * @param unused not used
   * @return the channel's handle, 0 when FMOD fails
   */
  public static final native long FMOD_System_GetChannel(int channelid, long unused);

  /**
   * Creates a sound from a file on the global Core system ({@code FMOD_System_CreateSound} with no
   * extended information), then sets its mode to {@code FMOD_LOOP_OFF} and {@code
   * FMOD_3D_LINEARSQUAREROLLOFF}. Prints the sound's address on standard output.
   *
   * @param name the file's name (modified UTF-8)
   * @param mode {@link FMOD_MODE} bits, low 32 bits; {@code FMOD_DEFAULT} for a plain sample
   * @return the sound's handle, 0 when FMOD fails (no exception, nothing logged) or the VM cannot
   *     hand out the name
   * @throws NullPointerException "argument is NULL" for a null name
   */
  public static final native long FMOD_System_CreateSound(String name, long mode);

  /**
   * Creates a channel group on the global Core system ({@code FMOD_System_CreateChannelGroup}).
   *
   * @param name the group's name, or null
   * @return the group's handle; 0 when the VM cannot hand out the name
   * @throws RuntimeException with FMOD's text for the result ({@link FMOD_RESULT#FMOD_ErrorString})
   *     when FMOD fails
   */
  public static final native long FMOD_System_CreateChannelGroup(String name);

  /**
   * Plays a sound on the global Core system's master channel group ({@code FMOD_System_PlaySound}).
   *
   * @param sound the sound's handle
   * @param paused {@code FMOD_BOOL}, low 32 bits: non-zero starts the channel paused
   * @return the channel's handle, 0 when FMOD fails
   */
  public static final native long FMOD_System_PlaySound(long sound, long paused);

  /**
   * The global Core system's master channel group ({@code FMOD_System_GetMasterChannelGroup}).
   *
   * @return the group's handle, 0 when FMOD fails
   */
  public static final native long FMOD_System_GetMasterChannelGroup();

  /**
   * Makes a lowpass, a highpass and an echo DSP on the global Core system and fetches the master
   * channel group; the DSPs are neither connected nor released, and a second call makes three more.
   * FMOD's answers are not examined.
   *
   * @return 0
   */
  public static final native int FMOD_System_PlayDSP();

  /**
   * The global Core system's 3D settings: {@code FMOD_System_Set3DSettings}.
   *
   * @param dopplerscale the Doppler effect's scale
   * @param distancefactor units per metre
   * @param rolloffscale the roll-off's scale
   * @return a result code
   */
  public static final native int FMOD_System_Set3DSettings(float dopplerscale, float distancefactor, float rolloffscale);

  /**
   * How many 3D listeners the global Core system has: {@code FMOD_System_Set3DNumListeners}.
   *
   * @param numlisteners 1 to 8
   * @return a result code
   */
  public static final native int FMOD_System_Set3DNumListeners(int numlisteners);

  /**
   * Places a 3D listener of the global Core system: the twelve floats become four {@code
   * FMOD_VECTOR}s for {@code FMOD_System_Set3DListenerAttributes}.
   *
   * @param listener the listener's index
   * @param posX position x
   * @param posY position y
   * @param posZ position z
   * @param velX velocity x, units per second
   * @param velY velocity y
   * @param velZ velocity z
   * @param forwardX forward unit vector x
   * @param forwardY forward y
   * @param forwardZ forward z
   * @param upX up unit vector x
   * @param upY up y
   * @param upZ up z
   * @return a result code
   */
  public static final native int FMOD_System_Set3DListenerAttributes(int listener, float posX, float posY, float posZ, float velX, float velY, float velZ, float forwardX, float forwardY, float forwardZ, float upX, float upY, float upZ);

  /**
   * Sets a reverb instance of the global Core system to one of FMOD's 24 reverb presets, in FMOD's
   * order: 0 off, 1 generic, 2 padded cell, 3 room, 4 bathroom, 5 living room, 6 stone room, 7
   * auditorium, 8 concert hall, 9 cave, 10 arena, 11 hangar, 12 carpeted hallway, 13 hallway, 14
   * stone corridor, 15 alley, 16 forest, 17 city, 18 mountains, 19 quarry, 20 plain, 21 parking
   * lot, 22 sewer pipe, 23 underwater. Any other number takes the hallway.
   *
   * @param instance the reverb instance, 0 to 3
   * @param preset the preset's number
   * @return a result code: {@code FMOD_System_SetReverbProperties}'s
   */
  public static final native int FMOD_System_SetReverbDefault(int instance, int preset);

  // System (one FMOD call each)
  /**
   * Calls {@code FMOD_System_AttachChannelGroupToPort} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_AttachChannelGroupToPort(FMOD_SYSTEM *system, FMOD_PORT_TYPE portType,
   *     FMOD_PORT_INDEX portIndex, FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL passThru)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param portType address of the 32-bit {@code FMOD_PORT_TYPE} value that FMOD receives; 0 ends
   *     the call
   * @param portIndex address of the {@code FMOD_PORT_INDEX} 64-bit value that FMOD receives; 0 ends
   *     the call
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param passThru address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the
   *     call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_AttachChannelGroupToPort(long system, long portType, long portIndex, long channelgroup, long passThru);

  /**
   * Calls {@code FMOD_System_AttachFileSystem} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_AttachFileSystem(FMOD_SYSTEM *system, FMOD_FILE_OPEN_CALLBACK useropen,
   *     FMOD_FILE_CLOSE_CALLBACK userclose, FMOD_FILE_READ_CALLBACK userread,
   *     FMOD_FILE_SEEK_CALLBACK userseek)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param useropen address of the {@code FMOD_FILE_OPEN_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userclose address of the {@code FMOD_FILE_CLOSE_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userread address of the {@code FMOD_FILE_READ_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userseek address of the {@code FMOD_FILE_SEEK_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_AttachFileSystem(long system, long useropen, long userclose, long userread, long userseek);

  /**
   * Calls {@code FMOD_System_CreateDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateDSP(FMOD_SYSTEM *system, const FMOD_DSP_DESCRIPTION *description,
   *     FMOD_DSP **dsp)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param description address of native memory for the {@code const FMOD_DSP_DESCRIPTION *}
   *     argument, passed through (0 passes NULL)
   * @param dsp address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_CreateDSP(long system, long description, long dsp);

  /**
   * Calls {@code FMOD_System_CreateDSPByPlugin} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateDSPByPlugin(FMOD_SYSTEM *system, unsigned int handle,
   *     FMOD_DSP **dsp)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle its low 32 bits, as the {@code unsigned int} argument
   * @param dsp address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_CreateDSPByPlugin(long system, long handle, long dsp);

  /**
   * Calls {@code FMOD_System_CreateDSPByType} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateDSPByType(FMOD_SYSTEM *system, FMOD_DSP_TYPE type,
   *     FMOD_DSP **dsp)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param type address of the 32-bit {@code FMOD_DSP_TYPE} value that FMOD receives; 0 ends the
   *     call
   * @param dsp address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_CreateDSPByType(long system, long type, long dsp);

  /**
   * Calls {@code FMOD_System_CreateGeometry} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateGeometry(FMOD_SYSTEM *system, int maxpolygons, int maxvertices,
   *     FMOD_GEOMETRY **geometry)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param maxpolygons {@code int}
   * @param maxvertices {@code int}
   * @param geometry address of native memory for the {@code FMOD_GEOMETRY **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_CreateGeometry(long system, int maxpolygons, int maxvertices, long geometry);

  /**
   * Calls {@code FMOD_System_CreateReverb3D} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateReverb3D(FMOD_SYSTEM *system, FMOD_REVERB3D **reverb)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param reverb address of native memory for the {@code FMOD_REVERB3D **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_CreateReverb3D(long system, long reverb);

  /**
   * Calls {@code FMOD_System_CreateSoundGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateSoundGroup(FMOD_SYSTEM *system, const char *name,
   *     FMOD_SOUNDGROUP **soundgroup)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param name text for the {@code const char *} argument; null passes NULL
   * @param soundgroup address of native memory for the {@code FMOD_SOUNDGROUP **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a String the VM
   *     cannot hand out
   */
  public static final native int FMOD_System_CreateSoundGroup(long system, String name, long soundgroup);

  /**
   * Calls {@code FMOD_System_CreateStream} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_CreateStream(FMOD_SYSTEM *system, const char *name_or_data,
   *     FMOD_MODE mode, FMOD_CREATESOUNDEXINFO *exinfo, FMOD_SOUND **sound)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param name_or_data text for the {@code const char *} argument; null passes NULL
   * @param mode address of the 32-bit {@code FMOD_MODE} value that FMOD receives; 0 ends the call
   * @param exinfo address of native memory for the {@code FMOD_CREATESOUNDEXINFO *} argument,
   *     passed through (0 passes NULL)
   * @param sound address of native memory for the {@code FMOD_SOUND **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a String the VM
   *     cannot hand out or a value address of 0
   */
  public static final native int FMOD_System_CreateStream(long system, String name_or_data, long mode, long exinfo, long sound);

  /**
   * Calls {@code FMOD_System_DetachChannelGroupFromPort} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_DetachChannelGroupFromPort(FMOD_SYSTEM *system,
   *     FMOD_CHANNELGROUP *channelgroup)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_DetachChannelGroupFromPort(long system, long channelgroup);

  /**
   * Calls {@code FMOD_System_Get3DListenerAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_Get3DListenerAttributes(FMOD_SYSTEM *system, int listener,
   *     FMOD_VECTOR *pos, FMOD_VECTOR *vel, FMOD_VECTOR *forward, FMOD_VECTOR *up)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param listener {@code int}
   * @param pos address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @param vel address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @param forward address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @param up address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_Get3DListenerAttributes(long system, int listener, long pos, long vel, long forward, long up);

  /**
   * Calls {@code FMOD_System_Get3DNumListeners} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_Get3DNumListeners(FMOD_SYSTEM *system, int *numlisteners)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param numlisteners address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_Get3DNumListeners(long system, long numlisteners);

  /**
   * Calls {@code FMOD_System_Get3DSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_Get3DSettings(FMOD_SYSTEM *system, float *dopplerscale,
   *     float *distancefactor, float *rolloffscale)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param dopplerscale address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @param distancefactor address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @param rolloffscale address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_Get3DSettings(long system, long dopplerscale, long distancefactor, long rolloffscale);

  /**
   * Calls {@code FMOD_System_GetAdvancedSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetAdvancedSettings(FMOD_SYSTEM *system,
   *     FMOD_ADVANCEDSETTINGS *settings)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param settings address of native memory for the {@code FMOD_ADVANCEDSETTINGS *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetAdvancedSettings(long system, long settings);

  /**
   * Calls {@code FMOD_System_GetChannelsPlaying} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetChannelsPlaying(FMOD_SYSTEM *system, int *channels,
   *     int *realchannels)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param channels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param realchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetChannelsPlaying(long system, long channels, long realchannels);

  /**
   * Calls {@code FMOD_System_GetCPUUsage} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetCPUUsage(FMOD_SYSTEM *system, float *dsp, float *stream,
   *     float *geometry, float *update, float *total)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param dsp address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @param stream address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param geometry address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param update address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param total address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetCPUUsage(long system, long dsp, long stream, long geometry, long update, long total);

  /**
   * Calls {@code FMOD_System_GetDSPBufferSize} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetDSPBufferSize(FMOD_SYSTEM *system, unsigned int *bufferlength,
   *     int *numbuffers)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param bufferlength address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param numbuffers address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetDSPBufferSize(long system, long bufferlength, long numbuffers);

  /**
   * Calls {@code FMOD_System_GetDSPInfoByPlugin} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetDSPInfoByPlugin(FMOD_SYSTEM *system, unsigned int handle,
   *     const FMOD_DSP_DESCRIPTION **description)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle its low 32 bits, as the {@code unsigned int} argument
   * @param description address of native memory for the {@code const FMOD_DSP_DESCRIPTION **}
   *     argument, passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetDSPInfoByPlugin(long system, long handle, long description);

  /**
   * Calls {@code FMOD_System_GetDriver} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetDriver(FMOD_SYSTEM *system, int *driver)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param driver address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetDriver(long system, long driver);

  /**
   * Calls {@code FMOD_System_GetDriverInfo} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetDriverInfo(FMOD_SYSTEM *system, int id, char *name, int namelen,
   *     FMOD_GUID *guid, int *systemrate, FMOD_SPEAKERMODE *speakermode, int *speakermodechannels)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param id {@code int}
   * @param name stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     namelen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param namelen the buffer's length as FMOD is told
   * @param guid address of native memory for the {@code FMOD_GUID *} argument, passed through (0
   *     passes NULL)
   * @param systemrate address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param speakermode address of native memory for the {@code FMOD_SPEAKERMODE *} argument, passed
   *     through (0 passes NULL)
   * @param speakermodechannels address of native memory for the {@code int *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetDriverInfo(long system, int id, String name, int namelen, long guid, long systemrate, long speakermode, long speakermodechannels);

  /**
   * Calls {@code FMOD_System_GetGeometryOcclusion} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetGeometryOcclusion(FMOD_SYSTEM *system, const FMOD_VECTOR *listener,
   *     const FMOD_VECTOR *source, float *direct, float *reverb)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param listener address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @param source address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @param direct address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param reverb address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetGeometryOcclusion(long system, long listener, long source, long direct, long reverb);

  /**
   * Calls {@code FMOD_System_GetGeometrySettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetGeometrySettings(FMOD_SYSTEM *system, float *maxworldsize)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param maxworldsize address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetGeometrySettings(long system, long maxworldsize);

  /**
   * Calls {@code FMOD_System_GetMasterSoundGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetMasterSoundGroup(FMOD_SYSTEM *system, FMOD_SOUNDGROUP **soundgroup)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param soundgroup address of native memory for the {@code FMOD_SOUNDGROUP **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetMasterSoundGroup(long system, long soundgroup);

  /**
   * Calls {@code FMOD_System_GetNetworkProxy} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetNetworkProxy(FMOD_SYSTEM *system, char *proxy, int proxylen)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param proxy stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     proxylen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param proxylen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetNetworkProxy(long system, String proxy, int proxylen);

  /**
   * Calls {@code FMOD_System_GetNetworkTimeout} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetNetworkTimeout(FMOD_SYSTEM *system, int *timeout)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param timeout address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetNetworkTimeout(long system, long timeout);

  /**
   * Calls {@code FMOD_System_GetNumDrivers} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetNumDrivers(FMOD_SYSTEM *system, int *numdrivers)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param numdrivers address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetNumDrivers(long system, long numdrivers);

  /**
   * Calls {@code FMOD_System_GetNumPlugins} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetNumPlugins(FMOD_SYSTEM *system, FMOD_PLUGINTYPE plugintype,
   *     int *numplugins)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param plugintype address of the 32-bit {@code FMOD_PLUGINTYPE} value that FMOD receives; 0
   *     ends the call
   * @param numplugins address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_GetNumPlugins(long system, long plugintype, long numplugins);

  /**
   * Calls {@code FMOD_System_GetOutput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetOutput(FMOD_SYSTEM *system, FMOD_OUTPUTTYPE *output)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param output address of native memory for the {@code FMOD_OUTPUTTYPE *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetOutput(long system, long output);

  /**
   * Calls {@code FMOD_System_GetOutputByPlugin} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetOutputByPlugin(FMOD_SYSTEM *system, unsigned int *handle)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetOutputByPlugin(long system, long handle);

  /**
   * Calls {@code FMOD_System_GetOutputHandle} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetOutputHandle(FMOD_SYSTEM *system, void **handle)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetOutputHandle(long system, long handle);

  /**
   * Calls {@code FMOD_System_GetPluginHandle} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetPluginHandle(FMOD_SYSTEM *system, FMOD_PLUGINTYPE plugintype,
   *     int index, unsigned int *handle)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param plugintype address of the 32-bit {@code FMOD_PLUGINTYPE} value that FMOD receives; 0
   *     ends the call
   * @param index {@code int}
   * @param handle address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_GetPluginHandle(long system, long plugintype, int index, long handle);

  /**
   * Calls {@code FMOD_System_GetPluginInfo} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetPluginInfo(FMOD_SYSTEM *system, unsigned int handle,
   *     FMOD_PLUGINTYPE *plugintype, char *name, int namelen, unsigned int *version)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle its low 32 bits, as the {@code unsigned int} argument
   * @param plugintype address of native memory for the {@code FMOD_PLUGINTYPE *} argument, passed
   *     through (0 passes NULL)
   * @param name stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     namelen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param namelen the buffer's length as FMOD is told
   * @param version address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetPluginInfo(long system, long handle, long plugintype, String name, int namelen, long version);

  /**
   * Calls {@code FMOD_System_GetReverbProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetReverbProperties(FMOD_SYSTEM *system, int instance,
   *     FMOD_REVERB_PROPERTIES *prop)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param instance {@code int}
   * @param prop address of native memory for the {@code FMOD_REVERB_PROPERTIES *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetReverbProperties(long system, int instance, long prop);

  /**
   * Calls {@code FMOD_System_GetSoftwareChannels} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetSoftwareChannels(FMOD_SYSTEM *system, int *numsoftwarechannels)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param numsoftwarechannels address of native memory for the {@code int *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetSoftwareChannels(long system, long numsoftwarechannels);

  /**
   * Calls {@code FMOD_System_GetSoftwareFormat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetSoftwareFormat(FMOD_SYSTEM *system, int *samplerate,
   *     FMOD_SPEAKERMODE *speakermode, int *numrawspeakers)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param samplerate address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param speakermode address of native memory for the {@code FMOD_SPEAKERMODE *} argument, passed
   *     through (0 passes NULL)
   * @param numrawspeakers address of native memory for the {@code int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetSoftwareFormat(long system, long samplerate, long speakermode, long numrawspeakers);

  /**
   * Calls {@code FMOD_System_GetSpeakerPosition} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetSpeakerPosition(FMOD_SYSTEM *system, FMOD_SPEAKER speaker, float *x,
   *     float *y, FMOD_BOOL *active)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param speaker address of the 32-bit {@code FMOD_SPEAKER} value that FMOD receives; 0 ends the
   *     call
   * @param x address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @param y address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @param active address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_GetSpeakerPosition(long system, long speaker, long x, long y, long active);

  /**
   * Calls {@code FMOD_System_GetStreamBufferSize} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetStreamBufferSize(FMOD_SYSTEM *system, unsigned int *filebuffersize,
   *     FMOD_TIMEUNIT *filebuffersizetype)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param filebuffersize address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param filebuffersizetype address of native memory for the {@code FMOD_TIMEUNIT *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetStreamBufferSize(long system, long filebuffersize, long filebuffersizetype);

  /**
   * Calls {@code FMOD_System_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetUserData(FMOD_SYSTEM *system, void **userdata)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetUserData(long system, long userdata);

  /**
   * Calls {@code FMOD_System_GetVersion} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_GetVersion(FMOD_SYSTEM *system, unsigned int *version)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param version address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_GetVersion(long system, long version);

  /**
   * Calls {@code FMOD_System_LoadGeometry} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_LoadGeometry(FMOD_SYSTEM *system, const void *data, int datasize,
   *     FMOD_GEOMETRY **geometry)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param data address of native memory for the {@code const void *} argument, passed through (0
   *     passes NULL)
   * @param datasize {@code int}
   * @param geometry address of native memory for the {@code FMOD_GEOMETRY **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_LoadGeometry(long system, long data, int datasize, long geometry);

  /**
   * Calls {@code FMOD_System_LoadPlugin} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_LoadPlugin(FMOD_SYSTEM *system, const char *filename,
   *     unsigned int *handle, unsigned int priority)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param filename text for the {@code const char *} argument; null passes NULL
   * @param handle address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param priority its low 32 bits, as the {@code unsigned int} argument
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a String the VM
   *     cannot hand out
   */
  public static final native int FMOD_System_LoadPlugin(long system, String filename, long handle, long priority);

  /**
   * Calls {@code FMOD_System_LockDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_LockDSP(FMOD_SYSTEM *system)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_LockDSP(long system);

  /**
   * Calls {@code FMOD_System_MixerResume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_MixerResume(FMOD_SYSTEM *system)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_MixerResume(long system);

  /**
   * Calls {@code FMOD_System_MixerSuspend} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_MixerSuspend(FMOD_SYSTEM *system)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_MixerSuspend(long system);

  /**
   * Calls {@code FMOD_System_RegisterCodec} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_RegisterCodec(FMOD_SYSTEM *system, FMOD_CODEC_DESCRIPTION *description,
   *     unsigned int *handle, unsigned int priority)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param description address of native memory for the {@code FMOD_CODEC_DESCRIPTION *} argument,
   *     passed through (0 passes NULL)
   * @param handle address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param priority its low 32 bits, as the {@code unsigned int} argument
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_RegisterCodec(long system, long description, long handle, long priority);

  /**
   * Calls {@code FMOD_System_RegisterDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_RegisterDSP(FMOD_SYSTEM *system,
   *     const FMOD_DSP_DESCRIPTION *description, unsigned int *handle)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param description address of native memory for the {@code const FMOD_DSP_DESCRIPTION *}
   *     argument, passed through (0 passes NULL)
   * @param handle address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_RegisterDSP(long system, long description, long handle);

  /**
   * Calls {@code FMOD_System_Set3DRolloffCallback} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_Set3DRolloffCallback(FMOD_SYSTEM *system,
   *     FMOD_3D_ROLLOFF_CALLBACK callback)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param callback address of the {@code FMOD_3D_ROLLOFF_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_Set3DRolloffCallback(long system, long callback);

  /**
   * Calls {@code FMOD_System_SetAdvancedSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetAdvancedSettings(FMOD_SYSTEM *system,
   *     FMOD_ADVANCEDSETTINGS *settings)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param settings address of native memory for the {@code FMOD_ADVANCEDSETTINGS *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetAdvancedSettings(long system, long settings);

  /**
   * Calls {@code FMOD_System_SetCallback} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetCallback(FMOD_SYSTEM *system, FMOD_SYSTEM_CALLBACK callback,
   *     FMOD_SYSTEM_CALLBACK_TYPE callbackmask)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param callback address of the {@code FMOD_SYSTEM_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param callbackmask address of the 32-bit {@code FMOD_SYSTEM_CALLBACK_TYPE} value that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_SetCallback(long system, long callback, long callbackmask);

  /**
   * Calls {@code FMOD_System_SetDSPBufferSize} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetDSPBufferSize(FMOD_SYSTEM *system, unsigned int bufferlength,
   *     int numbuffers)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param bufferlength its low 32 bits, as the {@code unsigned int} argument
   * @param numbuffers {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetDSPBufferSize(long system, long bufferlength, int numbuffers);

  /**
   * Calls {@code FMOD_System_SetDriver} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetDriver(FMOD_SYSTEM *system, int driver)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param driver {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetDriver(long system, int driver);

  /**
   * Calls {@code FMOD_System_SetFileSystem} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetFileSystem(FMOD_SYSTEM *system, FMOD_FILE_OPEN_CALLBACK useropen,
   *     FMOD_FILE_CLOSE_CALLBACK userclose, FMOD_FILE_READ_CALLBACK userread,
   *     FMOD_FILE_SEEK_CALLBACK userseek, FMOD_FILE_ASYNCREAD_CALLBACK userasyncread,
   *     FMOD_FILE_ASYNCCANCEL_CALLBACK userasynccancel, int blockalign)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param useropen address of the {@code FMOD_FILE_OPEN_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userclose address of the {@code FMOD_FILE_CLOSE_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userread address of the {@code FMOD_FILE_READ_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userseek address of the {@code FMOD_FILE_SEEK_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userasyncread address of the {@code FMOD_FILE_ASYNCREAD_CALLBACK} function pointer that
   *     FMOD receives; 0 ends the call
   * @param userasynccancel address of the {@code FMOD_FILE_ASYNCCANCEL_CALLBACK} function pointer
   *     that FMOD receives; 0 ends the call
   * @param blockalign {@code int}
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_SetFileSystem(long system, long useropen, long userclose, long userread, long userseek, long userasyncread, long userasynccancel, int blockalign);

  /**
   * Calls {@code FMOD_System_SetGeometrySettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetGeometrySettings(FMOD_SYSTEM *system, float maxworldsize)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param maxworldsize {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetGeometrySettings(long system, float maxworldsize);

  /**
   * Calls {@code FMOD_System_SetNetworkProxy} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetNetworkProxy(FMOD_SYSTEM *system, const char *proxy)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param proxy text for the {@code const char *} argument; null passes NULL
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a String the VM
   *     cannot hand out
   */
  public static final native int FMOD_System_SetNetworkProxy(long system, String proxy);

  /**
   * Calls {@code FMOD_System_SetNetworkTimeout} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetNetworkTimeout(FMOD_SYSTEM *system, int timeout)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param timeout {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetNetworkTimeout(long system, int timeout);

  /**
   * Calls {@code FMOD_System_SetOutput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetOutput(FMOD_SYSTEM *system, FMOD_OUTPUTTYPE output)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param output address of the 32-bit {@code FMOD_OUTPUTTYPE} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_SetOutput(long system, long output);

  /**
   * Calls {@code FMOD_System_SetOutputByPlugin} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetOutputByPlugin(FMOD_SYSTEM *system, unsigned int handle)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle its low 32 bits, as the {@code unsigned int} argument
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetOutputByPlugin(long system, long handle);

  /**
   * Calls {@code FMOD_System_SetPluginPath} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetPluginPath(FMOD_SYSTEM *system, const char *path)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param path text for the {@code const char *} argument; null passes NULL
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a String the VM
   *     cannot hand out
   */
  public static final native int FMOD_System_SetPluginPath(long system, String path);

  /**
   * Calls {@code FMOD_System_SetReverbProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetReverbProperties(FMOD_SYSTEM *system, int instance,
   *     const FMOD_REVERB_PROPERTIES *prop)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param instance {@code int}
   * @param prop address of native memory for the {@code const FMOD_REVERB_PROPERTIES *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetReverbProperties(long system, int instance, long prop);

  /**
   * Calls {@code FMOD_System_SetSoftwareChannels} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetSoftwareChannels(FMOD_SYSTEM *system, int numsoftwarechannels)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param numsoftwarechannels {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetSoftwareChannels(long system, int numsoftwarechannels);

  /**
   * Calls {@code FMOD_System_SetSoftwareFormat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetSoftwareFormat(FMOD_SYSTEM *system, int samplerate,
   *     FMOD_SPEAKERMODE speakermode, int numrawspeakers)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param samplerate {@code int}
   * @param speakermode address of the 32-bit {@code FMOD_SPEAKERMODE} value that FMOD receives; 0
   *     ends the call
   * @param numrawspeakers {@code int}
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_SetSoftwareFormat(long system, int samplerate, long speakermode, int numrawspeakers);

  /**
   * Calls {@code FMOD_System_SetSpeakerPosition} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetSpeakerPosition(FMOD_SYSTEM *system, FMOD_SPEAKER speaker, float x,
   *     float y, FMOD_BOOL active)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param speaker address of the 32-bit {@code FMOD_SPEAKER} value that FMOD receives; 0 ends the
   *     call
   * @param x {@code float}
   * @param y {@code float}
   * @param active address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_SetSpeakerPosition(long system, long speaker, float x, float y, long active);

  /**
   * Calls {@code FMOD_System_SetStreamBufferSize} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetStreamBufferSize(FMOD_SYSTEM *system, unsigned int filebuffersize,
   *     FMOD_TIMEUNIT filebuffersizetype)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param filebuffersize its low 32 bits, as the {@code unsigned int} argument
   * @param filebuffersizetype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives;
   *     0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_System_SetStreamBufferSize(long system, long filebuffersize, long filebuffersizetype);

  /**
   * Calls {@code FMOD_System_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_SetUserData(FMOD_SYSTEM *system, void *userdata)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_SetUserData(long system, long userdata);

  /**
   * Calls {@code FMOD_System_UnloadPlugin} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_UnloadPlugin(FMOD_SYSTEM *system, unsigned int handle)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @param handle its low 32 bits, as the {@code unsigned int} argument
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_UnloadPlugin(long system, long handle);

  /**
   * Calls {@code FMOD_System_UnlockDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_System_UnlockDSP(FMOD_SYSTEM *system)
   * }</pre>
   *
   * @param system handle of the {@code FMOD_SYSTEM}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_System_UnlockDSP(long system);

  /**
   * Calls {@code FMOD_File_GetDiskBusy} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_File_GetDiskBusy(int *busy)
   * }</pre>
   *
   * @param busy address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_File_GetDiskBusy(long busy);

  /**
   * Calls {@code FMOD_File_SetDiskBusy} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_File_SetDiskBusy(int busy)
   * }</pre>
   *
   * @param busy {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_File_SetDiskBusy(int busy);

  /**
   * Calls {@code FMOD_Memory_GetStats} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Memory_GetStats(int *currentalloced, int *maxalloced, FMOD_BOOL blocking)
   * }</pre>
   *
   * @param currentalloced address of native memory for the {@code int *} argument, passed through
   *     (0 passes NULL)
   * @param maxalloced address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param blocking address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the
   *     call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Memory_GetStats(long currentalloced, long maxalloced, long blocking);

  /**
   * Calls {@code FMOD_Memory_Initialize} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Memory_Initialize(void *poolmem, int poollen,
   *     FMOD_MEMORY_ALLOC_CALLBACK useralloc, FMOD_MEMORY_REALLOC_CALLBACK userrealloc,
   *     FMOD_MEMORY_FREE_CALLBACK userfree, FMOD_MEMORY_TYPE memtypeflags)
   * }</pre>
   *
   * @param poolmem address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @param poollen {@code int}
   * @param useralloc address of the {@code FMOD_MEMORY_ALLOC_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param userrealloc address of the {@code FMOD_MEMORY_REALLOC_CALLBACK} function pointer that
   *     FMOD receives; 0 ends the call
   * @param userfree address of the {@code FMOD_MEMORY_FREE_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @param memtypeflags address of the 32-bit {@code FMOD_MEMORY_TYPE} value that FMOD receives; 0
   *     ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Memory_Initialize(long poolmem, int poollen, long useralloc, long userrealloc, long userfree, long memtypeflags);

  // Sound and SoundGroup
  /**
   * Calls {@code FMOD_Sound_AddSyncPoint} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_AddSyncPoint(FMOD_SOUND *sound, unsigned int offset,
   *     FMOD_TIMEUNIT offsettype, const char *name, FMOD_SYNCPOINT **point)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param offset its low 32 bits, as the {@code unsigned int} argument
   * @param offsettype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0 ends
   *     the call
   * @param name text for the {@code const char *} argument; null passes NULL
   * @param point address of native memory for the {@code FMOD_SYNCPOINT **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   *     or a String the VM cannot hand out
   */
  public static final native int FMOD_Sound_AddSyncPoint(long sound, long offset, long offsettype, String name, long point);

  /**
   * Calls {@code FMOD_Sound_DeleteSyncPoint} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_DeleteSyncPoint(FMOD_SOUND *sound, FMOD_SYNCPOINT *point)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param point address of native memory for the {@code FMOD_SYNCPOINT *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_DeleteSyncPoint(long sound, long point);

  /**
   * Calls {@code FMOD_Sound_Get3DConeSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Get3DConeSettings(FMOD_SOUND *sound, float *insideconeangle,
   *     float *outsideconeangle, float *outsidevolume)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param insideconeangle address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param outsideconeangle address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param outsidevolume address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Get3DConeSettings(long sound, long insideconeangle, long outsideconeangle, long outsidevolume);

  /**
   * Calls {@code FMOD_Sound_Get3DCustomRolloff} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Get3DCustomRolloff(FMOD_SOUND *sound, FMOD_VECTOR **points,
   *     int *numpoints)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param points address of native memory for the {@code FMOD_VECTOR **} argument, passed through
   *     (0 passes NULL)
   * @param numpoints address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Get3DCustomRolloff(long sound, long points, long numpoints);

  /**
   * Calls {@code FMOD_Sound_Get3DMinMaxDistance} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Get3DMinMaxDistance(FMOD_SOUND *sound, float *min, float *max)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param min address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @param max address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Get3DMinMaxDistance(long sound, long min, long max);

  /**
   * Calls {@code FMOD_Sound_GetDefaults} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetDefaults(FMOD_SOUND *sound, float *frequency, int *priority)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param frequency address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param priority address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetDefaults(long sound, long frequency, long priority);

  /**
   * Calls {@code FMOD_Sound_GetFormat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetFormat(FMOD_SOUND *sound, FMOD_SOUND_TYPE *type,
   *     FMOD_SOUND_FORMAT *format, int *channels, int *bits)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param type address of native memory for the {@code FMOD_SOUND_TYPE *} argument, passed through
   *     (0 passes NULL)
   * @param format address of native memory for the {@code FMOD_SOUND_FORMAT *} argument, passed
   *     through (0 passes NULL)
   * @param channels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param bits address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetFormat(long sound, long type, long format, long channels, long bits);

  /**
   * A sound's length: {@code FMOD_Sound_GetLength}, returning the length itself and dropping FMOD's
   * result.
   *
   * @param sound the sound's handle
   * @param lengthtype the unit, an {@link FMOD_TIMEUNIT} (low 32 bits)
   * @return the length as FMOD's 32 unsigned bits (2^31 or more reads negative), 0 when FMOD failed
   *     before writing it
   */
  public static final native int FMOD_Sound_GetLength(long sound, long lengthtype);

  /**
   * Calls {@code FMOD_Sound_GetLoopCount} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetLoopCount(FMOD_SOUND *sound, int *loopcount)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param loopcount address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetLoopCount(long sound, long loopcount);

  /**
   * Calls {@code FMOD_Sound_GetLoopPoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetLoopPoints(FMOD_SOUND *sound, unsigned int *loopstart,
   *     FMOD_TIMEUNIT loopstarttype, unsigned int *loopend, FMOD_TIMEUNIT loopendtype)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param loopstart address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param loopstarttype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0
   *     ends the call
   * @param loopend address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param loopendtype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Sound_GetLoopPoints(long sound, long loopstart, long loopstarttype, long loopend, long loopendtype);

  /**
   * Calls {@code FMOD_Sound_GetMode} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetMode(FMOD_SOUND *sound, FMOD_MODE *mode)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param mode address of native memory for the {@code FMOD_MODE *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetMode(long sound, long mode);

  /**
   * Calls {@code FMOD_Sound_GetMusicChannelVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetMusicChannelVolume(FMOD_SOUND *sound, int channel, float *volume)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param channel {@code int}
   * @param volume address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetMusicChannelVolume(long sound, int channel, long volume);

  /**
   * Calls {@code FMOD_Sound_GetMusicNumChannels} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetMusicNumChannels(FMOD_SOUND *sound, int *numchannels)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param numchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetMusicNumChannels(long sound, long numchannels);

  /**
   * Calls {@code FMOD_Sound_GetMusicSpeed} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetMusicSpeed(FMOD_SOUND *sound, float *speed)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param speed address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetMusicSpeed(long sound, long speed);

  /**
   * Calls {@code FMOD_Sound_GetName} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetName(FMOD_SOUND *sound, char *name, int namelen)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param name stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     namelen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param namelen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetName(long sound, String name, int namelen);

  /**
   * Calls {@code FMOD_Sound_GetNumSubSounds} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetNumSubSounds(FMOD_SOUND *sound, int *numsubsounds)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param numsubsounds address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetNumSubSounds(long sound, long numsubsounds);

  /**
   * Calls {@code FMOD_Sound_GetNumSyncPoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetNumSyncPoints(FMOD_SOUND *sound, int *numsyncpoints)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param numsyncpoints address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetNumSyncPoints(long sound, long numsyncpoints);

  /**
   * Calls {@code FMOD_Sound_GetNumTags} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetNumTags(FMOD_SOUND *sound, int *numtags, int *numtagsupdated)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param numtags address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param numtagsupdated address of native memory for the {@code int *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetNumTags(long sound, long numtags, long numtagsupdated);

  /**
   * Calls {@code FMOD_Sound_GetOpenState} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetOpenState(FMOD_SOUND *sound, FMOD_OPENSTATE *openstate,
   *     unsigned int *percentbuffered, FMOD_BOOL *starving, FMOD_BOOL *diskbusy)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param openstate address of native memory for the {@code FMOD_OPENSTATE *} argument, passed
   *     through (0 passes NULL)
   * @param percentbuffered address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param starving address of native memory for the {@code FMOD_BOOL *} argument, passed through
   *     (0 passes NULL)
   * @param diskbusy address of native memory for the {@code FMOD_BOOL *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetOpenState(long sound, long openstate, long percentbuffered, long starving, long diskbusy);

  /**
   * Calls {@code FMOD_Sound_GetSoundGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetSoundGroup(FMOD_SOUND *sound, FMOD_SOUNDGROUP **soundgroup)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param soundgroup address of native memory for the {@code FMOD_SOUNDGROUP **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetSoundGroup(long sound, long soundgroup);

  /**
   * Calls {@code FMOD_Sound_GetSubSound} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetSubSound(FMOD_SOUND *sound, int index, FMOD_SOUND **subsound)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param index {@code int}
   * @param subsound address of native memory for the {@code FMOD_SOUND **} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetSubSound(long sound, int index, long subsound);

  /**
   * Calls {@code FMOD_Sound_GetSubSoundParent} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetSubSoundParent(FMOD_SOUND *sound, FMOD_SOUND **parentsound)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param parentsound address of native memory for the {@code FMOD_SOUND **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetSubSoundParent(long sound, long parentsound);

  /**
   * Calls {@code FMOD_Sound_GetSyncPoint} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetSyncPoint(FMOD_SOUND *sound, int index, FMOD_SYNCPOINT **point)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param index {@code int}
   * @param point address of native memory for the {@code FMOD_SYNCPOINT **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetSyncPoint(long sound, int index, long point);

  /**
   * Calls {@code FMOD_Sound_GetSyncPointInfo} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetSyncPointInfo(FMOD_SOUND *sound, FMOD_SYNCPOINT *point, char *name,
   *     int namelen, unsigned int *offset, FMOD_TIMEUNIT offsettype)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param point address of native memory for the {@code FMOD_SYNCPOINT *} argument, passed through
   *     (0 passes NULL)
   * @param name stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     namelen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param namelen the buffer's length as FMOD is told
   * @param offset address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param offsettype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Sound_GetSyncPointInfo(long sound, long point, String name, int namelen, long offset, long offsettype);

  /**
   * Calls {@code FMOD_Sound_GetSystemObject} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetSystemObject(FMOD_SOUND *sound, FMOD_SYSTEM **system)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param system address of native memory for the {@code FMOD_SYSTEM **} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetSystemObject(long sound, long system);

  /**
   * Calls {@code FMOD_Sound_GetTag} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetTag(FMOD_SOUND *sound, const char *name, int index, FMOD_TAG *tag)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param name text for the {@code const char *} argument; null passes NULL
   * @param index {@code int}
   * @param tag address of native memory for the {@code FMOD_TAG *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a String the VM
   *     cannot hand out
   */
  public static final native int FMOD_Sound_GetTag(long sound, String name, int index, long tag);

  /**
   * Calls {@code FMOD_Sound_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_GetUserData(FMOD_SOUND *sound, void **userdata)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_GetUserData(long sound, long userdata);

  /**
   * Locks part of a sound's sample data ({@code FMOD_Sound_Lock}) and copies it into Java: the
   * first part into {@code data1}, the second (when the range wraps round the sound's end) into
   * {@code data2}, their byte counts into the two holders and the lock's state (two addresses, two
   * lengths) into {@code lockState}, for {@link #FMOD_Sound_Unlock}. The copies go one way: bytes
   * written into the arrays later do not reach the sound.
   *
   * @param sound the sound's handle
   * @param offset bytes into the sound (low 32 bits)
   * @param length bytes to lock (low 32 bits)
   * @param data1 receives the first part, from index 0
   * @param data2 receives the second part, when there is one (may be null when none can be)
   * @param len1Holder holder of the first part's length
   * @param len2Holder holder of the second part's length
   * @param lockState at least four elements: the parts' addresses and lengths
   * @return a result code; 31 ({@link FMOD_RESULT#FMOD_ERR_INVALID_PARAM}) without locking for a
   *     null {@code data1} or holder or a state array of fewer than four elements, and with the
   *     lock given back when a second part has no array or a holder lacks {@code long value} (its
   *     NoSuchFieldError is then pending)
   * @throws ArrayIndexOutOfBoundsException when an array is shorter than its part: the lock stays,
   *     described in {@code lockState}, for the caller to unlock
   */
  public static final native int FMOD_Sound_Lock(long sound, long offset, long length, byte[] data1, byte[] data2, Object len1Holder, Object len2Holder, long[] lockState);

  /**
   * Calls {@code FMOD_Sound_ReadData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_ReadData(FMOD_SOUND *sound, void *buffer, unsigned int length,
   *     unsigned int *read)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param buffer address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @param length its low 32 bits, as the {@code unsigned int} argument
   * @param read address of native memory for the {@code unsigned int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_ReadData(long sound, long buffer, long length, long read);

  /**
   * Calls {@code FMOD_Sound_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Release(FMOD_SOUND *sound)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Release(long sound);

  /**
   * Calls {@code FMOD_Sound_SeekData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SeekData(FMOD_SOUND *sound, unsigned int pcm)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param pcm its low 32 bits, as the {@code unsigned int} argument
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SeekData(long sound, long pcm);

  /**
   * Calls {@code FMOD_Sound_Set3DConeSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Set3DConeSettings(FMOD_SOUND *sound, float insideconeangle,
   *     float outsideconeangle, float outsidevolume)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param insideconeangle {@code float}
   * @param outsideconeangle {@code float}
   * @param outsidevolume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Set3DConeSettings(long sound, float insideconeangle, float outsideconeangle, float outsidevolume);

  /**
   * Calls {@code FMOD_Sound_Set3DCustomRolloff} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Set3DCustomRolloff(FMOD_SOUND *sound, FMOD_VECTOR *points,
   *     int numpoints)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param points address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @param numpoints {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Set3DCustomRolloff(long sound, long points, int numpoints);

  /**
   * Calls {@code FMOD_Sound_Set3DMinMaxDistance} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_Set3DMinMaxDistance(FMOD_SOUND *sound, float min, float max)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param min {@code float}
   * @param max {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_Set3DMinMaxDistance(long sound, float min, float max);

  /**
   * Calls {@code FMOD_Sound_SetDefaults} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetDefaults(FMOD_SOUND *sound, float frequency, int priority)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param frequency {@code float}
   * @param priority {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SetDefaults(long sound, float frequency, int priority);

  /**
   * Calls {@code FMOD_Sound_SetLoopCount} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetLoopCount(FMOD_SOUND *sound, int loopcount)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param loopcount {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SetLoopCount(long sound, int loopcount);

  /**
   * Calls {@code FMOD_Sound_SetLoopPoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetLoopPoints(FMOD_SOUND *sound, unsigned int loopstart,
   *     FMOD_TIMEUNIT loopstarttype, unsigned int loopend, FMOD_TIMEUNIT loopendtype)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param loopstart its low 32 bits, as the {@code unsigned int} argument
   * @param loopstarttype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0
   *     ends the call
   * @param loopend its low 32 bits, as the {@code unsigned int} argument
   * @param loopendtype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Sound_SetLoopPoints(long sound, long loopstart, long loopstarttype, long loopend, long loopendtype);

  /**
   * Sets a sound's mode ({@code FMOD_Sound_SetMode}); a mode with {@code FMOD_LOOP_NORMAL} also
   * sets the loop count to -1 (for ever), whatever the first call answered.
   *
   * @param sound the sound's handle
   * @param mode {@link FMOD_MODE} bits (low 32 bits)
   * @return a result code: the mode call's
   */
  public static final native int FMOD_Sound_SetMode(long sound, long mode);

  /**
   * Calls {@code FMOD_Sound_SetMusicChannelVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetMusicChannelVolume(FMOD_SOUND *sound, int channel, float volume)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param channel {@code int}
   * @param volume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SetMusicChannelVolume(long sound, int channel, float volume);

  /**
   * Calls {@code FMOD_Sound_SetMusicSpeed} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetMusicSpeed(FMOD_SOUND *sound, float speed)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param speed {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SetMusicSpeed(long sound, float speed);

  /**
   * Calls {@code FMOD_Sound_SetSoundGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetSoundGroup(FMOD_SOUND *sound, FMOD_SOUNDGROUP *soundgroup)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param soundgroup address of native memory for the {@code FMOD_SOUNDGROUP *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SetSoundGroup(long sound, long soundgroup);

  /**
   * Calls {@code FMOD_Sound_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Sound_SetUserData(FMOD_SOUND *sound, void *userdata)
   * }</pre>
   *
   * @param sound handle of the {@code FMOD_SOUND}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Sound_SetUserData(long sound, long userdata);

  /**
   * Unlocks what {@link #FMOD_Sound_Lock} locked, from the lock state it wrote.
   *
   * @param sound the sound's handle
   * @param lockState the four elements {@code FMOD_Sound_Lock} wrote
   * @return a result code; 31 ({@link FMOD_RESULT#FMOD_ERR_INVALID_PARAM}) without calling FMOD for
   *     a missing state array or one of fewer than four elements
   */
  public static final native int FMOD_Sound_Unlock(long sound, long[] lockState);

  /**
   * Calls {@code FMOD_SoundGroup_GetMaxAudible} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetMaxAudible(FMOD_SOUNDGROUP *soundgroup, int *maxaudible)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param maxaudible address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetMaxAudible(long soundgroup, long maxaudible);

  /**
   * Calls {@code FMOD_SoundGroup_GetMaxAudibleBehavior} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetMaxAudibleBehavior(FMOD_SOUNDGROUP *soundgroup,
   *     FMOD_SOUNDGROUP_BEHAVIOR *behavior)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param behavior address of native memory for the {@code FMOD_SOUNDGROUP_BEHAVIOR *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetMaxAudibleBehavior(long soundgroup, long behavior);

  /**
   * Calls {@code FMOD_SoundGroup_GetMuteFadeSpeed} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetMuteFadeSpeed(FMOD_SOUNDGROUP *soundgroup, float *speed)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param speed address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetMuteFadeSpeed(long soundgroup, long speed);

  /**
   * Calls {@code FMOD_SoundGroup_GetName} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetName(FMOD_SOUNDGROUP *soundgroup, char *name, int namelen)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param name stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     namelen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param namelen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetName(long soundgroup, String name, int namelen);

  /**
   * Calls {@code FMOD_SoundGroup_GetNumPlaying} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetNumPlaying(FMOD_SOUNDGROUP *soundgroup, int *numplaying)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param numplaying address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetNumPlaying(long soundgroup, long numplaying);

  /**
   * Calls {@code FMOD_SoundGroup_GetNumSounds} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetNumSounds(FMOD_SOUNDGROUP *soundgroup, int *numsounds)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param numsounds address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetNumSounds(long soundgroup, long numsounds);

  /**
   * Calls {@code FMOD_SoundGroup_GetSound} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetSound(FMOD_SOUNDGROUP *soundgroup, int index,
   *     FMOD_SOUND **sound)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param index {@code int}
   * @param sound address of native memory for the {@code FMOD_SOUND **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetSound(long soundgroup, int index, long sound);

  /**
   * Calls {@code FMOD_SoundGroup_GetSystemObject} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetSystemObject(FMOD_SOUNDGROUP *soundgroup, FMOD_SYSTEM **system)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param system address of native memory for the {@code FMOD_SYSTEM **} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetSystemObject(long soundgroup, long system);

  /**
   * Calls {@code FMOD_SoundGroup_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetUserData(FMOD_SOUNDGROUP *soundgroup, void **userdata)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetUserData(long soundgroup, long userdata);

  /**
   * Calls {@code FMOD_SoundGroup_GetVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_GetVolume(FMOD_SOUNDGROUP *soundgroup, float *volume)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param volume address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_GetVolume(long soundgroup, long volume);

  /**
   * Calls {@code FMOD_SoundGroup_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_Release(FMOD_SOUNDGROUP *soundgroup)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_Release(long soundgroup);

  /**
   * Calls {@code FMOD_SoundGroup_SetMaxAudible} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_SetMaxAudible(FMOD_SOUNDGROUP *soundgroup, int maxaudible)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param maxaudible {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_SetMaxAudible(long soundgroup, int maxaudible);

  /**
   * Calls {@code FMOD_SoundGroup_SetMaxAudibleBehavior} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_SetMaxAudibleBehavior(FMOD_SOUNDGROUP *soundgroup,
   *     FMOD_SOUNDGROUP_BEHAVIOR behavior)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param behavior address of the 32-bit {@code FMOD_SOUNDGROUP_BEHAVIOR} value that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_SoundGroup_SetMaxAudibleBehavior(long soundgroup, long behavior);

  /**
   * Calls {@code FMOD_SoundGroup_SetMuteFadeSpeed} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_SetMuteFadeSpeed(FMOD_SOUNDGROUP *soundgroup, float speed)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param speed {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_SetMuteFadeSpeed(long soundgroup, float speed);

  /**
   * Calls {@code FMOD_SoundGroup_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_SetUserData(FMOD_SOUNDGROUP *soundgroup, void *userdata)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_SetUserData(long soundgroup, long userdata);

  /**
   * Calls {@code FMOD_SoundGroup_SetVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_SetVolume(FMOD_SOUNDGROUP *soundgroup, float volume)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @param volume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_SetVolume(long soundgroup, float volume);

  /**
   * Calls {@code FMOD_SoundGroup_Stop} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_SoundGroup_Stop(FMOD_SOUNDGROUP *soundgroup)
   * }</pre>
   *
   * @param soundgroup handle of the {@code FMOD_SOUNDGROUP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_SoundGroup_Stop(long soundgroup);

  // Channel and ChannelGroup
  /**
   * Calls {@code FMOD_ChannelGroup_AddDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_AddDSP(FMOD_CHANNELGROUP *channelgroup, int index, FMOD_DSP *dsp)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param index {@code int}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_AddDSP(long channelgroup, int index, long dsp);

  /**
   * Calls {@code FMOD_ChannelGroup_AddFadePoint} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_AddFadePoint(FMOD_CHANNELGROUP *channelgroup,
   *     unsigned long long dspclock, float volume)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dspclock the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param volume {@code float}
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a null clock
   */
  public static final native int FMOD_ChannelGroup_AddFadePoint(long channelgroup, java.math.BigInteger dspclock, float volume);

  /**
   * Calls {@code FMOD_ChannelGroup_AddGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_AddGroup(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_CHANNELGROUP *group, FMOD_BOOL propagatedspclock, FMOD_DSPCONNECTION **connection)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param group address of native memory for the {@code FMOD_CHANNELGROUP *} argument, passed
   *     through (0 passes NULL)
   * @param propagatedspclock address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0
   *     ends the call
   * @param connection address of native memory for the {@code FMOD_DSPCONNECTION **} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_ChannelGroup_AddGroup(long channelgroup, long group, long propagatedspclock, long connection);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DAttributes(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_VECTOR *pos, FMOD_VECTOR *vel)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param pos address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @param vel address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DAttributes(long channelgroup, long pos, long vel);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DConeOrientation} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DConeOrientation(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_VECTOR *orientation)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param orientation address of native memory for the {@code FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DConeOrientation(long channelgroup, long orientation);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DConeSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DConeSettings(FMOD_CHANNELGROUP *channelgroup,
   *     float *insideconeangle, float *outsideconeangle, float *outsidevolume)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param insideconeangle address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param outsideconeangle address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param outsidevolume address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DConeSettings(long channelgroup, long insideconeangle, long outsideconeangle, long outsidevolume);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DCustomRolloff} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DCustomRolloff(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_VECTOR **points, int *numpoints)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param points address of native memory for the {@code FMOD_VECTOR **} argument, passed through
   *     (0 passes NULL)
   * @param numpoints address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DCustomRolloff(long channelgroup, long points, long numpoints);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DDistanceFilter} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DDistanceFilter(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_BOOL *custom, float *customLevel, float *centerFreq)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param custom address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @param customLevel address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param centerFreq address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DDistanceFilter(long channelgroup, long custom, long customLevel, long centerFreq);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DDopplerLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DDopplerLevel(FMOD_CHANNELGROUP *channelgroup, float *level)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param level address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DDopplerLevel(long channelgroup, long level);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DLevel(FMOD_CHANNELGROUP *channelgroup, float *level)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param level address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DLevel(long channelgroup, long level);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DMinMaxDistance} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DMinMaxDistance(FMOD_CHANNELGROUP *channelgroup,
   *     float *mindistance, float *maxdistance)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param mindistance address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param maxdistance address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DMinMaxDistance(long channelgroup, long mindistance, long maxdistance);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DOcclusion} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DOcclusion(FMOD_CHANNELGROUP *channelgroup,
   *     float *directocclusion, float *reverbocclusion)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param directocclusion address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param reverbocclusion address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DOcclusion(long channelgroup, long directocclusion, long reverbocclusion);

  /**
   * Calls {@code FMOD_ChannelGroup_Get3DSpread} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Get3DSpread(FMOD_CHANNELGROUP *channelgroup, float *angle)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param angle address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Get3DSpread(long channelgroup, long angle);

  /**
   * Calls {@code FMOD_ChannelGroup_GetAudibility} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetAudibility(FMOD_CHANNELGROUP *channelgroup, float *audibility)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param audibility address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetAudibility(long channelgroup, long audibility);

  /**
   * Calls {@code FMOD_ChannelGroup_GetChannel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetChannel(FMOD_CHANNELGROUP *channelgroup, int index,
   *     FMOD_CHANNEL **channel)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param index {@code int}
   * @param channel address of native memory for the {@code FMOD_CHANNEL **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetChannel(long channelgroup, int index, long channel);

  /**
   * Calls {@code FMOD_ChannelGroup_GetDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetDSP(FMOD_CHANNELGROUP *channelgroup, int index,
   *     FMOD_DSP **dsp)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param index {@code int}
   * @param dsp address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetDSP(long channelgroup, int index, long dsp);

  /**
   * Calls {@code FMOD_ChannelGroup_GetDSPClock} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetDSPClock(FMOD_CHANNELGROUP *channelgroup,
   *     unsigned long long *dspclock, unsigned long long *parentclock)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dspclock address of native memory for the {@code unsigned long long *} argument, passed
   *     through (0 passes NULL)
   * @param parentclock address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetDSPClock(long channelgroup, long dspclock, long parentclock);

  /**
   * Calls {@code FMOD_ChannelGroup_GetDSPIndex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetDSPIndex(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp,
   *     int *index)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @param index address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetDSPIndex(long channelgroup, long dsp, long index);

  /**
   * Calls {@code FMOD_ChannelGroup_GetDelay} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetDelay(FMOD_CHANNELGROUP *channelgroup,
   *     unsigned long long *dspclock_start, unsigned long long *dspclock_end,
   *     FMOD_BOOL *stopchannels)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dspclock_start address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @param dspclock_end address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @param stopchannels address of native memory for the {@code FMOD_BOOL *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetDelay(long channelgroup, long dspclock_start, long dspclock_end, long stopchannels);

  /**
   * Calls {@code FMOD_ChannelGroup_GetFadePoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetFadePoints(FMOD_CHANNELGROUP *channelgroup,
   *     unsigned int *numpoints, unsigned long long *point_dspclock, float *point_volume)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param numpoints address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param point_dspclock address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @param point_volume address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetFadePoints(long channelgroup, long numpoints, long point_dspclock, long point_volume);

  /**
   * Calls {@code FMOD_ChannelGroup_GetGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetGroup(FMOD_CHANNELGROUP *channelgroup, int index,
   *     FMOD_CHANNELGROUP **group)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param index {@code int}
   * @param group address of native memory for the {@code FMOD_CHANNELGROUP **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetGroup(long channelgroup, int index, long group);

  /**
   * Calls {@code FMOD_ChannelGroup_GetLowPassGain} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetLowPassGain(FMOD_CHANNELGROUP *channelgroup, float *gain)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param gain address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetLowPassGain(long channelgroup, long gain);

  /**
   * Calls {@code FMOD_ChannelGroup_GetMixMatrix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetMixMatrix(FMOD_CHANNELGROUP *channelgroup, float *matrix,
   *     int *outchannels, int *inchannels, int inchannel_hop)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param matrix address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param outchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param inchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param inchannel_hop {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetMixMatrix(long channelgroup, long matrix, long outchannels, long inchannels, int inchannel_hop);

  /**
   * Calls {@code FMOD_ChannelGroup_GetMode} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetMode(FMOD_CHANNELGROUP *channelgroup, FMOD_MODE *mode)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param mode address of native memory for the {@code FMOD_MODE *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetMode(long channelgroup, long mode);

  /**
   * Calls {@code FMOD_ChannelGroup_GetMute} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetMute(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *mute)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param mute address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetMute(long channelgroup, long mute);

  /**
   * Calls {@code FMOD_ChannelGroup_GetName} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetName(FMOD_CHANNELGROUP *channelgroup, char *name, int namelen)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param name stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     namelen} bytes into storage of the library's own, and the text does not reach Java; null
   *     passes NULL
   * @param namelen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetName(long channelgroup, String name, int namelen);

  /**
   * Calls {@code FMOD_ChannelGroup_GetNumChannels} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetNumChannels(FMOD_CHANNELGROUP *channelgroup, int *numchannels)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param numchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetNumChannels(long channelgroup, long numchannels);

  /**
   * Calls {@code FMOD_ChannelGroup_GetNumDSPs} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetNumDSPs(FMOD_CHANNELGROUP *channelgroup, int *numdsps)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param numdsps address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetNumDSPs(long channelgroup, long numdsps);

  /**
   * Calls {@code FMOD_ChannelGroup_GetNumGroups} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetNumGroups(FMOD_CHANNELGROUP *channelgroup, int *numgroups)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param numgroups address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetNumGroups(long channelgroup, long numgroups);

  /**
   * Calls {@code FMOD_ChannelGroup_GetParentGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetParentGroup(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_CHANNELGROUP **group)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param group address of native memory for the {@code FMOD_CHANNELGROUP **} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetParentGroup(long channelgroup, long group);

  /**
   * Calls {@code FMOD_ChannelGroup_GetPaused} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetPaused(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *paused)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param paused address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetPaused(long channelgroup, long paused);

  /**
   * Calls {@code FMOD_ChannelGroup_GetPitch} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetPitch(FMOD_CHANNELGROUP *channelgroup, float *pitch)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param pitch address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetPitch(long channelgroup, long pitch);

  /**
   * Calls {@code FMOD_ChannelGroup_GetReverbProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetReverbProperties(FMOD_CHANNELGROUP *channelgroup,
   *     int instance, float *wet)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param instance {@code int}
   * @param wet address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetReverbProperties(long channelgroup, int instance, long wet);

  /**
   * Calls {@code FMOD_ChannelGroup_GetSystemObject} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetSystemObject(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_SYSTEM **system)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param system address of native memory for the {@code FMOD_SYSTEM **} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetSystemObject(long channelgroup, long system);

  /**
   * Calls {@code FMOD_ChannelGroup_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetUserData(FMOD_CHANNELGROUP *channelgroup, void **userdata)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetUserData(long channelgroup, long userdata);

  /**
   * Calls {@code FMOD_ChannelGroup_GetVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetVolume(FMOD_CHANNELGROUP *channelgroup, float *volume)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param volume address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetVolume(long channelgroup, long volume);

  /**
   * Calls {@code FMOD_ChannelGroup_GetVolumeRamp} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_GetVolumeRamp(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *ramp)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param ramp address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_GetVolumeRamp(long channelgroup, long ramp);

  /**
   * Calls {@code FMOD_ChannelGroup_IsPlaying} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_IsPlaying(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL *isplaying)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param isplaying address of native memory for the {@code FMOD_BOOL *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_IsPlaying(long channelgroup, long isplaying);

  /**
   * Calls {@code FMOD_ChannelGroup_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Release(FMOD_CHANNELGROUP *channelgroup)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Release(long channelgroup);

  /**
   * Calls {@code FMOD_ChannelGroup_RemoveDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_RemoveDSP(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_RemoveDSP(long channelgroup, long dsp);

  /**
   * Calls {@code FMOD_ChannelGroup_RemoveFadePoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_RemoveFadePoints(FMOD_CHANNELGROUP *channelgroup,
   *     unsigned long long dspclock_start, unsigned long long dspclock_end)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dspclock_start the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param dspclock_end the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a null clock
   */
  public static final native int FMOD_ChannelGroup_RemoveFadePoints(long channelgroup, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DAttributes(FMOD_CHANNELGROUP *channelgroup,
   *     const FMOD_VECTOR *pos, const FMOD_VECTOR *vel)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param pos address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @param vel address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DAttributes(long channelgroup, long pos, long vel);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DConeOrientation} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DConeOrientation(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_VECTOR *orientation)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param orientation address of native memory for the {@code FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DConeOrientation(long channelgroup, long orientation);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DConeSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DConeSettings(FMOD_CHANNELGROUP *channelgroup,
   *     float insideconeangle, float outsideconeangle, float outsidevolume)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param insideconeangle {@code float}
   * @param outsideconeangle {@code float}
   * @param outsidevolume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DConeSettings(long channelgroup, float insideconeangle, float outsideconeangle, float outsidevolume);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DCustomRolloff} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DCustomRolloff(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_VECTOR *points, int numpoints)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param points address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @param numpoints {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DCustomRolloff(long channelgroup, long points, int numpoints);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DDistanceFilter} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DDistanceFilter(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_BOOL custom, float customLevel, float centerFreq)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param custom address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @param customLevel {@code float}
   * @param centerFreq {@code float}
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_ChannelGroup_Set3DDistanceFilter(long channelgroup, long custom, float customLevel, float centerFreq);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DDopplerLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DDopplerLevel(FMOD_CHANNELGROUP *channelgroup, float level)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param level {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DDopplerLevel(long channelgroup, float level);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DLevel(FMOD_CHANNELGROUP *channelgroup, float level)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param level {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DLevel(long channelgroup, float level);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DMinMaxDistance} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DMinMaxDistance(FMOD_CHANNELGROUP *channelgroup,
   *     float mindistance, float maxdistance)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param mindistance {@code float}
   * @param maxdistance {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DMinMaxDistance(long channelgroup, float mindistance, float maxdistance);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DOcclusion} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DOcclusion(FMOD_CHANNELGROUP *channelgroup,
   *     float directocclusion, float reverbocclusion)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param directocclusion {@code float}
   * @param reverbocclusion {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DOcclusion(long channelgroup, float directocclusion, float reverbocclusion);

  /**
   * Calls {@code FMOD_ChannelGroup_Set3DSpread} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Set3DSpread(FMOD_CHANNELGROUP *channelgroup, float angle)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param angle {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Set3DSpread(long channelgroup, float angle);

  /**
   * Calls {@code FMOD_ChannelGroup_SetCallback} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetCallback(FMOD_CHANNELGROUP *channelgroup,
   *     FMOD_CHANNELCONTROL_CALLBACK callback)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param callback address of the {@code FMOD_CHANNELCONTROL_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_ChannelGroup_SetCallback(long channelgroup, long callback);

  /**
   * Calls {@code FMOD_ChannelGroup_SetDSPIndex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetDSPIndex(FMOD_CHANNELGROUP *channelgroup, FMOD_DSP *dsp,
   *     int index)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @param index {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetDSPIndex(long channelgroup, long dsp, int index);

  /**
   * Calls {@code FMOD_ChannelGroup_SetDelay} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetDelay(FMOD_CHANNELGROUP *channelgroup,
   *     unsigned long long dspclock_start, unsigned long long dspclock_end, FMOD_BOOL stopchannels)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param dspclock_start the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param dspclock_end the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param stopchannels address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a null clock or a
   *     value address of 0
   */
  public static final native int FMOD_ChannelGroup_SetDelay(long channelgroup, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end, long stopchannels);

  /**
   * Calls {@code FMOD_ChannelGroup_SetLowPassGain} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetLowPassGain(FMOD_CHANNELGROUP *channelgroup, float gain)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param gain {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetLowPassGain(long channelgroup, float gain);

  /**
   * Calls {@code FMOD_ChannelGroup_SetMixLevelsInput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetMixLevelsInput(FMOD_CHANNELGROUP *channelgroup, float *levels,
   *     int numlevels)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param levels address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param numlevels {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetMixLevelsInput(long channelgroup, long levels, int numlevels);

  /**
   * Calls {@code FMOD_ChannelGroup_SetMixLevelsOutput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetMixLevelsOutput(FMOD_CHANNELGROUP *channelgroup,
   *     float frontleft, float frontright, float center, float lfe, float surroundleft,
   *     float surroundright, float backleft, float backright)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param frontleft {@code float}
   * @param frontright {@code float}
   * @param center {@code float}
   * @param lfe {@code float}
   * @param surroundleft {@code float}
   * @param surroundright {@code float}
   * @param backleft {@code float}
   * @param backright {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetMixLevelsOutput(long channelgroup, float frontleft, float frontright, float center, float lfe, float surroundleft, float surroundright, float backleft, float backright);

  /**
   * Calls {@code FMOD_ChannelGroup_SetMixMatrix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetMixMatrix(FMOD_CHANNELGROUP *channelgroup, float *matrix,
   *     int outchannels, int inchannels, int inchannel_hop)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param matrix address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param outchannels {@code int}
   * @param inchannels {@code int}
   * @param inchannel_hop {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetMixMatrix(long channelgroup, long matrix, int outchannels, int inchannels, int inchannel_hop);

  /**
   * Calls {@code FMOD_ChannelGroup_SetMode} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetMode(FMOD_CHANNELGROUP *channelgroup, FMOD_MODE mode)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param mode address of the 32-bit {@code FMOD_MODE} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_ChannelGroup_SetMode(long channelgroup, long mode);

  /**
   * Calls {@code FMOD_ChannelGroup_SetMute} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetMute(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL mute)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param mute the {@code FMOD_BOOL} argument: 1 for true, 0 for false
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetMute(long channelgroup, boolean mute);

  /**
   * Calls {@code FMOD_ChannelGroup_SetPan} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetPan(FMOD_CHANNELGROUP *channelgroup, float pan)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param pan {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetPan(long channelgroup, float pan);

  /**
   * Calls {@code FMOD_ChannelGroup_SetPaused} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetPaused(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL paused)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param paused the {@code FMOD_BOOL} argument: 1 for true, 0 for false
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetPaused(long channelgroup, boolean paused);

  /**
   * Calls {@code FMOD_ChannelGroup_SetPitch} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetPitch(FMOD_CHANNELGROUP *channelgroup, float pitch)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param pitch {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetPitch(long channelgroup, float pitch);

  /**
   * Calls {@code FMOD_ChannelGroup_SetReverbProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetReverbProperties(FMOD_CHANNELGROUP *channelgroup,
   *     int instance, float wet)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param instance {@code int}
   * @param wet {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetReverbProperties(long channelgroup, int instance, float wet);

  /**
   * Calls {@code FMOD_ChannelGroup_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetUserData(FMOD_CHANNELGROUP *channelgroup, void *userdata)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetUserData(long channelgroup, long userdata);

  /**
   * Calls {@code FMOD_ChannelGroup_SetVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetVolume(FMOD_CHANNELGROUP *channelgroup, float volume)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param volume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_SetVolume(long channelgroup, float volume);

  /**
   * Calls {@code FMOD_ChannelGroup_SetVolumeRamp} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_SetVolumeRamp(FMOD_CHANNELGROUP *channelgroup, FMOD_BOOL ramp)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @param ramp address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_ChannelGroup_SetVolumeRamp(long channelgroup, long ramp);

  /**
   * Calls {@code FMOD_ChannelGroup_Stop} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_ChannelGroup_Stop(FMOD_CHANNELGROUP *channelgroup)
   * }</pre>
   *
   * @param channelgroup handle of the {@code FMOD_CHANNELGROUP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_ChannelGroup_Stop(long channelgroup);

  /**
   * Calls {@code FMOD_Channel_AddDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_AddDSP(FMOD_CHANNEL *channel, int index, FMOD_DSP *dsp)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param index {@code int}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_AddDSP(long channel, int index, long dsp);

  /**
   * Calls {@code FMOD_Channel_AddFadePoint} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_AddFadePoint(FMOD_CHANNEL *channel, unsigned long long dspclock,
   *     float volume)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dspclock the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param volume {@code float}
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a null clock
   */
  public static final native int FMOD_Channel_AddFadePoint(long channel, java.math.BigInteger dspclock, float volume);

  /**
   * Calls {@code FMOD_Channel_Get3DAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DAttributes(FMOD_CHANNEL *channel, FMOD_VECTOR *pos,
   *     FMOD_VECTOR *vel)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param pos address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @param vel address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DAttributes(long channel, long pos, long vel);

  /**
   * Calls {@code FMOD_Channel_Get3DConeOrientation} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DConeOrientation(FMOD_CHANNEL *channel, FMOD_VECTOR *orientation)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param orientation address of native memory for the {@code FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DConeOrientation(long channel, long orientation);

  /**
   * Calls {@code FMOD_Channel_Get3DConeSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DConeSettings(FMOD_CHANNEL *channel, float *insideconeangle,
   *     float *outsideconeangle, float *outsidevolume)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param insideconeangle address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param outsideconeangle address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param outsidevolume address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DConeSettings(long channel, long insideconeangle, long outsideconeangle, long outsidevolume);

  /**
   * Calls {@code FMOD_Channel_Get3DCustomRolloff} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DCustomRolloff(FMOD_CHANNEL *channel, FMOD_VECTOR **points,
   *     int *numpoints)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param points address of native memory for the {@code FMOD_VECTOR **} argument, passed through
   *     (0 passes NULL)
   * @param numpoints address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DCustomRolloff(long channel, long points, long numpoints);

  /**
   * Calls {@code FMOD_Channel_Get3DDistanceFilter} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DDistanceFilter(FMOD_CHANNEL *channel, FMOD_BOOL *custom,
   *     float *customLevel, float *centerFreq)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param custom address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @param customLevel address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param centerFreq address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DDistanceFilter(long channel, long custom, long customLevel, long centerFreq);

  /**
   * Calls {@code FMOD_Channel_Get3DDopplerLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DDopplerLevel(FMOD_CHANNEL *channel, float *level)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param level address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DDopplerLevel(long channel, long level);

  /**
   * Calls {@code FMOD_Channel_Get3DLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DLevel(FMOD_CHANNEL *channel, float *level)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param level address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DLevel(long channel, long level);

  /**
   * Calls {@code FMOD_Channel_Get3DMinMaxDistance} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DMinMaxDistance(FMOD_CHANNEL *channel, float *mindistance,
   *     float *maxdistance)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param mindistance address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param maxdistance address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DMinMaxDistance(long channel, long mindistance, long maxdistance);

  /**
   * Calls {@code FMOD_Channel_Get3DOcclusion} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DOcclusion(FMOD_CHANNEL *channel, float *directocclusion,
   *     float *reverbocclusion)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param directocclusion address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param reverbocclusion address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DOcclusion(long channel, long directocclusion, long reverbocclusion);

  /**
   * Calls {@code FMOD_Channel_Get3DSpread} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Get3DSpread(FMOD_CHANNEL *channel, float *angle)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param angle address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Get3DSpread(long channel, long angle);

  /**
   * A channel's audibility: {@code FMOD_Channel_GetAudibility}, returning the value itself and
   * dropping FMOD's result.
   *
   * @param channel the channel's handle
   * @return the audibility, 0 when FMOD failed before writing it
   */
  public static final native float FMOD_Channel_GetAudibility(long channel);

  /**
   * Calls {@code FMOD_Channel_GetChannelGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetChannelGroup(FMOD_CHANNEL *channel,
   *     FMOD_CHANNELGROUP **channelgroup)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param channelgroup address of native memory for the {@code FMOD_CHANNELGROUP **} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetChannelGroup(long channel, long channelgroup);

  /**
   * Calls {@code FMOD_Channel_GetCurrentSound} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetCurrentSound(FMOD_CHANNEL *channel, FMOD_SOUND **sound)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param sound address of native memory for the {@code FMOD_SOUND **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetCurrentSound(long channel, long sound);

  /**
   * Calls {@code FMOD_Channel_GetDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetDSP(FMOD_CHANNEL *channel, int index, FMOD_DSP **dsp)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param index {@code int}
   * @param dsp address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetDSP(long channel, int index, long dsp);

  /**
   * Calls {@code FMOD_Channel_GetDSPClock} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetDSPClock(FMOD_CHANNEL *channel, unsigned long long *dspclock,
   *     unsigned long long *parentclock)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dspclock address of native memory for the {@code unsigned long long *} argument, passed
   *     through (0 passes NULL)
   * @param parentclock address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetDSPClock(long channel, long dspclock, long parentclock);

  /**
   * Calls {@code FMOD_Channel_GetDSPIndex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetDSPIndex(FMOD_CHANNEL *channel, FMOD_DSP *dsp, int *index)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @param index address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetDSPIndex(long channel, long dsp, long index);

  /**
   * Calls {@code FMOD_Channel_GetDelay} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetDelay(FMOD_CHANNEL *channel, unsigned long long *dspclock_start,
   *     unsigned long long *dspclock_end, FMOD_BOOL *stopchannels)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dspclock_start address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @param dspclock_end address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @param stopchannels address of native memory for the {@code FMOD_BOOL *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetDelay(long channel, long dspclock_start, long dspclock_end, long stopchannels);

  /**
   * Calls {@code FMOD_Channel_GetFadePoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetFadePoints(FMOD_CHANNEL *channel, unsigned int *numpoints,
   *     unsigned long long *point_dspclock, float *point_volume)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param numpoints address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param point_dspclock address of native memory for the {@code unsigned long long *} argument,
   *     passed through (0 passes NULL)
   * @param point_volume address of native memory for the {@code float *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetFadePoints(long channel, long numpoints, long point_dspclock, long point_volume);

  /**
   * Calls {@code FMOD_Channel_GetFrequency} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetFrequency(FMOD_CHANNEL *channel, float *frequency)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param frequency address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetFrequency(long channel, long frequency);

  /**
   * Calls {@code FMOD_Channel_GetIndex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetIndex(FMOD_CHANNEL *channel, int *index)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param index address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetIndex(long channel, long index);

  /**
   * Calls {@code FMOD_Channel_GetLoopCount} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetLoopCount(FMOD_CHANNEL *channel, int *loopcount)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param loopcount address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetLoopCount(long channel, long loopcount);

  /**
   * Calls {@code FMOD_Channel_GetLoopPoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetLoopPoints(FMOD_CHANNEL *channel, unsigned int *loopstart,
   *     FMOD_TIMEUNIT loopstarttype, unsigned int *loopend, FMOD_TIMEUNIT loopendtype)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param loopstart address of native memory for the {@code unsigned int *} argument, passed
   *     through (0 passes NULL)
   * @param loopstarttype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0
   *     ends the call
   * @param loopend address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param loopendtype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Channel_GetLoopPoints(long channel, long loopstart, long loopstarttype, long loopend, long loopendtype);

  /**
   * Calls {@code FMOD_Channel_GetLowPassGain} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetLowPassGain(FMOD_CHANNEL *channel, float *gain)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param gain address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetLowPassGain(long channel, long gain);

  /**
   * Calls {@code FMOD_Channel_GetMixMatrix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetMixMatrix(FMOD_CHANNEL *channel, float *matrix, int *outchannels,
   *     int *inchannels, int inchannel_hop)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param matrix address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param outchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param inchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param inchannel_hop {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetMixMatrix(long channel, long matrix, long outchannels, long inchannels, int inchannel_hop);

  /**
   * Calls {@code FMOD_Channel_GetMode} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetMode(FMOD_CHANNEL *channel, FMOD_MODE *mode)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param mode address of native memory for the {@code FMOD_MODE *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetMode(long channel, long mode);

  /**
   * Calls {@code FMOD_Channel_GetMute} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetMute(FMOD_CHANNEL *channel, FMOD_BOOL *mute)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param mute address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetMute(long channel, long mute);

  /**
   * Calls {@code FMOD_Channel_GetNumDSPs} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetNumDSPs(FMOD_CHANNEL *channel, int *numdsps)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param numdsps address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetNumDSPs(long channel, long numdsps);

  /**
   * Calls {@code FMOD_Channel_GetPaused} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetPaused(FMOD_CHANNEL *channel, FMOD_BOOL *paused)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param paused address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetPaused(long channel, long paused);

  /**
   * Calls {@code FMOD_Channel_GetPitch} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetPitch(FMOD_CHANNEL *channel, float *pitch)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param pitch address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetPitch(long channel, long pitch);

  /**
   * A channel's playback position: {@code FMOD_Channel_GetPosition}, returning the position itself
   * and dropping FMOD's result.
   *
   * @param channel the channel's handle
   * @param postype the unit, an {@link FMOD_TIMEUNIT} (low 32 bits)
   * @return the position, zero-extended from 32 bits; 0 when FMOD failed before writing it
   */
  public static final native long FMOD_Channel_GetPosition(long channel, long postype);

  /**
   * Calls {@code FMOD_Channel_GetPriority} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetPriority(FMOD_CHANNEL *channel, int *priority)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param priority address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetPriority(long channel, long priority);

  /**
   * Calls {@code FMOD_Channel_GetReverbProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetReverbProperties(FMOD_CHANNEL *channel, int instance, float *wet)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param instance {@code int}
   * @param wet address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetReverbProperties(long channel, int instance, long wet);

  /**
   * Calls {@code FMOD_Channel_GetSystemObject} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetSystemObject(FMOD_CHANNEL *channel, FMOD_SYSTEM **system)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param system address of native memory for the {@code FMOD_SYSTEM **} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetSystemObject(long channel, long system);

  /**
   * Calls {@code FMOD_Channel_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetUserData(FMOD_CHANNEL *channel, void **userdata)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetUserData(long channel, long userdata);

  /**
   * Calls {@code FMOD_Channel_GetVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetVolume(FMOD_CHANNEL *channel, float *volume)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param volume address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetVolume(long channel, long volume);

  /**
   * Calls {@code FMOD_Channel_GetVolumeRamp} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_GetVolumeRamp(FMOD_CHANNEL *channel, FMOD_BOOL *ramp)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param ramp address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_GetVolumeRamp(long channel, long ramp);

  /**
   * Whether a channel plays: {@code FMOD_Channel_IsPlaying}, returning the state itself and
   * dropping FMOD's result.
   *
   * @param channel the channel's handle
   * @return the state, false when FMOD failed before writing it (a channel that has ended too)
   */
  public static final native boolean FMOD_Channel_IsPlaying(long channel);

  /**
   * Whether a channel is virtual (silent, its place kept): {@code FMOD_Channel_IsVirtual},
   * returning the state itself and dropping FMOD's result.
   *
   * @param channel the channel's handle
   * @return the state, false when FMOD failed before writing it
   */
  public static final native boolean FMOD_Channel_IsVirtual(long channel);

  /**
   * Calls {@code FMOD_Channel_RemoveDSP} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_RemoveDSP(FMOD_CHANNEL *channel, FMOD_DSP *dsp)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_RemoveDSP(long channel, long dsp);

  /**
   * Calls {@code FMOD_Channel_RemoveFadePoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_RemoveFadePoints(FMOD_CHANNEL *channel,
   *     unsigned long long dspclock_start, unsigned long long dspclock_end)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dspclock_start the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param dspclock_end the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a null clock
   */
  public static final native int FMOD_Channel_RemoveFadePoints(long channel, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end);

  /**
   * A channel's 3D position and velocity: the six floats become two {@code FMOD_VECTOR}s for {@code
   * FMOD_Channel_Set3DAttributes}.
   *
   * @param channel the channel's handle
   * @param posX position x
   * @param posY position y
   * @param posZ position z
   * @param velX velocity x, units per second
   * @param velY velocity y
   * @param velZ velocity z
   * @return a result code
   */
  public static final native int FMOD_Channel_Set3DAttributes(long channel, float posX, float posY, float posZ, float velX, float velY, float velZ);

  /**
   * Calls {@code FMOD_Channel_Set3DConeOrientation} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DConeOrientation(FMOD_CHANNEL *channel, FMOD_VECTOR *orientation)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param orientation address of native memory for the {@code FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DConeOrientation(long channel, long orientation);

  /**
   * Calls {@code FMOD_Channel_Set3DConeSettings} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DConeSettings(FMOD_CHANNEL *channel, float insideconeangle,
   *     float outsideconeangle, float outsidevolume)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param insideconeangle {@code float}
   * @param outsideconeangle {@code float}
   * @param outsidevolume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DConeSettings(long channel, float insideconeangle, float outsideconeangle, float outsidevolume);

  /**
   * Calls {@code FMOD_Channel_Set3DCustomRolloff} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DCustomRolloff(FMOD_CHANNEL *channel, FMOD_VECTOR *points,
   *     int numpoints)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param points address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @param numpoints {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DCustomRolloff(long channel, long points, int numpoints);

  /**
   * Calls {@code FMOD_Channel_Set3DDistanceFilter} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DDistanceFilter(FMOD_CHANNEL *channel, FMOD_BOOL custom,
   *     float customLevel, float centerFreq)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param custom address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @param customLevel {@code float}
   * @param centerFreq {@code float}
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Channel_Set3DDistanceFilter(long channel, long custom, float customLevel, float centerFreq);

  /**
   * Calls {@code FMOD_Channel_Set3DDopplerLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DDopplerLevel(FMOD_CHANNEL *channel, float level)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param level {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DDopplerLevel(long channel, float level);

  /**
   * Calls {@code FMOD_Channel_Set3DLevel} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DLevel(FMOD_CHANNEL *channel, float level)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param level {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DLevel(long channel, float level);

  /**
   * Calls {@code FMOD_Channel_Set3DMinMaxDistance} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DMinMaxDistance(FMOD_CHANNEL *channel, float mindistance,
   *     float maxdistance)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param mindistance {@code float}
   * @param maxdistance {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DMinMaxDistance(long channel, float mindistance, float maxdistance);

  /**
   * Calls {@code FMOD_Channel_Set3DOcclusion} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DOcclusion(FMOD_CHANNEL *channel, float directocclusion,
   *     float reverbocclusion)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param directocclusion {@code float}
   * @param reverbocclusion {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DOcclusion(long channel, float directocclusion, float reverbocclusion);

  /**
   * Calls {@code FMOD_Channel_Set3DSpread} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Set3DSpread(FMOD_CHANNEL *channel, float angle)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param angle {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Set3DSpread(long channel, float angle);

  /**
   * Calls {@code FMOD_Channel_SetCallback} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetCallback(FMOD_CHANNEL *channel,
   *     FMOD_CHANNELCONTROL_CALLBACK callback)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param callback address of the {@code FMOD_CHANNELCONTROL_CALLBACK} function pointer that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Channel_SetCallback(long channel, long callback);

  /**
   * Calls {@code FMOD_Channel_SetChannelGroup} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetChannelGroup(FMOD_CHANNEL *channel,
   *     FMOD_CHANNELGROUP *channelgroup)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param channelgroup address of native memory for the {@code FMOD_CHANNELGROUP *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetChannelGroup(long channel, long channelgroup);

  /**
   * Calls {@code FMOD_Channel_SetDSPIndex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetDSPIndex(FMOD_CHANNEL *channel, FMOD_DSP *dsp, int index)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dsp address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @param index {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetDSPIndex(long channel, long dsp, int index);

  /**
   * Calls {@code FMOD_Channel_SetDelay} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetDelay(FMOD_CHANNEL *channel, unsigned long long dspclock_start,
   *     unsigned long long dspclock_end, FMOD_BOOL stopchannels)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param dspclock_start the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param dspclock_end the {@code unsigned long long} DSP clock: the BigInteger's low 64 bits,
   *     unsigned; null ends the call
   * @param stopchannels address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a null clock or a
   *     value address of 0
   */
  public static final native int FMOD_Channel_SetDelay(long channel, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end, long stopchannels);

  /**
   * Calls {@code FMOD_Channel_SetFrequency} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetFrequency(FMOD_CHANNEL *channel, float frequency)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param frequency {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetFrequency(long channel, float frequency);

  /**
   * Calls {@code FMOD_Channel_SetLoopCount} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetLoopCount(FMOD_CHANNEL *channel, int loopcount)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param loopcount {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetLoopCount(long channel, int loopcount);

  /**
   * Calls {@code FMOD_Channel_SetLoopPoints} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetLoopPoints(FMOD_CHANNEL *channel, unsigned int loopstart,
   *     FMOD_TIMEUNIT loopstarttype, unsigned int loopend, FMOD_TIMEUNIT loopendtype)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param loopstart its low 32 bits, as the {@code unsigned int} argument
   * @param loopstarttype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0
   *     ends the call
   * @param loopend its low 32 bits, as the {@code unsigned int} argument
   * @param loopendtype address of the 32-bit {@code FMOD_TIMEUNIT} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Channel_SetLoopPoints(long channel, long loopstart, long loopstarttype, long loopend, long loopendtype);

  /**
   * Calls {@code FMOD_Channel_SetLowPassGain} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetLowPassGain(FMOD_CHANNEL *channel, float gain)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param gain {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetLowPassGain(long channel, float gain);

  /**
   * Calls {@code FMOD_Channel_SetMixLevelsInput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetMixLevelsInput(FMOD_CHANNEL *channel, float *levels, int numlevels)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param levels address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param numlevels {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetMixLevelsInput(long channel, long levels, int numlevels);

  /**
   * Calls {@code FMOD_Channel_SetMixLevelsOutput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetMixLevelsOutput(FMOD_CHANNEL *channel, float frontleft,
   *     float frontright, float center, float lfe, float surroundleft, float surroundright,
   *     float backleft, float backright)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param frontleft {@code float}
   * @param frontright {@code float}
   * @param center {@code float}
   * @param lfe {@code float}
   * @param surroundleft {@code float}
   * @param surroundright {@code float}
   * @param backleft {@code float}
   * @param backright {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetMixLevelsOutput(long channel, float frontleft, float frontright, float center, float lfe, float surroundleft, float surroundright, float backleft, float backright);

  /**
   * Calls {@code FMOD_Channel_SetMixMatrix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetMixMatrix(FMOD_CHANNEL *channel, float *matrix, int outchannels,
   *     int inchannels, int inchannel_hop)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param matrix address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param outchannels {@code int}
   * @param inchannels {@code int}
   * @param inchannel_hop {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetMixMatrix(long channel, long matrix, int outchannels, int inchannels, int inchannel_hop);

  /**
   * Sets a channel's mode ({@code FMOD_Channel_SetMode}), then its loop count to -1 (for ever),
   * whatever the first call answered.
   *
   * @param channel the channel's handle
   * @param mode {@link FMOD_MODE} bits (low 32 bits)
   * @return a result code: the mode call's
   */
  public static final native int FMOD_Channel_SetMode(long channel, long mode);

  /**
   * Calls {@code FMOD_Channel_SetMute} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetMute(FMOD_CHANNEL *channel, FMOD_BOOL mute)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param mute address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Channel_SetMute(long channel, long mute);

  /**
   * Calls {@code FMOD_Channel_SetPan} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetPan(FMOD_CHANNEL *channel, float pan)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param pan {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetPan(long channel, float pan);

  /**
   * Calls {@code FMOD_Channel_SetPaused} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetPaused(FMOD_CHANNEL *channel, FMOD_BOOL paused)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param paused its low 32 bits, as the {@code FMOD_BOOL} argument
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetPaused(long channel, long paused);

  /**
   * Calls {@code FMOD_Channel_SetPitch} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetPitch(FMOD_CHANNEL *channel, float pitch)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param pitch {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetPitch(long channel, float pitch);

  /**
   * Moves a channel's playback position, in milliseconds ({@code FMOD_Channel_SetPosition} with
   * {@code FMOD_TIMEUNIT_MS}).
   *
   * @param channel the channel's handle
   * @param position milliseconds (low 32 bits)
   * @return a result code
   */
  public static final native int FMOD_Channel_SetPosition(long channel, long position);

  /**
   * Calls {@code FMOD_Channel_SetPriority} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetPriority(FMOD_CHANNEL *channel, int priority)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param priority {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetPriority(long channel, int priority);

  /**
   * Calls {@code FMOD_Channel_SetReverbProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetReverbProperties(FMOD_CHANNEL *channel, int instance, float wet)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param instance {@code int}
   * @param wet {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetReverbProperties(long channel, int instance, float wet);

  /**
   * Calls {@code FMOD_Channel_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetUserData(FMOD_CHANNEL *channel, void *userdata)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetUserData(long channel, long userdata);

  /**
   * Calls {@code FMOD_Channel_SetVolume} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetVolume(FMOD_CHANNEL *channel, float volume)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param volume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_SetVolume(long channel, float volume);

  /**
   * Calls {@code FMOD_Channel_SetVolumeRamp} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_SetVolumeRamp(FMOD_CHANNEL *channel, FMOD_BOOL ramp)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @param ramp address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Channel_SetVolumeRamp(long channel, long ramp);

  /**
   * Calls {@code FMOD_Channel_Stop} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Channel_Stop(FMOD_CHANNEL *channel)
   * }</pre>
   *
   * @param channel handle of the {@code FMOD_CHANNEL}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Channel_Stop(long channel);

  // DSP and DSPConnection
  /**
   * Calls {@code FMOD_DSP_AddInput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_AddInput(FMOD_DSP *dsp, FMOD_DSP *input, FMOD_DSPCONNECTION **connection,
   *     FMOD_DSPCONNECTION_TYPE type)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param input address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @param connection address of native memory for the {@code FMOD_DSPCONNECTION **} argument,
   *     passed through (0 passes NULL)
   * @param type address of the 32-bit {@code FMOD_DSPCONNECTION_TYPE} value that FMOD receives; 0
   *     ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_AddInput(long dsp, long input, long connection, long type);

  /**
   * Calls {@code FMOD_DSP_DisconnectAll} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_DisconnectAll(FMOD_DSP *dsp, FMOD_BOOL inputs, FMOD_BOOL outputs)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param inputs address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @param outputs address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the
   *     call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_DisconnectAll(long dsp, long inputs, long outputs);

  /**
   * Calls {@code FMOD_DSP_DisconnectFrom} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_DisconnectFrom(FMOD_DSP *dsp, FMOD_DSP *target,
   *     FMOD_DSPCONNECTION *connection)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param target address of native memory for the {@code FMOD_DSP *} argument, passed through (0
   *     passes NULL)
   * @param connection address of native memory for the {@code FMOD_DSPCONNECTION *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_DisconnectFrom(long dsp, long target, long connection);

  /**
   * Calls {@code FMOD_DSP_GetActive} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetActive(FMOD_DSP *dsp, FMOD_BOOL *active)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param active address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetActive(long dsp, long active);

  /**
   * Calls {@code FMOD_DSP_GetBypass} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetBypass(FMOD_DSP *dsp, FMOD_BOOL *bypass)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param bypass address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetBypass(long dsp, long bypass);

  /**
   * Calls {@code FMOD_DSP_GetChannelFormat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK *channelmask,
   *     int *numchannels, FMOD_SPEAKERMODE *source_speakermode)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param channelmask address of native memory for the {@code FMOD_CHANNELMASK *} argument, passed
   *     through (0 passes NULL)
   * @param numchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param source_speakermode address of native memory for the {@code FMOD_SPEAKERMODE *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetChannelFormat(long dsp, long channelmask, long numchannels, long source_speakermode);

  /**
   * Calls {@code FMOD_DSP_GetDataParameterIndex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetDataParameterIndex(FMOD_DSP *dsp, int datatype, int *index)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param datatype {@code int}
   * @param index address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetDataParameterIndex(long dsp, int datatype, long index);

  /**
   * Calls {@code FMOD_DSP_GetIdle} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetIdle(FMOD_DSP *dsp, FMOD_BOOL *idle)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param idle address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetIdle(long dsp, long idle);

  /**
   * Calls {@code FMOD_DSP_GetInfo} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetInfo(FMOD_DSP *dsp, char *name, unsigned int *version, int *channels,
   *     int *configwidth, int *configheight)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param name stands for FMOD's 32-byte {@code char *} name buffer: the name does not reach Java;
   *     null passes NULL
   * @param version address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param channels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param configwidth address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param configheight address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetInfo(long dsp, String name, long version, long channels, long configwidth, long configheight);

  /**
   * Calls {@code FMOD_DSP_GetInput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetInput(FMOD_DSP *dsp, int index, FMOD_DSP **input,
   *     FMOD_DSPCONNECTION **inputconnection)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param input address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @param inputconnection address of native memory for the {@code FMOD_DSPCONNECTION **} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetInput(long dsp, int index, long input, long inputconnection);

  /**
   * Calls {@code FMOD_DSP_GetMeteringEnabled} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetMeteringEnabled(FMOD_DSP *dsp, FMOD_BOOL *inputEnabled,
   *     FMOD_BOOL *outputEnabled)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param inputEnabled address of native memory for the {@code FMOD_BOOL *} argument, passed
   *     through (0 passes NULL)
   * @param outputEnabled address of native memory for the {@code FMOD_BOOL *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetMeteringEnabled(long dsp, long inputEnabled, long outputEnabled);

  /**
   * Calls {@code FMOD_DSP_GetMeteringInfo} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetMeteringInfo(FMOD_DSP *dsp, FMOD_DSP_METERING_INFO *inputInfo,
   *     FMOD_DSP_METERING_INFO *outputInfo)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param inputInfo address of native memory for the {@code FMOD_DSP_METERING_INFO *} argument,
   *     passed through (0 passes NULL)
   * @param outputInfo address of native memory for the {@code FMOD_DSP_METERING_INFO *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetMeteringInfo(long dsp, long inputInfo, long outputInfo);

  /**
   * Calls {@code FMOD_DSP_GetNumInputs} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetNumInputs(FMOD_DSP *dsp, int *numinputs)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param numinputs address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetNumInputs(long dsp, long numinputs);

  /**
   * Calls {@code FMOD_DSP_GetNumOutputs} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetNumOutputs(FMOD_DSP *dsp, int *numoutputs)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param numoutputs address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetNumOutputs(long dsp, long numoutputs);

  /**
   * Calls {@code FMOD_DSP_GetNumParameters} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetNumParameters(FMOD_DSP *dsp, int *numparams)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param numparams address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetNumParameters(long dsp, long numparams);

  /**
   * Calls {@code FMOD_DSP_GetOutput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetOutput(FMOD_DSP *dsp, int index, FMOD_DSP **output,
   *     FMOD_DSPCONNECTION **outputconnection)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param output address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @param outputconnection address of native memory for the {@code FMOD_DSPCONNECTION **}
   *     argument, passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetOutput(long dsp, int index, long output, long outputconnection);

  /**
   * Calls {@code FMOD_DSP_GetOutputChannelFormat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetOutputChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK inmask,
   *     int inchannels, FMOD_SPEAKERMODE inspeakermode, FMOD_CHANNELMASK *outmask,
   *     int *outchannels, FMOD_SPEAKERMODE *outspeakermode)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param inmask address of the 32-bit {@code FMOD_CHANNELMASK} value that FMOD receives; 0 ends
   *     the call
   * @param inchannels {@code int}
   * @param inspeakermode address of the 32-bit {@code FMOD_SPEAKERMODE} value that FMOD receives; 0
   *     ends the call
   * @param outmask address of native memory for the {@code FMOD_CHANNELMASK *} argument, passed
   *     through (0 passes NULL)
   * @param outchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param outspeakermode address of native memory for the {@code FMOD_SPEAKERMODE *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_GetOutputChannelFormat(long dsp, long inmask, int inchannels, long inspeakermode, long outmask, long outchannels, long outspeakermode);

  /**
   * Calls {@code FMOD_DSP_GetParameterBool} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetParameterBool(FMOD_DSP *dsp, int index, FMOD_BOOL *value,
   *     char *valuestr, int valuestrlen)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param value address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @param valuestr stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     valuestrlen} bytes into storage of the library's own, and the text does not reach Java;
   *     null passes NULL
   * @param valuestrlen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetParameterBool(long dsp, int index, long value, String valuestr, int valuestrlen);

  /**
   * Calls {@code FMOD_DSP_GetParameterData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetParameterData(FMOD_DSP *dsp, int index, void **data,
   *     unsigned int *length, char *valuestr, int valuestrlen)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param data address of native memory for the {@code void **} argument, passed through (0 passes
   *     NULL)
   * @param length address of native memory for the {@code unsigned int *} argument, passed through
   *     (0 passes NULL)
   * @param valuestr stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     valuestrlen} bytes into storage of the library's own, and the text does not reach Java;
   *     null passes NULL
   * @param valuestrlen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetParameterData(long dsp, int index, long data, long length, String valuestr, int valuestrlen);

  /**
   * Calls {@code FMOD_DSP_GetParameterFloat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetParameterFloat(FMOD_DSP *dsp, int index, float *value, char *valuestr,
   *     int valuestrlen)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param value address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param valuestr stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     valuestrlen} bytes into storage of the library's own, and the text does not reach Java;
   *     null passes NULL
   * @param valuestrlen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetParameterFloat(long dsp, int index, long value, String valuestr, int valuestrlen);

  /**
   * Calls {@code FMOD_DSP_GetParameterInfo} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetParameterInfo(FMOD_DSP *dsp, int index, FMOD_DSP_PARAMETER_DESC **desc)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param desc address of native memory for the {@code FMOD_DSP_PARAMETER_DESC **} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetParameterInfo(long dsp, int index, long desc);

  /**
   * Calls {@code FMOD_DSP_GetParameterInt} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetParameterInt(FMOD_DSP *dsp, int index, int *value, char *valuestr,
   *     int valuestrlen)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param value address of native memory for the {@code int *} argument, passed through (0 passes
   *     NULL)
   * @param valuestr stands for the {@code char *} buffer that FMOD fills: FMOD writes up to {@code
   *     valuestrlen} bytes into storage of the library's own, and the text does not reach Java;
   *     null passes NULL
   * @param valuestrlen the buffer's length as FMOD is told
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetParameterInt(long dsp, int index, long value, String valuestr, int valuestrlen);

  /**
   * Calls {@code FMOD_DSP_GetSystemObject} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetSystemObject(FMOD_DSP *dsp, FMOD_SYSTEM **system)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param system address of native memory for the {@code FMOD_SYSTEM **} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetSystemObject(long dsp, long system);

  /**
   * Calls {@code FMOD_DSP_GetType} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetType(FMOD_DSP *dsp, FMOD_DSP_TYPE *type)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param type address of native memory for the {@code FMOD_DSP_TYPE *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetType(long dsp, long type);

  /**
   * Calls {@code FMOD_DSP_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetUserData(FMOD_DSP *dsp, void **userdata)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetUserData(long dsp, long userdata);

  /**
   * Calls {@code FMOD_DSP_GetWetDryMix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_GetWetDryMix(FMOD_DSP *dsp, float *prewet, float *postwet, float *dry)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param prewet address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param postwet address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param dry address of native memory for the {@code float *} argument, passed through (0 passes
   *     NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_GetWetDryMix(long dsp, long prewet, long postwet, long dry);

  /**
   * Calls {@code FMOD_DSP_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_Release(FMOD_DSP *dsp)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_Release(long dsp);

  /**
   * Calls {@code FMOD_DSP_Reset} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_Reset(FMOD_DSP *dsp)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_Reset(long dsp);

  /**
   * Calls {@code FMOD_DSP_SetActive} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetActive(FMOD_DSP *dsp, FMOD_BOOL active)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param active address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_SetActive(long dsp, long active);

  /**
   * Calls {@code FMOD_DSP_SetBypass} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetBypass(FMOD_DSP *dsp, FMOD_BOOL bypass)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param bypass address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_SetBypass(long dsp, long bypass);

  /**
   * Calls {@code FMOD_DSP_SetChannelFormat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetChannelFormat(FMOD_DSP *dsp, FMOD_CHANNELMASK channelmask,
   *     int numchannels, FMOD_SPEAKERMODE source_speakermode)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param channelmask address of the 32-bit {@code FMOD_CHANNELMASK} value that FMOD receives; 0
   *     ends the call
   * @param numchannels {@code int}
   * @param source_speakermode address of the 32-bit {@code FMOD_SPEAKERMODE} value that FMOD
   *     receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_SetChannelFormat(long dsp, long channelmask, int numchannels, long source_speakermode);

  /**
   * Calls {@code FMOD_DSP_SetMeteringEnabled} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetMeteringEnabled(FMOD_DSP *dsp, FMOD_BOOL inputEnabled,
   *     FMOD_BOOL outputEnabled)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param inputEnabled address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends
   *     the call
   * @param outputEnabled address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends
   *     the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_SetMeteringEnabled(long dsp, long inputEnabled, long outputEnabled);

  /**
   * Calls {@code FMOD_DSP_SetParameterBool} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetParameterBool(FMOD_DSP *dsp, int index, FMOD_BOOL value)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param value address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_SetParameterBool(long dsp, int index, long value);

  /**
   * Calls {@code FMOD_DSP_SetParameterData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetParameterData(FMOD_DSP *dsp, int index, void *data,
   *     unsigned int length)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param data address of native memory for the {@code void *} argument, passed through (0 passes
   *     NULL)
   * @param length its low 32 bits, as the {@code unsigned int} argument
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_SetParameterData(long dsp, int index, long data, long length);

  /**
   * Calls {@code FMOD_DSP_SetParameterFloat} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetParameterFloat(FMOD_DSP *dsp, int index, float value)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param value {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_SetParameterFloat(long dsp, int index, float value);

  /**
   * Calls {@code FMOD_DSP_SetParameterInt} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetParameterInt(FMOD_DSP *dsp, int index, int value)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param index {@code int}
   * @param value {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_SetParameterInt(long dsp, int index, int value);

  /**
   * Calls {@code FMOD_DSP_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetUserData(FMOD_DSP *dsp, void *userdata)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_SetUserData(long dsp, long userdata);

  /**
   * Calls {@code FMOD_DSP_SetWetDryMix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_SetWetDryMix(FMOD_DSP *dsp, float prewet, float postwet, float dry)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param prewet {@code float}
   * @param postwet {@code float}
   * @param dry {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSP_SetWetDryMix(long dsp, float prewet, float postwet, float dry);

  /**
   * Calls {@code FMOD_DSP_ShowConfigDialog} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSP_ShowConfigDialog(FMOD_DSP *dsp, void *hwnd, FMOD_BOOL show)
   * }</pre>
   *
   * @param dsp handle of the {@code FMOD_DSP}
   * @param hwnd address of native memory for the {@code void *} argument, passed through (0 passes
   *     NULL)
   * @param show address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_DSP_ShowConfigDialog(long dsp, long hwnd, long show);

  /**
   * Calls {@code FMOD_DSPConnection_GetInput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_GetInput(FMOD_DSPCONNECTION *dspconnection, FMOD_DSP **input)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param input address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_GetInput(long dspconnection, long input);

  /**
   * Calls {@code FMOD_DSPConnection_GetMix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_GetMix(FMOD_DSPCONNECTION *dspconnection, float *volume)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param volume address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_GetMix(long dspconnection, long volume);

  /**
   * Calls {@code FMOD_DSPConnection_GetMixMatrix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_GetMixMatrix(FMOD_DSPCONNECTION *dspconnection, float *matrix,
   *     int *outchannels, int *inchannels, int inchannel_hop)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param matrix address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param outchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param inchannels address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param inchannel_hop {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_GetMixMatrix(long dspconnection, long matrix, long outchannels, long inchannels, int inchannel_hop);

  /**
   * Calls {@code FMOD_DSPConnection_GetOutput} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_GetOutput(FMOD_DSPCONNECTION *dspconnection, FMOD_DSP **output)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param output address of native memory for the {@code FMOD_DSP **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_GetOutput(long dspconnection, long output);

  /**
   * Calls {@code FMOD_DSPConnection_GetType} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_GetType(FMOD_DSPCONNECTION *dspconnection,
   *     FMOD_DSPCONNECTION_TYPE *type)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param type address of native memory for the {@code FMOD_DSPCONNECTION_TYPE *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_GetType(long dspconnection, long type);

  /**
   * Calls {@code FMOD_DSPConnection_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_GetUserData(FMOD_DSPCONNECTION *dspconnection, void **userdata)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_GetUserData(long dspconnection, long userdata);

  /**
   * Calls {@code FMOD_DSPConnection_SetMix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_SetMix(FMOD_DSPCONNECTION *dspconnection, float volume)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param volume {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_SetMix(long dspconnection, float volume);

  /**
   * Calls {@code FMOD_DSPConnection_SetMixMatrix} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_SetMixMatrix(FMOD_DSPCONNECTION *dspconnection, float *matrix,
   *     int outchannels, int inchannels, int inchannel_hop)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param matrix address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param outchannels {@code int}
   * @param inchannels {@code int}
   * @param inchannel_hop {@code int}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_SetMixMatrix(long dspconnection, long matrix, int outchannels, int inchannels, int inchannel_hop);

  /**
   * Calls {@code FMOD_DSPConnection_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_DSPConnection_SetUserData(FMOD_DSPCONNECTION *dspconnection, void *userdata)
   * }</pre>
   *
   * @param dspconnection handle of the {@code FMOD_DSPCONNECTION}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_DSPConnection_SetUserData(long dspconnection, long userdata);

  // Geometry and Reverb3D
  /**
   * Calls {@code FMOD_Geometry_AddPolygon} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_AddPolygon(FMOD_GEOMETRY *geometry, float directocclusion,
   *     float reverbocclusion, FMOD_BOOL doublesided, int numvertices, const FMOD_VECTOR *vertices,
   *     int *polygonindex)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param directocclusion {@code float}
   * @param reverbocclusion {@code float}
   * @param doublesided address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the
   *     call
   * @param numvertices {@code int}
   * @param vertices address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @param polygonindex address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Geometry_AddPolygon(long geometry, float directocclusion, float reverbocclusion, long doublesided, int numvertices, long vertices, long polygonindex);

  /**
   * Calls {@code FMOD_Geometry_GetActive} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetActive(FMOD_GEOMETRY *geometry, FMOD_BOOL *active)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param active address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetActive(long geometry, long active);

  /**
   * Calls {@code FMOD_Geometry_GetMaxPolygons} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetMaxPolygons(FMOD_GEOMETRY *geometry, int *maxpolygons,
   *     int *maxvertices)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param maxpolygons address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @param maxvertices address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetMaxPolygons(long geometry, long maxpolygons, long maxvertices);

  /**
   * Calls {@code FMOD_Geometry_GetNumPolygons} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetNumPolygons(FMOD_GEOMETRY *geometry, int *numpolygons)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param numpolygons address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetNumPolygons(long geometry, long numpolygons);

  /**
   * Calls {@code FMOD_Geometry_GetPolygonAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetPolygonAttributes(FMOD_GEOMETRY *geometry, int index,
   *     float *directocclusion, float *reverbocclusion, FMOD_BOOL *doublesided)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param index {@code int}
   * @param directocclusion address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param reverbocclusion address of native memory for the {@code float *} argument, passed
   *     through (0 passes NULL)
   * @param doublesided address of native memory for the {@code FMOD_BOOL *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetPolygonAttributes(long geometry, int index, long directocclusion, long reverbocclusion, long doublesided);

  /**
   * Calls {@code FMOD_Geometry_GetPolygonNumVertices} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetPolygonNumVertices(FMOD_GEOMETRY *geometry, int index,
   *     int *numvertices)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param index {@code int}
   * @param numvertices address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetPolygonNumVertices(long geometry, int index, long numvertices);

  /**
   * Calls {@code FMOD_Geometry_GetPolygonVertex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetPolygonVertex(FMOD_GEOMETRY *geometry, int index, int vertexindex,
   *     FMOD_VECTOR *vertex)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param index {@code int}
   * @param vertexindex {@code int}
   * @param vertex address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetPolygonVertex(long geometry, int index, int vertexindex, long vertex);

  /**
   * Calls {@code FMOD_Geometry_GetPosition} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetPosition(FMOD_GEOMETRY *geometry, FMOD_VECTOR *position)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param position address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetPosition(long geometry, long position);

  /**
   * Calls {@code FMOD_Geometry_GetRotation} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetRotation(FMOD_GEOMETRY *geometry, FMOD_VECTOR *forward,
   *     FMOD_VECTOR *up)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param forward address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @param up address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetRotation(long geometry, long forward, long up);

  /**
   * Calls {@code FMOD_Geometry_GetScale} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetScale(FMOD_GEOMETRY *geometry, FMOD_VECTOR *scale)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param scale address of native memory for the {@code FMOD_VECTOR *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetScale(long geometry, long scale);

  /**
   * Calls {@code FMOD_Geometry_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_GetUserData(FMOD_GEOMETRY *geometry, void **userdata)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_GetUserData(long geometry, long userdata);

  /**
   * Calls {@code FMOD_Geometry_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_Release(FMOD_GEOMETRY *geometry)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_Release(long geometry);

  /**
   * Calls {@code FMOD_Geometry_Save} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_Save(FMOD_GEOMETRY *geometry, void *data, int *datasize)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param data address of native memory for the {@code void *} argument, passed through (0 passes
   *     NULL)
   * @param datasize address of native memory for the {@code int *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_Save(long geometry, long data, long datasize);

  /**
   * Calls {@code FMOD_Geometry_SetActive} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetActive(FMOD_GEOMETRY *geometry, FMOD_BOOL active)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param active address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Geometry_SetActive(long geometry, long active);

  /**
   * Calls {@code FMOD_Geometry_SetPolygonAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetPolygonAttributes(FMOD_GEOMETRY *geometry, int index,
   *     float directocclusion, float reverbocclusion, FMOD_BOOL doublesided)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param index {@code int}
   * @param directocclusion {@code float}
   * @param reverbocclusion {@code float}
   * @param doublesided address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the
   *     call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Geometry_SetPolygonAttributes(long geometry, int index, float directocclusion, float reverbocclusion, long doublesided);

  /**
   * Calls {@code FMOD_Geometry_SetPolygonVertex} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetPolygonVertex(FMOD_GEOMETRY *geometry, int index, int vertexindex,
   *     const FMOD_VECTOR *vertex)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param index {@code int}
   * @param vertexindex {@code int}
   * @param vertex address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_SetPolygonVertex(long geometry, int index, int vertexindex, long vertex);

  /**
   * Calls {@code FMOD_Geometry_SetPosition} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetPosition(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *position)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param position address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_SetPosition(long geometry, long position);

  /**
   * Calls {@code FMOD_Geometry_SetRotation} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetRotation(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *forward,
   *     const FMOD_VECTOR *up)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param forward address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @param up address of native memory for the {@code const FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_SetRotation(long geometry, long forward, long up);

  /**
   * Calls {@code FMOD_Geometry_SetScale} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetScale(FMOD_GEOMETRY *geometry, const FMOD_VECTOR *scale)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param scale address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_SetScale(long geometry, long scale);

  /**
   * Calls {@code FMOD_Geometry_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Geometry_SetUserData(FMOD_GEOMETRY *geometry, void *userdata)
   * }</pre>
   *
   * @param geometry handle of the {@code FMOD_GEOMETRY}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Geometry_SetUserData(long geometry, long userdata);

  /**
   * Calls {@code FMOD_Reverb3D_Get3DAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_Get3DAttributes(FMOD_REVERB3D *reverb3d, FMOD_VECTOR *position,
   *     float *mindistance, float *maxdistance)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param position address of native memory for the {@code FMOD_VECTOR *} argument, passed through
   *     (0 passes NULL)
   * @param mindistance address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @param maxdistance address of native memory for the {@code float *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_Get3DAttributes(long reverb3d, long position, long mindistance, long maxdistance);

  /**
   * Calls {@code FMOD_Reverb3D_GetActive} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_GetActive(FMOD_REVERB3D *reverb3d, FMOD_BOOL *active)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param active address of native memory for the {@code FMOD_BOOL *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_GetActive(long reverb3d, long active);

  /**
   * Calls {@code FMOD_Reverb3D_GetProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_GetProperties(FMOD_REVERB3D *reverb3d,
   *     FMOD_REVERB_PROPERTIES *properties)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param properties address of native memory for the {@code FMOD_REVERB_PROPERTIES *} argument,
   *     passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_GetProperties(long reverb3d, long properties);

  /**
   * Calls {@code FMOD_Reverb3D_GetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_GetUserData(FMOD_REVERB3D *reverb3d, void **userdata)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param userdata address of native memory for the {@code void **} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_GetUserData(long reverb3d, long userdata);

  /**
   * Calls {@code FMOD_Reverb3D_Release} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_Release(FMOD_REVERB3D *reverb3d)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_Release(long reverb3d);

  /**
   * Calls {@code FMOD_Reverb3D_Set3DAttributes} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_Set3DAttributes(FMOD_REVERB3D *reverb3d, const FMOD_VECTOR *position,
   *     float mindistance, float maxdistance)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param position address of native memory for the {@code const FMOD_VECTOR *} argument, passed
   *     through (0 passes NULL)
   * @param mindistance {@code float}
   * @param maxdistance {@code float}
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_Set3DAttributes(long reverb3d, long position, float mindistance, float maxdistance);

  /**
   * Calls {@code FMOD_Reverb3D_SetActive} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_SetActive(FMOD_REVERB3D *reverb3d, FMOD_BOOL active)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param active address of the 32-bit {@code FMOD_BOOL} value that FMOD receives; 0 ends the call
   * @return FMOD's result code, never an exception; 0 without calling FMOD for a value address of 0
   */
  public static final native int FMOD_Reverb3D_SetActive(long reverb3d, long active);

  /**
   * Calls {@code FMOD_Reverb3D_SetProperties} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_SetProperties(FMOD_REVERB3D *reverb3d,
   *     const FMOD_REVERB_PROPERTIES *properties)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param properties address of native memory for the {@code const FMOD_REVERB_PROPERTIES *}
   *     argument, passed through (0 passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_SetProperties(long reverb3d, long properties);

  /**
   * Calls {@code FMOD_Reverb3D_SetUserData} once, its arguments converted as below.
   *
   * <pre>{@code
   * FMOD_RESULT FMOD_Reverb3D_SetUserData(FMOD_REVERB3D *reverb3d, void *userdata)
   * }</pre>
   *
   * @param reverb3d handle of the {@code FMOD_REVERB3D}
   * @param userdata address of native memory for the {@code void *} argument, passed through (0
   *     passes NULL)
   * @return FMOD's result code, never an exception
   */
  public static final native int FMOD_Reverb3D_SetUserData(long reverb3d, long userdata);
}
