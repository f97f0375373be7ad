package fmod;

/**
 * FMOD's result codes ({@code FMOD_RESULT}, FMOD 2.01.07): what the natives named after a Core
 * function return, what the Studio natives return negated, and what {@link #FMOD_ErrorString}
 * describes. 0 is {@link #FMOD_OK}.
 */
public final class FMOD_RESULT {
  private FMOD_RESULT() {}

  // The codes in FMOD's order; FMOD_ErrorString gives each one's meaning.
  public static final int FMOD_OK = 0;
  public static final int FMOD_ERR_BADCOMMAND = 1;
  public static final int FMOD_ERR_CHANNEL_ALLOC = 2;
  public static final int FMOD_ERR_CHANNEL_STOLEN = 3;
  public static final int FMOD_ERR_DMA = 4;
  public static final int FMOD_ERR_DSP_CONNECTION = 5;
  public static final int FMOD_ERR_DSP_DONTPROCESS = 6;
  public static final int FMOD_ERR_DSP_FORMAT = 7;
  public static final int FMOD_ERR_DSP_INUSE = 8;
  public static final int FMOD_ERR_DSP_NOTFOUND = 9;
  public static final int FMOD_ERR_DSP_RESERVED = 10;
  public static final int FMOD_ERR_DSP_SILENCE = 11;
  public static final int FMOD_ERR_DSP_TYPE = 12;
  public static final int FMOD_ERR_FILE_BAD = 13;
  public static final int FMOD_ERR_FILE_COULDNOTSEEK = 14;
  public static final int FMOD_ERR_FILE_DISKEJECTED = 15;
  public static final int FMOD_ERR_FILE_EOF = 16;
  public static final int FMOD_ERR_FILE_ENDOFDATA = 17;
  public static final int FMOD_ERR_FILE_NOTFOUND = 18;
  public static final int FMOD_ERR_FORMAT = 19;
  public static final int FMOD_ERR_HEADER_MISMATCH = 20;
  public static final int FMOD_ERR_HTTP = 21;
  public static final int FMOD_ERR_HTTP_ACCESS = 22;
  public static final int FMOD_ERR_HTTP_PROXY_AUTH = 23;
  public static final int FMOD_ERR_HTTP_SERVER_ERROR = 24;
  public static final int FMOD_ERR_HTTP_TIMEOUT = 25;
  public static final int FMOD_ERR_INITIALIZATION = 26;
  public static final int FMOD_ERR_INITIALIZED = 27;
  public static final int FMOD_ERR_INTERNAL = 28;
  public static final int FMOD_ERR_INVALID_FLOAT = 29;
  public static final int FMOD_ERR_INVALID_HANDLE = 30;
  public static final int FMOD_ERR_INVALID_PARAM = 31;
  public static final int FMOD_ERR_INVALID_POSITION = 32;
  public static final int FMOD_ERR_INVALID_SPEAKER = 33;
  public static final int FMOD_ERR_INVALID_SYNCPOINT = 34;
  public static final int FMOD_ERR_INVALID_THREAD = 35;
  public static final int FMOD_ERR_INVALID_VECTOR = 36;
  public static final int FMOD_ERR_MAXAUDIBLE = 37;
  public static final int FMOD_ERR_MEMORY = 38;
  public static final int FMOD_ERR_MEMORY_CANTPOINT = 39;
  public static final int FMOD_ERR_NEEDS3D = 40;
  public static final int FMOD_ERR_NEEDSHARDWARE = 41;
  public static final int FMOD_ERR_NET_CONNECT = 42;
  public static final int FMOD_ERR_NET_SOCKET_ERROR = 43;
  public static final int FMOD_ERR_NET_URL = 44;
  public static final int FMOD_ERR_NET_WOULD_BLOCK = 45;
  public static final int FMOD_ERR_NOTREADY = 46;
  public static final int FMOD_ERR_OUTPUT_ALLOCATED = 47;
  public static final int FMOD_ERR_OUTPUT_CREATEBUFFER = 48;
  public static final int FMOD_ERR_OUTPUT_DRIVERCALL = 49;
  public static final int FMOD_ERR_OUTPUT_FORMAT = 50;
  public static final int FMOD_ERR_OUTPUT_INIT = 51;
  public static final int FMOD_ERR_OUTPUT_NODRIVERS = 52;
  public static final int FMOD_ERR_PLUGIN = 53;
  public static final int FMOD_ERR_PLUGIN_MISSING = 54;
  public static final int FMOD_ERR_PLUGIN_RESOURCE = 55;
  public static final int FMOD_ERR_PLUGIN_VERSION = 56;
  public static final int FMOD_ERR_RECORD = 57;
  public static final int FMOD_ERR_REVERB_CHANNELGROUP = 58;
  public static final int FMOD_ERR_REVERB_INSTANCE = 59;
  public static final int FMOD_ERR_SUBSOUNDS = 60;
  public static final int FMOD_ERR_SUBSOUND_ALLOCATED = 61;
  public static final int FMOD_ERR_SUBSOUND_CANTMOVE = 62;
  public static final int FMOD_ERR_TAGNOTFOUND = 63;
  public static final int FMOD_ERR_TOOMANYCHANNELS = 64;
  public static final int FMOD_ERR_TRUNCATED = 65;
  public static final int FMOD_ERR_UNIMPLEMENTED = 66;
  public static final int FMOD_ERR_UNINITIALIZED = 67;
  public static final int FMOD_ERR_UNSUPPORTED = 68;
  public static final int FMOD_ERR_VERSION = 69;
  public static final int FMOD_ERR_EVENT_ALREADY_LOADED = 70;
  public static final int FMOD_ERR_EVENT_LIVEUPDATE_BUSY = 71;
  public static final int FMOD_ERR_EVENT_LIVEUPDATE_MISMATCH = 72;
  public static final int FMOD_ERR_EVENT_LIVEUPDATE_TIMEOUT = 73;
  public static final int FMOD_ERR_EVENT_NOTFOUND = 74;
  public static final int FMOD_ERR_STUDIO_UNINITIALIZED = 75;
  public static final int FMOD_ERR_STUDIO_NOT_LOADED = 76;
  public static final int FMOD_ERR_INVALID_STRING = 77;
  public static final int FMOD_ERR_ALREADY_LOCKED = 78;
  public static final int FMOD_ERR_NOT_LOCKED = 79;
  public static final int FMOD_ERR_RECORD_DISCONNECTED = 80;
  public static final int FMOD_ERR_TOOMANYSAMPLES = 81;

  private static final String[] NAMES = new String[FMOD_ERR_TOOMANYSAMPLES + 1];

  static {
    for (java.lang.reflect.Field field : FMOD_RESULT.class.getFields()) {
      try {
        NAMES[field.getInt(null)] = field.getName();
      } catch (IllegalAccessException e) {
        throw new ExceptionInInitializerError(e);
      }
    }
  }

  private static final String[] TEXTS = {
    "No errors.",
    "Tried to call a function on a data type that does not allow this type of functionality "
        + "(ie calling Sound::lock on a streaming sound).",
    "Error trying to allocate a channel.",
    "The specified channel has been reused to play another sound.",
    "DMA Failure.  See debug output for more information.",
    "DSP connection error.  Connection possibly caused a cyclic dependency or connected dsps "
        + "with incompatible buffer counts.",
    "DSP return code from a DSP process query callback.  Tells mixer not to call the process "
        + "callback and therefore not consume CPU.  Use this to optimize the DSP graph.",
    "DSP Format error.  A DSP unit may have attempted to connect to this network with the "
        + "wrong format, or a matrix may have been set with the wrong size if the target unit has "
        + "a specified channel map.",
    "DSP is already in the mixer's DSP network. It must be removed before being reinserted "
        + "or released.",
    "DSP connection error.  Couldn't find the DSP unit specified.",
    "DSP operation error.  Cannot perform operation on this DSP as it is reserved by the system.",
    "DSP return code from a DSP process query callback.  Tells mixer silence would be "
        + "produced from read, so go idle and not consume CPU.  Use this to optimize the DSP graph.",
    "DSP operation cannot be performed on a DSP of this type.",
    "Error loading file.",
    "Couldn't perform seek operation.  This is a limitation of the medium (ie netstreams) or "
        + "the file format.",
    "Media was ejected while reading.",
    "End of file unexpectedly reached while trying to read essential data (truncated?).",
    "End of current chunk reached while trying to read data.",
    "File not found.",
    "Unsupported file or audio format.",
    "There is a version mismatch between the FMOD header and either the FMOD Studio library "
        + "or the FMOD Low Level library.",
    "A HTTP error occurred. This is a catch-all for HTTP errors not listed elsewhere.",
    "The specified resource requires authentication or is forbidden.",
    "Proxy authentication is required to access the specified resource.",
    "A HTTP server error occurred.",
    "The HTTP request timed out.",
    "FMOD was not initialized correctly to support this function.",
    "Cannot call this command after System::init.",
    "An error occurred that wasn't supposed to.  Contact support.",
    "Value passed in was a NaN, Inf or denormalized float.",
    "An invalid object handle was used.",
    "An invalid parameter was passed to this function.",
    "An invalid seek position was passed to this function.",
    "An invalid speaker was passed to this function based on the current speaker mode.",
    "The syncpoint did not come from this sound handle.",
    "Tried to call a function on a thread that is not supported.",
    "The vectors passed in are not unit length, or perpendicular.",
    "Reached maximum audible playback count for this sound's soundgroup.",
    "Not enough memory or resources.",
    "Can't use FMOD_OPENMEMORY_POINT on non PCM source data, or non mp3/xma/adpcm data if "
        + "FMOD_CREATECOMPRESSEDSAMPLE was used.",
    "Tried to call a command on a 2d sound when the command was meant for 3d sound.",
    "Tried to use a feature that requires hardware support.",
    "Couldn't connect to the specified host.",
    "A socket error occurred.  This is a catch-all for socket-related errors not listed elsewhere.",
    "The specified URL couldn't be resolved.",
    "Operation on a non-blocking socket could not complete immediately.",
    "Operation could not be performed because specified sound/DSP connection is not ready.",
    "Error initializing output device, but more specifically, the output device is already "
        + "in use and cannot be reused.",
    "Error creating hardware sound buffer.",
    "A call to a standard soundcard driver failed, which could possibly mean a bug in the "
        + "driver or resources were missing or exhausted.",
    "Soundcard does not support the specified format.",
    "Error initializing output device.",
    "The output device has no drivers installed.  If pre-init, FMOD_OUTPUT_NOSOUND is "
        + "selected as the output mode.  If post-init, the function just fails.",
    "An unspecified error has been returned from a plugin.",
    "A requested output, dsp unit type or codec was not available.",
    "A resource that the plugin requires cannot be found. (ie the DLS file for MIDI playback)",
    "A plugin was built with an unsupported SDK version.",
    "An error occurred trying to initialize the recording device.",
    "Reverb properties cannot be set on this channel because a parent channelgroup owns the "
        + "reverb connection.",
    "Specified instance in FMOD_REVERB_PROPERTIES couldn't be set. Most likely because it is "
        + "an invalid instance number or the reverb doesn't exist.",
    "The error occurred because the sound referenced contains subsounds when it shouldn't "
        + "have, or it doesn't contain subsounds when it should have.  The operation may also not "
        + "be able to be performed on a parent sound.",
    "This subsound is already being used by another sound, you cannot have more than one "
        + "parent to a sound.  Null out the other parent's entry first.",
    "Shared subsounds cannot be replaced or moved from their parent stream, such as when the "
        + "parent stream is an FSB file.",
    "The specified tag could not be found or there are no tags.",
    "The sound created exceeds the allowable input channel count.  This can be increased "
        + "using the 'maxinputchannels' parameter in System::setSoftwareFormat.",
    "The retrieved string is too long to fit in the supplied buffer and has been truncated.",
    "Something in FMOD hasn't been implemented when it should be! contact support!",
    "This command failed because System::init or System::setDriver was not called.",
    "A command issued was not supported by this object.  Possibly a plugin without certain "
        + "callbacks specified.",
    "The version number of this file format is not supported.",
    "The specified bank has already been loaded.",
    "The live update connection failed due to the game already being connected.",
    "The live update connection failed due to the game data being out of sync with the tool.",
    "The live update connection timed out.",
    "The requested event, parameter, bus or vca could not be found.",
    "The Studio::System object is not yet initialized.",
    "The specified resource is not loaded, so it can't be unloaded.",
    "An invalid string was passed to this function.",
    "The specified resource is already locked.",
    "The specified resource is not locked, so it can't be unlocked.",
    "The specified recording driver has been disconnected.",
    "The length provided exceeds the allowable limit.",
  };

  /**
   * FMOD's own sentence for a result code, as FMOD's {@code FMOD_ErrorString} gives it: "No
   * errors." for 0, "Unknown error." for a code FMOD 2.01.07 does not have. The texts keep FMOD's
   * spelling, two blanks after some full stops included.
   */
  public static String FMOD_ErrorString(int result) {
    return result >= 0 && result < TEXTS.length ? TEXTS[result] : "Unknown error.";
  }

  /**
   * The constant's name for a result code ({@code "FMOD_ERR_FILE_NOTFOUND"} for 18), or {@code
   * "FMOD_RESULT(n)"} for a code FMOD 2.01.07 does not have.
   */
  public static String name(int result) {
    return result >= 0 && result < NAMES.length ? NAMES[result] : "FMOD_RESULT(" + result + ")";
  }
}
