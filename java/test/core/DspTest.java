package core;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static support.Addresses.hex;

import fmod.quillonJNI;
import fmodsim.Sim;
import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Addresses;
import support.TestEngine;
import support.Trace;

/** DSP and DSPConnection natives on live units: value addresses, text buffers, round trips. */
class DspTest {
  static final int LOWPASS = 3;
  static final int ECHO = 6;
  static final int OSCILLATOR = 2;
  static final int COMPRESSOR = 18;
  long system;
  long cells;

  @BeforeEach
  void setUp() {
    system = TestEngine.start();
    cells = Sim.malloc(512);
  }

  @AfterEach
  void tearDown() {
    Sim.free(cells);
  }

  long dsp(int type) {
    Sim.putInt(cells + 504, type);
    assertEquals(0, quillonJNI.FMOD_System_CreateDSPByType(system, cells + 504, cells + 496));
    Sim.clearTrace();
    return Addresses.readPointer(cells + 496);
  }

  long cell(long offset, int value) {
    Sim.putInt(cells + offset, value);
    return cells + offset;
  }

  @Test
  void anAbsentConnectionTypeAddsNoConnection() {
    long echo = dsp(ECHO);
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_AddInput(echo, lowpass, cells, 0));
    Trace.assertNoCalls();
    assertEquals(0, quillonJNI.FMOD_DSP_GetNumInputs(echo, cells + 8));
    assertEquals(0, Sim.getInt(cells + 8));
  }

  @Test
  void disconnectAllStopsAtEitherAbsentFlagAndDisconnectsNothing() {
    long echo = dsp(ECHO);
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_AddInput(echo, lowpass, cells, cell(16, 0)));
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_DSP_DisconnectAll(echo, 0, 8));  // 8: never read
    assertEquals(0, quillonJNI.FMOD_DSP_DisconnectAll(echo, cell(20, 1), 0));
    Trace.assertNoCalls();
    assertEquals(0, quillonJNI.FMOD_DSP_GetNumInputs(echo, cells + 24));
    assertEquals(1, Sim.getInt(cells + 24));
    assertEquals(0, quillonJNI.FMOD_DSP_DisconnectAll(echo, cell(20, 1), cell(28, 0)));
    assertEquals(0, quillonJNI.FMOD_DSP_GetNumInputs(echo, cells + 24));
    assertEquals(0, Sim.getInt(cells + 24));
  }

  @Test
  void anAbsentSpeakerModeLeavesTheChannelFormatAsItWas() {
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_SetChannelFormat(lowpass, cell(0, 0x3), 2, cell(4, 3)));
    assertEquals(0, quillonJNI.FMOD_DSP_SetChannelFormat(lowpass, cell(0, 0x3F), 6, 0));
    assertEquals(0, quillonJNI.FMOD_DSP_GetChannelFormat(lowpass, cells + 8, cells + 12,
        cells + 16));
    assertEquals(0x3, Sim.getInt(cells + 8));
    assertEquals(2, Sim.getInt(cells + 12));
    assertEquals(3, Sim.getInt(cells + 16));
  }

  @Test
  void outputChannelFormatStopsAtAnAbsentInputAndWritesNothing() {
    long lowpass = dsp(LOWPASS);
    long out = cells + 64;
    for (int i = 0; i < 3; i++) Sim.putInt(out + 4L * i, -7);
    assertEquals(0, quillonJNI.FMOD_DSP_GetOutputChannelFormat(lowpass, 0, 6, 8, out, out + 4,
        out + 8));
    assertEquals(0, quillonJNI.FMOD_DSP_GetOutputChannelFormat(lowpass, cell(0, 0x3F), 6, 0, out,
        out + 4, out + 8));
    Trace.assertNoCalls();
    for (int i = 0; i < 3; i++) assertEquals(-7, Sim.getInt(out + 4L * i));
    assertEquals(0, quillonJNI.FMOD_DSP_GetOutputChannelFormat(lowpass, cell(0, 0x3F), 6,
        cell(4, 6), out, out + 4, out + 8));
    assertArrayEquals(new int[] {0x3F, 6, 6},
        new int[] {Sim.getInt(out), Sim.getInt(out + 4), Sim.getInt(out + 8)},
        "a unit without a format of its own passes its input on");
  }

  @Test
  void parametersReadBackAsSetAndRefuseWhatTheirTypeCannotHold() {
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_GetNumParameters(lowpass, cells));
    assertEquals(2, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_DSP_SetParameterFloat(lowpass, 0, 1500.5f));
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterFloat(lowpass, 0, cells, "", 32));
    assertEquals(1500.5f, Sim.getFloat(cells));
    assertEquals(31, quillonJNI.FMOD_DSP_SetParameterFloat(lowpass, 0, 30000f), "out of range");
    assertEquals(31, quillonJNI.FMOD_DSP_SetParameterInt(lowpass, 0, 1), "not an int");
    assertEquals(31, quillonJNI.FMOD_DSP_SetParameterFloat(lowpass, 2, 1f), "no such parameter");

    long oscillator = dsp(OSCILLATOR);
    assertEquals(0, quillonJNI.FMOD_DSP_SetParameterInt(oscillator, 0, 3));
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterInt(oscillator, 0, cells, null, 0));
    assertEquals(3, Sim.getInt(cells));

    long compressor = dsp(COMPRESSOR);
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterBool(compressor, 6, cells, "", 8));
    assertEquals(1, Sim.getInt(cells), "linked by default");
    assertEquals(0, quillonJNI.FMOD_DSP_SetParameterBool(compressor, 6, cell(0, 0)));
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterBool(compressor, 6, cells + 8, "", 8));
    assertEquals(0, Sim.getInt(cells + 8));
  }

  @Test
  void parameterDataTakesTheLow32BitsOfItsLengthAndReadsBack() {
    long compressor = dsp(COMPRESSOR);
    assertEquals(0, quillonJNI.FMOD_DSP_GetDataParameterIndex(compressor, -3, cells));
    int index = Sim.getInt(cells);
    assertEquals(5, index);
    long data = Sim.malloc(32);
    byte[] bytes = "sixteen bytes!!!".getBytes(StandardCharsets.US_ASCII);
    Sim.putBytes(data, bytes);
    Sim.clearTrace();
    assertEquals(0, quillonJNI.FMOD_DSP_SetParameterData(compressor, index, data,
        0x1_0000_0010L));
    Trace.assertLines("FMOD_DSP_SetParameterData(" + hex(compressor) + ", 5, " + hex(data)
        + ", 16)");
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterData(compressor, index, cells, cells + 8,
        "", 32));
    assertEquals(16, Sim.getInt(cells + 8));
    assertArrayEquals(bytes, Sim.getBytes(Addresses.readPointer(cells), 16));
    Sim.free(data);
  }

  @Test
  void aValueTextWithoutAStringIsANullBuffer() {
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterFloat(lowpass, 1, cells, null, 32));
    assertEquals(1f, Sim.getFloat(cells), "the value still arrives");
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterFloat(lowpass, 1, cells, "", 200_000));
    Trace.assertMatches(
        "FMOD_DSP_GetParameterFloat(" + hex(lowpass) + ", 1, " + hex(cells) + ", NULL, 32)",
        "FMOD_DSP_GetParameterFloat(" + hex(lowpass) + ", 1, " + hex(cells) + ", ADDR, 200000)");
  }

  @Test
  void parameterDescriptionsAreFmodsOwn() {
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_GetParameterInfo(lowpass, 0, cells));
    long desc = Addresses.readPointer(cells);
    assertNotEquals(0, desc);
    assertEquals(0, Sim.getInt(desc), "FMOD_DSP_PARAMETER_TYPE_FLOAT");
    assertEquals("Cutoff freq", new String(Sim.getBytes(desc + 4, 11), StandardCharsets.US_ASCII));
  }

  @Test
  void connectionsJoinTwoUnitsAndKeepTheirMix() {
    long echo = dsp(ECHO);
    long lowpass = dsp(LOWPASS);
    assertEquals(0, quillonJNI.FMOD_DSP_AddInput(echo, lowpass, cells, cell(8, 1)));
    long connection = Addresses.readPointer(cells);
    assertEquals(0, quillonJNI.FMOD_DSPConnection_GetInput(connection, cells + 16));
    assertEquals(lowpass, Addresses.readPointer(cells + 16));
    assertEquals(0, quillonJNI.FMOD_DSPConnection_GetOutput(connection, cells + 16));
    assertEquals(echo, Addresses.readPointer(cells + 16));
    assertEquals(0, quillonJNI.FMOD_DSPConnection_GetType(connection, cells + 24));
    assertEquals(1, Sim.getInt(cells + 24));
    assertEquals(0, quillonJNI.FMOD_DSPConnection_SetMix(connection, 0.375f));
    assertEquals(0, quillonJNI.FMOD_DSPConnection_GetMix(connection, cells + 24));
    assertEquals(0.375f, Sim.getFloat(cells + 24));
    assertEquals(0, quillonJNI.FMOD_DSP_GetOutput(lowpass, 0, cells + 32, cells + 40));
    assertEquals(echo, Addresses.readPointer(cells + 32));
    assertEquals(connection, Addresses.readPointer(cells + 40));
    assertEquals(5, quillonJNI.FMOD_DSP_AddInput(lowpass, echo, 0, cell(8, 0)), "no cycles");

    assertEquals(0, quillonJNI.FMOD_DSP_DisconnectFrom(echo, lowpass, 0));
    assertEquals(30, quillonJNI.FMOD_DSPConnection_GetMix(connection, cells + 24));
    assertEquals(0, quillonJNI.FMOD_DSP_GetNumOutputs(lowpass, cells + 24));
    assertEquals(0, Sim.getInt(cells + 24));
  }

  @Test
  void unitSettingsReadBackAsSet() {
    long echo = dsp(ECHO);
    assertEquals(0, quillonJNI.FMOD_DSP_SetWetDryMix(echo, 0.5f, 0.25f, 0.125f));
    assertEquals(0, quillonJNI.FMOD_DSP_GetWetDryMix(echo, cells, cells + 4, cells + 8));
    assertEquals(0.125f, Sim.getFloat(cells + 8));
    assertEquals(0, quillonJNI.FMOD_DSP_SetBypass(echo, cell(16, 1)));
    assertEquals(0, quillonJNI.FMOD_DSP_GetBypass(echo, cells + 20));
    assertEquals(1, Sim.getInt(cells + 20));
    assertEquals(0, quillonJNI.FMOD_DSP_SetMeteringEnabled(echo, cell(16, 0), cell(24, 1)));
    assertEquals(0, quillonJNI.FMOD_DSP_GetMeteringEnabled(echo, cells + 28, cells + 32));
    assertEquals(0, Sim.getInt(cells + 28));
    assertEquals(1, Sim.getInt(cells + 32));
    assertEquals(0, quillonJNI.FMOD_DSP_GetType(echo, cells));
    assertEquals(ECHO, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_DSP_GetInfo(echo, null, cells, cells + 4, 0, 0));
    assertEquals(0x0001_0000, Sim.getInt(cells));
    assertEquals(0, quillonJNI.FMOD_DSP_GetSystemObject(echo, cells));
    assertEquals(system, Addresses.readPointer(cells));
  }
}
