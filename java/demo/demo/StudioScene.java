package demo;

import fmod.quillonJNI;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;

/**
 * The game's sound around the conversation: the demo bank's music and effects started,
 * steered and stopped on a script, each instance reporting its start, stop and timeline
 * markers to an EventLog.
 */
final class StudioScene {
  static final int STARTED = 0x8, STOPPED = 0x20, TIMELINE_MARKER = 0x800;
  static final String THEME = "event:/Music/Theme", RADIO = "event:/SFX/Radio",
      WIND = "event:/SFX/Wind";

  final EventLog events = new EventLog();
  private final List<Long> instances = new ArrayList<>();
  private long theme, radio, wind;

  /** Loads the demo's bank (copied out of the demo's jar into {@code folder}). */
  long load(Path folder) throws IOException {
    Path file = folder.resolve("demo.bank");
    try (InputStream bank = StudioScene.class.getResourceAsStream("data/demo.bank")) {
      if (bank == null) throw new IOException("demo.bank is missing from the demo's jar");
      Files.copy(bank, file, StandardCopyOption.REPLACE_EXISTING);
    }
    long handle = quillonJNI.FMOD_Studio_LoadBankFile(file.toString());
    // Studio natives return minus the FMOD result when they fail.
    if (handle <= 0) throw new IllegalStateException("loading " + file + " failed: " + -handle);
    theme = instance(THEME);
    radio = instance(RADIO);
    wind = instance(WIND);
    return handle;
  }

  private long instance(String path) {
    long description = quillonJNI.FMOD_Studio_GetEvent(path);
    if (description <= 0) throw new IllegalStateException(path + " not found: " + -description);
    long instance = quillonJNI.FMOD_Studio_CreateEventInstance(description);
    if (instance == 0) throw new IllegalStateException("no instance of " + path);
    events.name(instance, path);
    Engine.check("FMOD_Studio_EventInstance_SetCallback",
        quillonJNI.FMOD_Studio_EventInstance_SetCallback(
            instance, events, STARTED | STOPPED | TIMELINE_MARKER));
    instances.add(instance);
    return instance;
  }

  /** What the game does with its sound while the two talk. */
  void plan(Timeline t, Script script) {
    script.at(0.2, "game: start " + THEME + " in the evening", () -> {
      setGlobal("TimeOfDay", 20);
      start(theme);
    });
    script.at(0.4, "game: start " + WIND + ", strength 6", () -> {
      Engine.check("FMOD_Studio_EventInstance_SetParameterByName",
          -quillonJNI.FMOD_Studio_EventInstance_SetParameterByName(wind, "Strength", 6));
      start(wind);
    });
    double radioAt = t.farFirstS + Math.min(2.0, (t.farFirstEndS - t.farFirstS) / 2);
    script.at(radioAt, "game: start " + RADIO, () -> start(radio));
    script.at(t.nearAloneS, "game: the theme holds at its cue; trigger it", () -> Engine.check(
        "FMOD_Studio_EventInstance_TriggerCue",
        quillonJNI.FMOD_Studio_EventInstance_TriggerCue(theme)));
    script.at(t.farSecondS, "game: start " + RADIO + " again", () -> start(radio));
    script.at(t.nearInterruptsS, "game: stop " + WIND + " with its fade-out", () -> Engine.check(
        "FMOD_Studio_EventInstance_Stop", quillonJNI.FMOD_Studio_EventInstance_Stop(wind, false)));
  }

  private static void start(long instance) {
    Engine.check("FMOD_Studio_StartEvent", quillonJNI.FMOD_Studio_StartEvent(instance));
  }

  // The by-name setters answer 0, or minus the FMOD result.
  private static void setGlobal(String name, float value) {
    Engine.check("FMOD_Studio_System_SetParameterByName",
        -quillonJNI.FMOD_Studio_System_SetParameterByName(name, value, false));
  }

  /** Every instance stopped at once and released; Studio destroys them when it next updates. */
  void stopAll() {
    for (long instance : instances) {
      Engine.check("FMOD_Studio_EventInstance_Stop",
          quillonJNI.FMOD_Studio_EventInstance_Stop(instance, true));
      Engine.check("FMOD_Studio_ReleaseEventInstance",
          quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));
    }
  }
}
