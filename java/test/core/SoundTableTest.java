package core;

import static core.Conformance.row;

import java.util.stream.Stream;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.TestFactory;

/** The Sound and SoundGroup natives that make one FMOD call each, walked from their table. */
class SoundTableTest {
  @TestFactory
  Stream<DynamicTest> everyNativeOfOneCallPassesItsArgumentsAndStopsAtAnAbsentValue() {
    return Conformance.walk(
      row("FMOD_Sound_AddSyncPoint", "sound H, offset U, offsettype V4, name S, point A"),
      row("FMOD_Sound_DeleteSyncPoint", "sound H, point A"),
      row("FMOD_Sound_Get3DConeSettings", "sound H, insideconeangle A, outsideconeangle A, outsidevolume A"),
      row("FMOD_Sound_Get3DCustomRolloff", "sound H, points A, numpoints A"),
      row("FMOD_Sound_Get3DMinMaxDistance", "sound H, min A, max A"),
      row("FMOD_Sound_GetDefaults", "sound H, frequency A, priority A"),
      row("FMOD_Sound_GetFormat", "sound H, type A, format A, channels A, bits A"),
      row("FMOD_Sound_GetLoopCount", "sound H, loopcount A"),
      row("FMOD_Sound_GetLoopPoints", "sound H, loopstart A, loopstarttype V4, loopend A, loopendtype V4"),
      row("FMOD_Sound_GetMode", "sound H, mode A"),
      row("FMOD_Sound_GetMusicChannelVolume", "sound H, channel I, volume A"),
      row("FMOD_Sound_GetMusicNumChannels", "sound H, numchannels A"),
      row("FMOD_Sound_GetMusicSpeed", "sound H, speed A"),
      row("FMOD_Sound_GetName", "sound H, name N"),
      row("FMOD_Sound_GetNumSubSounds", "sound H, numsubsounds A"),
      row("FMOD_Sound_GetNumSyncPoints", "sound H, numsyncpoints A"),
      row("FMOD_Sound_GetNumTags", "sound H, numtags A, numtagsupdated A"),
      row("FMOD_Sound_GetOpenState", "sound H, openstate A, percentbuffered A, starving A, diskbusy A"),
      row("FMOD_Sound_GetSoundGroup", "sound H, soundgroup A"),
      row("FMOD_Sound_GetSubSound", "sound H, index I, subsound A"),
      row("FMOD_Sound_GetSubSoundParent", "sound H, parentsound A"),
      row("FMOD_Sound_GetSyncPoint", "sound H, index I, point A"),
      row("FMOD_Sound_GetSyncPointInfo", "sound H, point A, name N, offset A, offsettype V4"),
      row("FMOD_Sound_GetSystemObject", "sound H, system A"),
      row("FMOD_Sound_GetTag", "sound H, name S, index I, tag A"),
      row("FMOD_Sound_GetUserData", "sound H, userdata A"),
      row("FMOD_Sound_ReadData", "sound H, buffer A, length U, read A"),
      row("FMOD_Sound_Release", "sound H"),
      row("FMOD_Sound_SeekData", "sound H, pcm U"),
      row("FMOD_Sound_Set3DConeSettings", "sound H, insideconeangle F, outsideconeangle F, outsidevolume F"),
      row("FMOD_Sound_Set3DCustomRolloff", "sound H, points A, numpoints I"),
      row("FMOD_Sound_Set3DMinMaxDistance", "sound H, min F, max F"),
      row("FMOD_Sound_SetDefaults", "sound H, frequency F, priority I"),
      row("FMOD_Sound_SetLoopCount", "sound H, loopcount I"),
      row("FMOD_Sound_SetLoopPoints", "sound H, loopstart U, loopstarttype V4, loopend U, loopendtype V4"),
      row("FMOD_Sound_SetMusicChannelVolume", "sound H, channel I, volume F"),
      row("FMOD_Sound_SetMusicSpeed", "sound H, speed F"),
      row("FMOD_Sound_SetSoundGroup", "sound H, soundgroup A"),
      row("FMOD_Sound_SetUserData", "sound H, userdata A"),
      row("FMOD_SoundGroup_GetMaxAudible", "soundgroup H, maxaudible A"),
      row("FMOD_SoundGroup_GetMaxAudibleBehavior", "soundgroup H, behavior A"),
      row("FMOD_SoundGroup_GetMuteFadeSpeed", "soundgroup H, speed A"),
      row("FMOD_SoundGroup_GetName", "soundgroup H, name N"),
      row("FMOD_SoundGroup_GetNumPlaying", "soundgroup H, numplaying A"),
      row("FMOD_SoundGroup_GetNumSounds", "soundgroup H, numsounds A"),
      row("FMOD_SoundGroup_GetSound", "soundgroup H, index I, sound A"),
      row("FMOD_SoundGroup_GetSystemObject", "soundgroup H, system A"),
      row("FMOD_SoundGroup_GetUserData", "soundgroup H, userdata A"),
      row("FMOD_SoundGroup_GetVolume", "soundgroup H, volume A"),
      row("FMOD_SoundGroup_Release", "soundgroup H"),
      row("FMOD_SoundGroup_SetMaxAudible", "soundgroup H, maxaudible I"),
      row("FMOD_SoundGroup_SetMaxAudibleBehavior", "soundgroup H, behavior V4"),
      row("FMOD_SoundGroup_SetMuteFadeSpeed", "soundgroup H, speed F"),
      row("FMOD_SoundGroup_SetUserData", "soundgroup H, userdata A"),
      row("FMOD_SoundGroup_SetVolume", "soundgroup H, volume F"),
      row("FMOD_SoundGroup_Stop", "soundgroup H"));
  }
}
