package reliability;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.HashMap;
import java.util.Map;
import support.Addresses;
import support.BankFiles;
import support.TestEngine;

/**
 * One live object of every kind on a running engine, made through the natives themselves, and
 * one object of every kind that was released (each release made twice: FMOD_OK, then
 * FMOD_ERR_INVALID_HANDLE).
 */
final class LiveObjects {
  static final String BANK = String.join("\n", "bank \"Sweep\"", "bus \"bus:/\"",
      "global-parameter \"Weather\" id 0x10 0x20 min 0 max 1 default 0.25 flags 0",
      "event \"event:/Sweep\" length 100 bus \"bus:/\"",
      "parameter \"Speed\" id 1 2 min 0 max 10 default 1 seekspeed 10", "marker \"Tick\" 10", "");

  final Map<String, Long> live = new HashMap<>();
  final Map<String, Long> released = new HashMap<>();
  /** Calls made to build them. */
  int calls;
  private final long cell;

  LiveObjects(long system, long cell) {
    this.cell = cell;
    live.put("system", system);
    for (String kind : new String[] {"sound", "channel", "channelgroup", "soundgroup", "dsp",
        "dspconnection", "geometry", "reverb3d", "bank", "bus", "eventdescription",
        "eventinstance"}) {
      live.put(kind, make(kind));
    }
    releaseTwice("sound", "FMOD_Sound_Release");
    releaseTwice("channelgroup", "FMOD_ChannelGroup_Release");
    releaseTwice("soundgroup", "FMOD_SoundGroup_Release");
    releaseTwice("dsp", "FMOD_DSP_Release");
    releaseTwice("geometry", "FMOD_Geometry_Release");
    releaseTwice("reverb3d", "FMOD_Reverb3D_Release");
    long instance = make("eventinstance");
    assertEquals(0, quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));
    Sim.advance(20);  // Studio's update destroys it
    assertEquals(30, quillonJNI.FMOD_Studio_ReleaseEventInstance(instance));
    calls += 2;
    released.put("eventinstance", instance);
  }

  /** A live handle of another kind than {@code kind}. */
  long wrongKind(String kind) {
    return live.get(kind.equals("sound") ? "channel" : kind.equals("bus") ? "bank"
        : kind.startsWith("event") || kind.equals("bank") ? "bus" : "sound");
  }

  private long make(String kind) {
    calls++;
    long handle = switch (kind) {
      case "sound" -> quillonJNI.FMOD_System_CreateSound(wav(), 0);
      case "channel" -> quillonJNI.FMOD_System_PlaySound(live.get("sound"), 1);
      case "channelgroup" -> quillonJNI.FMOD_System_CreateChannelGroup("sweep");
      case "soundgroup" -> out(quillonJNI.FMOD_System_CreateSoundGroup(system(), "sweep", cell));
      case "dsp" -> {
        Sim.putInt(cell + 8, 1);  // FMOD_DSP_TYPE_OSCILLATOR
        yield out(quillonJNI.FMOD_System_CreateDSPByType(system(), cell + 8, cell));
      }
      case "dspconnection" -> {
        long input = make("dsp");
        Sim.putInt(cell + 8, 0);  // FMOD_DSPCONNECTION_TYPE_STANDARD
        yield out(quillonJNI.FMOD_DSP_AddInput(live.get("dsp"), input, cell, cell + 8));
      }
      case "geometry" -> out(quillonJNI.FMOD_System_CreateGeometry(system(), 8, 32, cell));
      case "reverb3d" -> out(quillonJNI.FMOD_System_CreateReverb3D(system(), cell));
      case "bank" -> quillonJNI.FMOD_Studio_LoadBankFile(BankFiles.write(BANK));
      case "bus" -> quillonJNI.FMOD_Studio_System_GetBus("bus:/");
      case "eventdescription" -> quillonJNI.FMOD_Studio_GetEvent("event:/Sweep");
      case "eventinstance" -> quillonJNI.FMOD_Studio_CreateEventInstance(live.get(
          "eventdescription"));
      default -> throw new IllegalArgumentException(kind);
    };
    assertNotEquals(0, handle, kind + " made");
    assertTrue(kind.equals("channel") || handle > 0 || !Addresses.WIDE, kind + " made");
    return handle;
  }

  private void releaseTwice(String kind, String release) {
    long handle = make(kind);
    try {
      var method = quillonJNI.class.getMethod(release, long.class);
      assertEquals(0, method.invoke(null, handle), release);
      assertEquals(30, method.invoke(null, handle), release + " again");
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
    calls += 2;
    released.put(kind, handle);
  }

  private long system() {
    return live.get("system");
  }

  private long out(int result) {
    assertEquals(0, result);
    return Addresses.readPointer(cell);
  }

  static String wav() {
    try {
      return TestEngine.wav(8000, 800).toString();
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }
}
