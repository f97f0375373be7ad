package fmod.fmod;

/**
 * Receives FMOD Studio event callbacks for the instance it was registered on with
 * {@code quillonJNI.FMOD_Studio_EventInstance_SetCallback}. Override the methods of interest.
 *
 * <p>The library calls these methods on FMOD Studio's own thread, not on the thread that
 * registered the callback; keep them short and thread-safe.
 */
public class FMOD_STUDIO_EVENT_CALLBACK {
  /** The instance (its handle) has started. */
  public void started(long instance) {}

  /** The instance (its handle) has stopped. */
  public void stopped(long instance) {}

  /** The instance's timeline passed the marker {@code name} at {@code position} milliseconds. */
  public void timelineMarker(long instance, String name, int position) {}
}
