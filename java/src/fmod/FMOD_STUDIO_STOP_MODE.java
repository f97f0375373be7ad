package fmod;

/**
 * How Studio stops an event instance or a bus's events ({@code FMOD_STUDIO_STOP_MODE}, FMOD
 * 2.01.07: ALLOWFADEOUT 0, IMMEDIATE 1). The bridge's stop natives ({@code
 * FMOD_Studio_EventInstance_Stop}, {@code FMOD_Studio_Bus_StopAllEvents}) take the choice as a
 * {@code boolean immediate}, so the constants here are those booleans.
 */
public final class FMOD_STUDIO_STOP_MODE {
  private FMOD_STUDIO_STOP_MODE() {}

  /** Lets the event fade out as authored ({@code FMOD_STUDIO_STOP_ALLOWFADEOUT}). */
  public static final boolean FMOD_STUDIO_STOP_ALLOWFADEOUT = false;

  /** Stops at once ({@code FMOD_STUDIO_STOP_IMMEDIATE}). */
  public static final boolean FMOD_STUDIO_STOP_IMMEDIATE = true;
}
