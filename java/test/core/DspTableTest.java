package core;

import static core.Conformance.row;

import java.util.stream.Stream;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.TestFactory;

/** The DSP and DSPConnection natives, all one FMOD call each, walked from their table. */
class DspTableTest {
  @TestFactory
  Stream<DynamicTest> everyNativeOfOneCallPassesItsArgumentsAndStopsAtAnAbsentValue() {
    return Conformance.walk(
      row("FMOD_DSP_AddInput", "dsp H, input A, connection A, type V4"),
      row("FMOD_DSP_DisconnectAll", "dsp H, inputs V4, outputs V4"),
      row("FMOD_DSP_DisconnectFrom", "dsp H, target A, connection A"),
      row("FMOD_DSP_GetActive", "dsp H, active A"),
      row("FMOD_DSP_GetBypass", "dsp H, bypass A"),
      row("FMOD_DSP_GetChannelFormat", "dsp H, channelmask A, numchannels A, source_speakermode A"),
      row("FMOD_DSP_GetDataParameterIndex", "dsp H, datatype I, index A"),
      row("FMOD_DSP_GetIdle", "dsp H, idle A"),
      row("FMOD_DSP_GetInfo", "dsp H, name N32, version A, channels A, configwidth A, configheight A"),
      row("FMOD_DSP_GetInput", "dsp H, index I, input A, inputconnection A"),
      row("FMOD_DSP_GetMeteringEnabled", "dsp H, inputEnabled A, outputEnabled A"),
      row("FMOD_DSP_GetMeteringInfo", "dsp H, inputInfo A, outputInfo A"),
      row("FMOD_DSP_GetNumInputs", "dsp H, numinputs A"),
      row("FMOD_DSP_GetNumOutputs", "dsp H, numoutputs A"),
      row("FMOD_DSP_GetNumParameters", "dsp H, numparams A"),
      row("FMOD_DSP_GetOutput", "dsp H, index I, output A, outputconnection A"),
      row("FMOD_DSP_GetOutputChannelFormat", "dsp H, inmask V4, inchannels I, inspeakermode V4, outmask A, outchannels A, outspeakermode A"),
      row("FMOD_DSP_GetParameterBool", "dsp H, index I, value A, valuestr N"),
      row("FMOD_DSP_GetParameterData", "dsp H, index I, data A, length A, valuestr N"),
      row("FMOD_DSP_GetParameterFloat", "dsp H, index I, value A, valuestr N"),
      row("FMOD_DSP_GetParameterInfo", "dsp H, index I, desc A"),
      row("FMOD_DSP_GetParameterInt", "dsp H, index I, value A, valuestr N"),
      row("FMOD_DSP_GetSystemObject", "dsp H, system A"),
      row("FMOD_DSP_GetType", "dsp H, type A"),
      row("FMOD_DSP_GetUserData", "dsp H, userdata A"),
      row("FMOD_DSP_GetWetDryMix", "dsp H, prewet A, postwet A, dry A"),
      row("FMOD_DSP_Release", "dsp H"),
      row("FMOD_DSP_Reset", "dsp H"),
      row("FMOD_DSP_SetActive", "dsp H, active V4"),
      row("FMOD_DSP_SetBypass", "dsp H, bypass V4"),
      row("FMOD_DSP_SetChannelFormat", "dsp H, channelmask V4, numchannels I, source_speakermode V4"),
      row("FMOD_DSP_SetMeteringEnabled", "dsp H, inputEnabled V4, outputEnabled V4"),
      row("FMOD_DSP_SetParameterBool", "dsp H, index I, value V4"),
      row("FMOD_DSP_SetParameterData", "dsp H, index I, data A, length U"),
      row("FMOD_DSP_SetParameterFloat", "dsp H, index I, value F"),
      row("FMOD_DSP_SetParameterInt", "dsp H, index I, value I"),
      row("FMOD_DSP_SetUserData", "dsp H, userdata A"),
      row("FMOD_DSP_SetWetDryMix", "dsp H, prewet F, postwet F, dry F"),
      row("FMOD_DSP_ShowConfigDialog", "dsp H, hwnd A, show V4"),
      row("FMOD_DSPConnection_GetInput", "dspconnection H, input A"),
      row("FMOD_DSPConnection_GetMix", "dspconnection H, volume A"),
      row("FMOD_DSPConnection_GetMixMatrix", "dspconnection H, matrix A, outchannels A, inchannels A, inchannel_hop I"),
      row("FMOD_DSPConnection_GetOutput", "dspconnection H, output A"),
      row("FMOD_DSPConnection_GetType", "dspconnection H, type A"),
      row("FMOD_DSPConnection_GetUserData", "dspconnection H, userdata A"),
      row("FMOD_DSPConnection_SetMix", "dspconnection H, volume F"),
      row("FMOD_DSPConnection_SetMixMatrix", "dspconnection H, matrix A, outchannels I, inchannels I, inchannel_hop I"),
      row("FMOD_DSPConnection_SetUserData", "dspconnection H, userdata A"));
  }
}
