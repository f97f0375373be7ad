package fmod;

import java.util.function.Consumer;

/**
 * The natives of the lyrebridge library: FMOD Core and Studio for Java, plus the voice-chat
 * capture and playback path. Every method is a static native bound by its JNI name; the class
 * loads the library that matches the running VM's word size ({@code lyrebridge64} or
 * {@code lyrebridge32}).
 *
 * <p>Handles are FMOD object addresses held in a {@code long}; 0 means none. Core natives
 * return FMOD result codes; Studio and voice natives return values and throw on misuse.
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
  public static final native int FMOD_System_Create();
  public static final native int FMOD_System_Init(int maxchannels, long studioflags, long flags);
  public static final native int FMOD_System_Update();
  public static final native int FMOD_System_Close(long system);
  public static final native int FMOD_System_Release(long system);
  public static final native int FMOD_Debug_Initialize(long flags, long mode, long callback, String filename);

  // Voice capture
  public static final native int FMOD_System_GetRecordNumDrivers();
  public static final native int FMOD_System_GetRecordDriverInfo(int id, Object info);
  public static final native long FMOD_System_CreateRecordSound(long id, long mode, long format, long outputRate);
  public static final native int FMOD_Sound_GetData(long sound, byte[] data, Object length, Object voiceActivity, Object level);
  public static final native int FMOD_System_RecordStart(int id, long sound, boolean loop);
  public static final native int FMOD_System_RecordStop(int id);
  public static final native int FMOD_System_IsRecording(long system, int id, long recording);
  public static final native int FMOD_System_GetRecordPosition(int id, Object position);
  public static final native int FMOD_System_SetRecordVolume(int level);
  public static final native long FMOD_System_SetVADMode(int mode);
  public static final native int FMOD_RecordSound_Release(long sound);

  // Voice playback
  public static final native long FMOD_System_CreateRAWPlaySound(long mode, long format, long rate);
  public static final native int FMOD_System_RAWPlayData(long sound, short[] data, long count);
  public static final native int FMOD_System_SetRawPlayBufferingPeriod(long period);
  public static final native int FMOD_RAWPlaySound_Release(long sound);

  // Studio system, banks and buses
  public static final native long FMOD_Studio_Create();
  public static final native int FMOD_Studio_System_FlushCommands();
  public static final native int FMOD_Studio_System_GetBankCount();
  public static final native long FMOD_Studio_System_GetBus(String path);
  public static final native int FMOD_Studio_System_SetParameterByName(String name, float value, boolean ignoreseekspeed);
  public static final native int FMOD_Studio_System_SetParameterByID(long id, float value, boolean ignoreseekspeed);
  public static final native int FMOD_Studio_System_GetParameterDescriptionCount();
  public static final native int FMOD_Studio_SetNumListeners(int numlisteners);
  public static final native int FMOD_Studio_Listener3D(int listener, float posX, float posY, float posZ, float velX, float velY, float velZ, float forwardX, float forwardY, float forwardZ, float upX, float upY, float upZ);
  public static final native long FMOD_Studio_LoadBankFile(String filename);
  public static final native int FMOD_Studio_LoadSampleData(long bank);
  public static final native int FMOD_Studio_Bank_GetEventCount(long bank);
  public static final native boolean FMOD_Studio_Bus_GetMute(long bus);
  public static final native boolean FMOD_Studio_Bus_GetPaused(long bus);
  public static final native float FMOD_Studio_Bus_GetVolume(long bus);
  public static final native int FMOD_Studio_Bus_SetMute(long bus, boolean mute);
  public static final native int FMOD_Studio_Bus_SetPaused(long bus, boolean paused);
  public static final native int FMOD_Studio_Bus_SetVolume(long bus, float volume);
  public static final native int FMOD_Studio_Bus_StopAllEvents(long bus, boolean immediate);

  // Studio events and instances
  public static final native long FMOD_Studio_GetEvent(String path);
  public static final native long FMOD_Studio_CreateEventInstance(long description);
  public static final native int FMOD_Studio_LoadEventSampleData(long description);
  public static final native long FMOD_Studio_EventDescription_GetID(long description);
  public static final native long FMOD_Studio_EventDescription_GetLength(long description);
  public static final native String FMOD_Studio_EventDescription_GetPath(long description);
  public static final native boolean FMOD_Studio_EventDescription_HasCue(long description);
  public static final native int FMOD_Studio_EventDescription_GetInstanceCount(long description);
  public static final native int FMOD_Studio_EventDescription_GetParameterDescriptionCount(long description);
  public static final native long FMOD_Studio_EventDescription_GetParameterDescriptionByIndex(long description, int index);
  public static final native int FMOD_Studio_StartEvent(long instance);
  public static final native int FMOD_Studio_EventInstance_Stop(long instance, boolean immediate);
  public static final native int FMOD_Studio_ReleaseEventInstance(long instance);
  public static final native int FMOD_Studio_EventInstance3D(long instance, float x, float y, float z);
  public static final native int FMOD_Studio_GetPlaybackState(long instance);
  public static final native long FMOD_Studio_GetTimelinePosition(long instance);
  public static final native int FMOD_Studio_EventInstance_SetTimelinePosition(long instance, int position);
  public static final native void FMOD_Studio_EventInstance_SetPaused(long instance, boolean paused);
  public static final native boolean FMOD_Studio_EventInstance_GetPaused(long instance);
  public static final native int FMOD_Studio_EventInstance_SetVolume(long instance, float volume);
  public static final native float FMOD_Studio_EventInstance_GetVolume(long instance);
  public static final native void FMOD_Studio_EventInstance_SetProperty(long instance, int property, float value);
  public static final native int FMOD_Studio_EventInstance_TriggerCue(long instance);
  public static final native int FMOD_Studio_EventInstance_SetParameterByName(long instance, String name, float value);
  public static final native int FMOD_Studio_EventInstance_SetParameterByID(long instance, long id, float value, boolean ignoreseekspeed);
  public static final native float FMOD_Studio_GetParameter(long instance, String name);

  // Studio event callbacks
  public static final native int FMOD_Studio_EventInstance_SetCallback(long instance, Object callback, int callbackmask);

  // Studio list queries and parameter descriptions
  public static final native int FMOD_Studio_System_GetBankList(long[] array);
  public static final native int FMOD_Studio_Bank_GetEventList(long bank, long[] array);
  public static final native int FMOD_Studio_EventDescription_GetInstanceList(long description, long[] array);
  public static final native int FMOD_Studio_System_GetParameterDescriptionList(long[] array);
  public static final native String FMOD_Studio_ParameterDescription_GetName(long block);
  public static final native long FMOD_Studio_ParameterDescription_GetID(long block);
  public static final native int FMOD_Studio_ParameterDescription_GetFlags(long block);
  public static final native void FMOD_Studio_ParameterDescription_Free(long block);

  // System (composed, on the global system)
  public static final native long FMOD_System_GetChannel(int channelid, long unused);
  public static final native long FMOD_System_CreateSound(String name, long mode);
  public static final native long FMOD_System_CreateChannelGroup(String name);
  public static final native long FMOD_System_PlaySound(long sound, long paused);
  public static final native long FMOD_System_GetMasterChannelGroup();
  public static final native int FMOD_System_PlayDSP();
  public static final native int FMOD_System_Set3DSettings(float dopplerscale, float distancefactor, float rolloffscale);
  public static final native int FMOD_System_Set3DNumListeners(int numlisteners);
  public static final native int FMOD_System_Set3DListenerAttributes(int listener, float posX, float posY, float posZ, float velX, float velY, float velZ, float forwardX, float forwardY, float forwardZ, float upX, float upY, float upZ);
  public static final native int FMOD_System_SetReverbDefault(int instance, int preset);

  // System (one FMOD call each)
  public static final native int FMOD_System_AttachChannelGroupToPort(long system, long portType, long portIndex, long channelgroup, long passThru);
  public static final native int FMOD_System_AttachFileSystem(long system, long useropen, long userclose, long userread, long userseek);
  public static final native int FMOD_System_CreateDSP(long system, long description, long dsp);
  public static final native int FMOD_System_CreateDSPByPlugin(long system, long handle, long dsp);
  public static final native int FMOD_System_CreateDSPByType(long system, long type, long dsp);
  public static final native int FMOD_System_CreateGeometry(long system, int maxpolygons, int maxvertices, long geometry);
  public static final native int FMOD_System_CreateReverb3D(long system, long reverb);
  public static final native int FMOD_System_CreateSoundGroup(long system, String name, long soundgroup);
  public static final native int FMOD_System_CreateStream(long system, String name_or_data, long mode, long exinfo, long sound);
  public static final native int FMOD_System_DetachChannelGroupFromPort(long system, long channelgroup);
  public static final native int FMOD_System_Get3DListenerAttributes(long system, int listener, long pos, long vel, long forward, long up);
  public static final native int FMOD_System_Get3DNumListeners(long system, long numlisteners);
  public static final native int FMOD_System_Get3DSettings(long system, long dopplerscale, long distancefactor, long rolloffscale);
  public static final native int FMOD_System_GetAdvancedSettings(long system, long settings);
  public static final native int FMOD_System_GetChannelsPlaying(long system, long channels, long realchannels);
  public static final native int FMOD_System_GetCPUUsage(long system, long dsp, long stream, long geometry, long update, long total);
  public static final native int FMOD_System_GetDSPBufferSize(long system, long bufferlength, long numbuffers);
  public static final native int FMOD_System_GetDSPInfoByPlugin(long system, long handle, long description);
  public static final native int FMOD_System_GetDriver(long system, long driver);
  public static final native int FMOD_System_GetDriverInfo(long system, int id, String name, int namelen, long guid, long systemrate, long speakermode, long speakermodechannels);
  public static final native int FMOD_System_GetGeometryOcclusion(long system, long listener, long source, long direct, long reverb);
  public static final native int FMOD_System_GetGeometrySettings(long system, long maxworldsize);
  public static final native int FMOD_System_GetMasterSoundGroup(long system, long soundgroup);
  public static final native int FMOD_System_GetNetworkProxy(long system, String proxy, int proxylen);
  public static final native int FMOD_System_GetNetworkTimeout(long system, long timeout);
  public static final native int FMOD_System_GetNumDrivers(long system, long numdrivers);
  public static final native int FMOD_System_GetNumPlugins(long system, long plugintype, long numplugins);
  public static final native int FMOD_System_GetOutput(long system, long output);
  public static final native int FMOD_System_GetOutputByPlugin(long system, long handle);
  public static final native int FMOD_System_GetOutputHandle(long system, long handle);
  public static final native int FMOD_System_GetPluginHandle(long system, long plugintype, int index, long handle);
  public static final native int FMOD_System_GetPluginInfo(long system, long handle, long plugintype, String name, int namelen, long version);
  public static final native int FMOD_System_GetReverbProperties(long system, int instance, long prop);
  public static final native int FMOD_System_GetSoftwareChannels(long system, long numsoftwarechannels);
  public static final native int FMOD_System_GetSoftwareFormat(long system, long samplerate, long speakermode, long numrawspeakers);
  public static final native int FMOD_System_GetSpeakerPosition(long system, long speaker, long x, long y, long active);
  public static final native int FMOD_System_GetStreamBufferSize(long system, long filebuffersize, long filebuffersizetype);
  public static final native int FMOD_System_GetUserData(long system, long userdata);
  public static final native int FMOD_System_GetVersion(long system, long version);
  public static final native int FMOD_System_LoadGeometry(long system, long data, int datasize, long geometry);
  public static final native int FMOD_System_LoadPlugin(long system, String filename, long handle, long priority);
  public static final native int FMOD_System_LockDSP(long system);
  public static final native int FMOD_System_MixerResume(long system);
  public static final native int FMOD_System_MixerSuspend(long system);
  public static final native int FMOD_System_RegisterCodec(long system, long description, long handle, long priority);
  public static final native int FMOD_System_RegisterDSP(long system, long description, long handle);
  public static final native int FMOD_System_Set3DRolloffCallback(long system, long callback);
  public static final native int FMOD_System_SetAdvancedSettings(long system, long settings);
  public static final native int FMOD_System_SetCallback(long system, long callback, long callbackmask);
  public static final native int FMOD_System_SetDSPBufferSize(long system, long bufferlength, int numbuffers);
  public static final native int FMOD_System_SetDriver(long system, int driver);
  public static final native int FMOD_System_SetFileSystem(long system, long useropen, long userclose, long userread, long userseek, long userasyncread, long userasynccancel, int blockalign);
  public static final native int FMOD_System_SetGeometrySettings(long system, float maxworldsize);
  public static final native int FMOD_System_SetNetworkProxy(long system, String proxy);
  public static final native int FMOD_System_SetNetworkTimeout(long system, int timeout);
  public static final native int FMOD_System_SetOutput(long system, long output);
  public static final native int FMOD_System_SetOutputByPlugin(long system, long handle);
  public static final native int FMOD_System_SetPluginPath(long system, String path);
  public static final native int FMOD_System_SetReverbProperties(long system, int instance, long prop);
  public static final native int FMOD_System_SetSoftwareChannels(long system, int numsoftwarechannels);
  public static final native int FMOD_System_SetSoftwareFormat(long system, int samplerate, long speakermode, int numrawspeakers);
  public static final native int FMOD_System_SetSpeakerPosition(long system, long speaker, float x, float y, long active);
  public static final native int FMOD_System_SetStreamBufferSize(long system, long filebuffersize, long filebuffersizetype);
  public static final native int FMOD_System_SetUserData(long system, long userdata);
  public static final native int FMOD_System_UnloadPlugin(long system, long handle);
  public static final native int FMOD_System_UnlockDSP(long system);
  public static final native int FMOD_File_GetDiskBusy(long busy);
  public static final native int FMOD_File_SetDiskBusy(int busy);
  public static final native int FMOD_Memory_GetStats(long currentalloced, long maxalloced, long blocking);
  public static final native int FMOD_Memory_Initialize(long poolmem, int poollen, long useralloc, long userrealloc, long userfree, long memtypeflags);

  // Sound and SoundGroup
  public static final native int FMOD_Sound_AddSyncPoint(long sound, long offset, long offsettype, String name, long point);
  public static final native int FMOD_Sound_DeleteSyncPoint(long sound, long point);
  public static final native int FMOD_Sound_Get3DConeSettings(long sound, long insideconeangle, long outsideconeangle, long outsidevolume);
  public static final native int FMOD_Sound_Get3DCustomRolloff(long sound, long points, long numpoints);
  public static final native int FMOD_Sound_Get3DMinMaxDistance(long sound, long min, long max);
  public static final native int FMOD_Sound_GetDefaults(long sound, long frequency, long priority);
  public static final native int FMOD_Sound_GetFormat(long sound, long type, long format, long channels, long bits);
  public static final native int FMOD_Sound_GetLength(long sound, long lengthtype);
  public static final native int FMOD_Sound_GetLoopCount(long sound, long loopcount);
  public static final native int FMOD_Sound_GetLoopPoints(long sound, long loopstart, long loopstarttype, long loopend, long loopendtype);
  public static final native int FMOD_Sound_GetMode(long sound, long mode);
  public static final native int FMOD_Sound_GetMusicChannelVolume(long sound, int channel, long volume);
  public static final native int FMOD_Sound_GetMusicNumChannels(long sound, long numchannels);
  public static final native int FMOD_Sound_GetMusicSpeed(long sound, long speed);
  public static final native int FMOD_Sound_GetName(long sound, String name, int namelen);
  public static final native int FMOD_Sound_GetNumSubSounds(long sound, long numsubsounds);
  public static final native int FMOD_Sound_GetNumSyncPoints(long sound, long numsyncpoints);
  public static final native int FMOD_Sound_GetNumTags(long sound, long numtags, long numtagsupdated);
  public static final native int FMOD_Sound_GetOpenState(long sound, long openstate, long percentbuffered, long starving, long diskbusy);
  public static final native int FMOD_Sound_GetSoundGroup(long sound, long soundgroup);
  public static final native int FMOD_Sound_GetSubSound(long sound, int index, long subsound);
  public static final native int FMOD_Sound_GetSubSoundParent(long sound, long parentsound);
  public static final native int FMOD_Sound_GetSyncPoint(long sound, int index, long point);
  public static final native int FMOD_Sound_GetSyncPointInfo(long sound, long point, String name, int namelen, long offset, long offsettype);
  public static final native int FMOD_Sound_GetSystemObject(long sound, long system);
  public static final native int FMOD_Sound_GetTag(long sound, String name, int index, long tag);
  public static final native int FMOD_Sound_GetUserData(long sound, long userdata);
  public static final native int FMOD_Sound_Lock(long sound, long offset, long length, byte[] data1, byte[] data2, Object len1Holder, Object len2Holder, long[] lockState);
  public static final native int FMOD_Sound_ReadData(long sound, long buffer, long length, long read);
  public static final native int FMOD_Sound_Release(long sound);
  public static final native int FMOD_Sound_SeekData(long sound, long pcm);
  public static final native int FMOD_Sound_Set3DConeSettings(long sound, float insideconeangle, float outsideconeangle, float outsidevolume);
  public static final native int FMOD_Sound_Set3DCustomRolloff(long sound, long points, int numpoints);
  public static final native int FMOD_Sound_Set3DMinMaxDistance(long sound, float min, float max);
  public static final native int FMOD_Sound_SetDefaults(long sound, float frequency, int priority);
  public static final native int FMOD_Sound_SetLoopCount(long sound, int loopcount);
  public static final native int FMOD_Sound_SetLoopPoints(long sound, long loopstart, long loopstarttype, long loopend, long loopendtype);
  public static final native int FMOD_Sound_SetMode(long sound, long mode);
  public static final native int FMOD_Sound_SetMusicChannelVolume(long sound, int channel, float volume);
  public static final native int FMOD_Sound_SetMusicSpeed(long sound, float speed);
  public static final native int FMOD_Sound_SetSoundGroup(long sound, long soundgroup);
  public static final native int FMOD_Sound_SetUserData(long sound, long userdata);
  public static final native int FMOD_Sound_Unlock(long sound, long[] lockState);
  public static final native int FMOD_SoundGroup_GetMaxAudible(long soundgroup, long maxaudible);
  public static final native int FMOD_SoundGroup_GetMaxAudibleBehavior(long soundgroup, long behavior);
  public static final native int FMOD_SoundGroup_GetMuteFadeSpeed(long soundgroup, long speed);
  public static final native int FMOD_SoundGroup_GetName(long soundgroup, String name, int namelen);
  public static final native int FMOD_SoundGroup_GetNumPlaying(long soundgroup, long numplaying);
  public static final native int FMOD_SoundGroup_GetNumSounds(long soundgroup, long numsounds);
  public static final native int FMOD_SoundGroup_GetSound(long soundgroup, int index, long sound);
  public static final native int FMOD_SoundGroup_GetSystemObject(long soundgroup, long system);
  public static final native int FMOD_SoundGroup_GetUserData(long soundgroup, long userdata);
  public static final native int FMOD_SoundGroup_GetVolume(long soundgroup, long volume);
  public static final native int FMOD_SoundGroup_Release(long soundgroup);
  public static final native int FMOD_SoundGroup_SetMaxAudible(long soundgroup, int maxaudible);
  public static final native int FMOD_SoundGroup_SetMaxAudibleBehavior(long soundgroup, long behavior);
  public static final native int FMOD_SoundGroup_SetMuteFadeSpeed(long soundgroup, float speed);
  public static final native int FMOD_SoundGroup_SetUserData(long soundgroup, long userdata);
  public static final native int FMOD_SoundGroup_SetVolume(long soundgroup, float volume);
  public static final native int FMOD_SoundGroup_Stop(long soundgroup);

  // Channel and ChannelGroup
  public static final native int FMOD_ChannelGroup_AddDSP(long channelgroup, int index, long dsp);
  public static final native int FMOD_ChannelGroup_AddFadePoint(long channelgroup, java.math.BigInteger dspclock, float volume);
  public static final native int FMOD_ChannelGroup_AddGroup(long channelgroup, long group, long propagatedspclock, long connection);
  public static final native int FMOD_ChannelGroup_Get3DAttributes(long channelgroup, long pos, long vel);
  public static final native int FMOD_ChannelGroup_Get3DConeOrientation(long channelgroup, long orientation);
  public static final native int FMOD_ChannelGroup_Get3DConeSettings(long channelgroup, long insideconeangle, long outsideconeangle, long outsidevolume);
  public static final native int FMOD_ChannelGroup_Get3DCustomRolloff(long channelgroup, long points, long numpoints);
  public static final native int FMOD_ChannelGroup_Get3DDistanceFilter(long channelgroup, long custom, long customLevel, long centerFreq);
  public static final native int FMOD_ChannelGroup_Get3DDopplerLevel(long channelgroup, long level);
  public static final native int FMOD_ChannelGroup_Get3DLevel(long channelgroup, long level);
  public static final native int FMOD_ChannelGroup_Get3DMinMaxDistance(long channelgroup, long mindistance, long maxdistance);
  public static final native int FMOD_ChannelGroup_Get3DOcclusion(long channelgroup, long directocclusion, long reverbocclusion);
  public static final native int FMOD_ChannelGroup_Get3DSpread(long channelgroup, long angle);
  public static final native int FMOD_ChannelGroup_GetAudibility(long channelgroup, long audibility);
  public static final native int FMOD_ChannelGroup_GetChannel(long channelgroup, int index, long channel);
  public static final native int FMOD_ChannelGroup_GetDSP(long channelgroup, int index, long dsp);
  public static final native int FMOD_ChannelGroup_GetDSPClock(long channelgroup, long dspclock, long parentclock);
  public static final native int FMOD_ChannelGroup_GetDSPIndex(long channelgroup, long dsp, long index);
  public static final native int FMOD_ChannelGroup_GetDelay(long channelgroup, long dspclock_start, long dspclock_end, long stopchannels);
  public static final native int FMOD_ChannelGroup_GetFadePoints(long channelgroup, long numpoints, long point_dspclock, long point_volume);
  public static final native int FMOD_ChannelGroup_GetGroup(long channelgroup, int index, long group);
  public static final native int FMOD_ChannelGroup_GetLowPassGain(long channelgroup, long gain);
  public static final native int FMOD_ChannelGroup_GetMixMatrix(long channelgroup, long matrix, long outchannels, long inchannels, int inchannel_hop);
  public static final native int FMOD_ChannelGroup_GetMode(long channelgroup, long mode);
  public static final native int FMOD_ChannelGroup_GetMute(long channelgroup, long mute);
  public static final native int FMOD_ChannelGroup_GetName(long channelgroup, String name, int namelen);
  public static final native int FMOD_ChannelGroup_GetNumChannels(long channelgroup, long numchannels);
  public static final native int FMOD_ChannelGroup_GetNumDSPs(long channelgroup, long numdsps);
  public static final native int FMOD_ChannelGroup_GetNumGroups(long channelgroup, long numgroups);
  public static final native int FMOD_ChannelGroup_GetParentGroup(long channelgroup, long group);
  public static final native int FMOD_ChannelGroup_GetPaused(long channelgroup, long paused);
  public static final native int FMOD_ChannelGroup_GetPitch(long channelgroup, long pitch);
  public static final native int FMOD_ChannelGroup_GetReverbProperties(long channelgroup, int instance, long wet);
  public static final native int FMOD_ChannelGroup_GetSystemObject(long channelgroup, long system);
  public static final native int FMOD_ChannelGroup_GetUserData(long channelgroup, long userdata);
  public static final native int FMOD_ChannelGroup_GetVolume(long channelgroup, long volume);
  public static final native int FMOD_ChannelGroup_GetVolumeRamp(long channelgroup, long ramp);
  public static final native int FMOD_ChannelGroup_IsPlaying(long channelgroup, long isplaying);
  public static final native int FMOD_ChannelGroup_Release(long channelgroup);
  public static final native int FMOD_ChannelGroup_RemoveDSP(long channelgroup, long dsp);
  public static final native int FMOD_ChannelGroup_RemoveFadePoints(long channelgroup, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end);
  public static final native int FMOD_ChannelGroup_Set3DAttributes(long channelgroup, long pos, long vel);
  public static final native int FMOD_ChannelGroup_Set3DConeOrientation(long channelgroup, long orientation);
  public static final native int FMOD_ChannelGroup_Set3DConeSettings(long channelgroup, float insideconeangle, float outsideconeangle, float outsidevolume);
  public static final native int FMOD_ChannelGroup_Set3DCustomRolloff(long channelgroup, long points, int numpoints);
  public static final native int FMOD_ChannelGroup_Set3DDistanceFilter(long channelgroup, long custom, float customLevel, float centerFreq);
  public static final native int FMOD_ChannelGroup_Set3DDopplerLevel(long channelgroup, float level);
  public static final native int FMOD_ChannelGroup_Set3DLevel(long channelgroup, float level);
  public static final native int FMOD_ChannelGroup_Set3DMinMaxDistance(long channelgroup, float mindistance, float maxdistance);
  public static final native int FMOD_ChannelGroup_Set3DOcclusion(long channelgroup, float directocclusion, float reverbocclusion);
  public static final native int FMOD_ChannelGroup_Set3DSpread(long channelgroup, float angle);
  public static final native int FMOD_ChannelGroup_SetCallback(long channelgroup, long callback);
  public static final native int FMOD_ChannelGroup_SetDSPIndex(long channelgroup, long dsp, int index);
  public static final native int FMOD_ChannelGroup_SetDelay(long channelgroup, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end, long stopchannels);
  public static final native int FMOD_ChannelGroup_SetLowPassGain(long channelgroup, float gain);
  public static final native int FMOD_ChannelGroup_SetMixLevelsInput(long channelgroup, long levels, int numlevels);
  public static final native int FMOD_ChannelGroup_SetMixLevelsOutput(long channelgroup, float frontleft, float frontright, float center, float lfe, float surroundleft, float surroundright, float backleft, float backright);
  public static final native int FMOD_ChannelGroup_SetMixMatrix(long channelgroup, long matrix, int outchannels, int inchannels, int inchannel_hop);
  public static final native int FMOD_ChannelGroup_SetMode(long channelgroup, long mode);
  public static final native int FMOD_ChannelGroup_SetMute(long channelgroup, boolean mute);
  public static final native int FMOD_ChannelGroup_SetPan(long channelgroup, float pan);
  public static final native int FMOD_ChannelGroup_SetPaused(long channelgroup, boolean paused);
  public static final native int FMOD_ChannelGroup_SetPitch(long channelgroup, float pitch);
  public static final native int FMOD_ChannelGroup_SetReverbProperties(long channelgroup, int instance, float wet);
  public static final native int FMOD_ChannelGroup_SetUserData(long channelgroup, long userdata);
  public static final native int FMOD_ChannelGroup_SetVolume(long channelgroup, float volume);
  public static final native int FMOD_ChannelGroup_SetVolumeRamp(long channelgroup, long ramp);
  public static final native int FMOD_ChannelGroup_Stop(long channelgroup);
  public static final native int FMOD_Channel_AddDSP(long channel, int index, long dsp);
  public static final native int FMOD_Channel_AddFadePoint(long channel, java.math.BigInteger dspclock, float volume);
  public static final native int FMOD_Channel_Get3DAttributes(long channel, long pos, long vel);
  public static final native int FMOD_Channel_Get3DConeOrientation(long channel, long orientation);
  public static final native int FMOD_Channel_Get3DConeSettings(long channel, long insideconeangle, long outsideconeangle, long outsidevolume);
  public static final native int FMOD_Channel_Get3DCustomRolloff(long channel, long points, long numpoints);
  public static final native int FMOD_Channel_Get3DDistanceFilter(long channel, long custom, long customLevel, long centerFreq);
  public static final native int FMOD_Channel_Get3DDopplerLevel(long channel, long level);
  public static final native int FMOD_Channel_Get3DLevel(long channel, long level);
  public static final native int FMOD_Channel_Get3DMinMaxDistance(long channel, long mindistance, long maxdistance);
  public static final native int FMOD_Channel_Get3DOcclusion(long channel, long directocclusion, long reverbocclusion);
  public static final native int FMOD_Channel_Get3DSpread(long channel, long angle);
  public static final native float FMOD_Channel_GetAudibility(long channel);
  public static final native int FMOD_Channel_GetChannelGroup(long channel, long channelgroup);
  public static final native int FMOD_Channel_GetCurrentSound(long channel, long sound);
  public static final native int FMOD_Channel_GetDSP(long channel, int index, long dsp);
  public static final native int FMOD_Channel_GetDSPClock(long channel, long dspclock, long parentclock);
  public static final native int FMOD_Channel_GetDSPIndex(long channel, long dsp, long index);
  public static final native int FMOD_Channel_GetDelay(long channel, long dspclock_start, long dspclock_end, long stopchannels);
  public static final native int FMOD_Channel_GetFadePoints(long channel, long numpoints, long point_dspclock, long point_volume);
  public static final native int FMOD_Channel_GetFrequency(long channel, long frequency);
  public static final native int FMOD_Channel_GetIndex(long channel, long index);
  public static final native int FMOD_Channel_GetLoopCount(long channel, long loopcount);
  public static final native int FMOD_Channel_GetLoopPoints(long channel, long loopstart, long loopstarttype, long loopend, long loopendtype);
  public static final native int FMOD_Channel_GetLowPassGain(long channel, long gain);
  public static final native int FMOD_Channel_GetMixMatrix(long channel, long matrix, long outchannels, long inchannels, int inchannel_hop);
  public static final native int FMOD_Channel_GetMode(long channel, long mode);
  public static final native int FMOD_Channel_GetMute(long channel, long mute);
  public static final native int FMOD_Channel_GetNumDSPs(long channel, long numdsps);
  public static final native int FMOD_Channel_GetPaused(long channel, long paused);
  public static final native int FMOD_Channel_GetPitch(long channel, long pitch);
  public static final native long FMOD_Channel_GetPosition(long channel, long postype);
  public static final native int FMOD_Channel_GetPriority(long channel, long priority);
  public static final native int FMOD_Channel_GetReverbProperties(long channel, int instance, long wet);
  public static final native int FMOD_Channel_GetSystemObject(long channel, long system);
  public static final native int FMOD_Channel_GetUserData(long channel, long userdata);
  public static final native int FMOD_Channel_GetVolume(long channel, long volume);
  public static final native int FMOD_Channel_GetVolumeRamp(long channel, long ramp);
  public static final native boolean FMOD_Channel_IsPlaying(long channel);
  public static final native boolean FMOD_Channel_IsVirtual(long channel);
  public static final native int FMOD_Channel_RemoveDSP(long channel, long dsp);
  public static final native int FMOD_Channel_RemoveFadePoints(long channel, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end);
  public static final native int FMOD_Channel_Set3DAttributes(long channel, float posX, float posY, float posZ, float velX, float velY, float velZ);
  public static final native int FMOD_Channel_Set3DConeOrientation(long channel, long orientation);
  public static final native int FMOD_Channel_Set3DConeSettings(long channel, float insideconeangle, float outsideconeangle, float outsidevolume);
  public static final native int FMOD_Channel_Set3DCustomRolloff(long channel, long points, int numpoints);
  public static final native int FMOD_Channel_Set3DDistanceFilter(long channel, long custom, float customLevel, float centerFreq);
  public static final native int FMOD_Channel_Set3DDopplerLevel(long channel, float level);
  public static final native int FMOD_Channel_Set3DLevel(long channel, float level);
  public static final native int FMOD_Channel_Set3DMinMaxDistance(long channel, float mindistance, float maxdistance);
  public static final native int FMOD_Channel_Set3DOcclusion(long channel, float directocclusion, float reverbocclusion);
  public static final native int FMOD_Channel_Set3DSpread(long channel, float angle);
  public static final native int FMOD_Channel_SetCallback(long channel, long callback);
  public static final native int FMOD_Channel_SetChannelGroup(long channel, long channelgroup);
  public static final native int FMOD_Channel_SetDSPIndex(long channel, long dsp, int index);
  public static final native int FMOD_Channel_SetDelay(long channel, java.math.BigInteger dspclock_start, java.math.BigInteger dspclock_end, long stopchannels);
  public static final native int FMOD_Channel_SetFrequency(long channel, float frequency);
  public static final native int FMOD_Channel_SetLoopCount(long channel, int loopcount);
  public static final native int FMOD_Channel_SetLoopPoints(long channel, long loopstart, long loopstarttype, long loopend, long loopendtype);
  public static final native int FMOD_Channel_SetLowPassGain(long channel, float gain);
  public static final native int FMOD_Channel_SetMixLevelsInput(long channel, long levels, int numlevels);
  public static final native int FMOD_Channel_SetMixLevelsOutput(long channel, float frontleft, float frontright, float center, float lfe, float surroundleft, float surroundright, float backleft, float backright);
  public static final native int FMOD_Channel_SetMixMatrix(long channel, long matrix, int outchannels, int inchannels, int inchannel_hop);
  public static final native int FMOD_Channel_SetMode(long channel, long mode);
  public static final native int FMOD_Channel_SetMute(long channel, long mute);
  public static final native int FMOD_Channel_SetPan(long channel, float pan);
  public static final native int FMOD_Channel_SetPaused(long channel, long paused);
  public static final native int FMOD_Channel_SetPitch(long channel, float pitch);
  public static final native int FMOD_Channel_SetPosition(long channel, long position);
  public static final native int FMOD_Channel_SetPriority(long channel, int priority);
  public static final native int FMOD_Channel_SetReverbProperties(long channel, int instance, float wet);
  public static final native int FMOD_Channel_SetUserData(long channel, long userdata);
  public static final native int FMOD_Channel_SetVolume(long channel, float volume);
  public static final native int FMOD_Channel_SetVolumeRamp(long channel, long ramp);
  public static final native int FMOD_Channel_Stop(long channel);

  // DSP and DSPConnection
  public static final native int FMOD_DSP_AddInput(long dsp, long input, long connection, long type);
  public static final native int FMOD_DSP_DisconnectAll(long dsp, long inputs, long outputs);
  public static final native int FMOD_DSP_DisconnectFrom(long dsp, long target, long connection);
  public static final native int FMOD_DSP_GetActive(long dsp, long active);
  public static final native int FMOD_DSP_GetBypass(long dsp, long bypass);
  public static final native int FMOD_DSP_GetChannelFormat(long dsp, long channelmask, long numchannels, long source_speakermode);
  public static final native int FMOD_DSP_GetDataParameterIndex(long dsp, int datatype, long index);
  public static final native int FMOD_DSP_GetIdle(long dsp, long idle);
  public static final native int FMOD_DSP_GetInfo(long dsp, String name, long version, long channels, long configwidth, long configheight);
  public static final native int FMOD_DSP_GetInput(long dsp, int index, long input, long inputconnection);
  public static final native int FMOD_DSP_GetMeteringEnabled(long dsp, long inputEnabled, long outputEnabled);
  public static final native int FMOD_DSP_GetMeteringInfo(long dsp, long inputInfo, long outputInfo);
  public static final native int FMOD_DSP_GetNumInputs(long dsp, long numinputs);
  public static final native int FMOD_DSP_GetNumOutputs(long dsp, long numoutputs);
  public static final native int FMOD_DSP_GetNumParameters(long dsp, long numparams);
  public static final native int FMOD_DSP_GetOutput(long dsp, int index, long output, long outputconnection);
  public static final native int FMOD_DSP_GetOutputChannelFormat(long dsp, long inmask, int inchannels, long inspeakermode, long outmask, long outchannels, long outspeakermode);
  public static final native int FMOD_DSP_GetParameterBool(long dsp, int index, long value, String valuestr, int valuestrlen);
  public static final native int FMOD_DSP_GetParameterData(long dsp, int index, long data, long length, String valuestr, int valuestrlen);
  public static final native int FMOD_DSP_GetParameterFloat(long dsp, int index, long value, String valuestr, int valuestrlen);
  public static final native int FMOD_DSP_GetParameterInfo(long dsp, int index, long desc);
  public static final native int FMOD_DSP_GetParameterInt(long dsp, int index, long value, String valuestr, int valuestrlen);
  public static final native int FMOD_DSP_GetSystemObject(long dsp, long system);
  public static final native int FMOD_DSP_GetType(long dsp, long type);
  public static final native int FMOD_DSP_GetUserData(long dsp, long userdata);
  public static final native int FMOD_DSP_GetWetDryMix(long dsp, long prewet, long postwet, long dry);
  public static final native int FMOD_DSP_Release(long dsp);
  public static final native int FMOD_DSP_Reset(long dsp);
  public static final native int FMOD_DSP_SetActive(long dsp, long active);
  public static final native int FMOD_DSP_SetBypass(long dsp, long bypass);
  public static final native int FMOD_DSP_SetChannelFormat(long dsp, long channelmask, int numchannels, long source_speakermode);
  public static final native int FMOD_DSP_SetMeteringEnabled(long dsp, long inputEnabled, long outputEnabled);
  public static final native int FMOD_DSP_SetParameterBool(long dsp, int index, long value);
  public static final native int FMOD_DSP_SetParameterData(long dsp, int index, long data, long length);
  public static final native int FMOD_DSP_SetParameterFloat(long dsp, int index, float value);
  public static final native int FMOD_DSP_SetParameterInt(long dsp, int index, int value);
  public static final native int FMOD_DSP_SetUserData(long dsp, long userdata);
  public static final native int FMOD_DSP_SetWetDryMix(long dsp, float prewet, float postwet, float dry);
  public static final native int FMOD_DSP_ShowConfigDialog(long dsp, long hwnd, long show);
  public static final native int FMOD_DSPConnection_GetInput(long dspconnection, long input);
  public static final native int FMOD_DSPConnection_GetMix(long dspconnection, long volume);
  public static final native int FMOD_DSPConnection_GetMixMatrix(long dspconnection, long matrix, long outchannels, long inchannels, int inchannel_hop);
  public static final native int FMOD_DSPConnection_GetOutput(long dspconnection, long output);
  public static final native int FMOD_DSPConnection_GetType(long dspconnection, long type);
  public static final native int FMOD_DSPConnection_GetUserData(long dspconnection, long userdata);
  public static final native int FMOD_DSPConnection_SetMix(long dspconnection, float volume);
  public static final native int FMOD_DSPConnection_SetMixMatrix(long dspconnection, long matrix, int outchannels, int inchannels, int inchannel_hop);
  public static final native int FMOD_DSPConnection_SetUserData(long dspconnection, long userdata);

  // Geometry and Reverb3D
  public static final native int FMOD_Geometry_AddPolygon(long geometry, float directocclusion, float reverbocclusion, long doublesided, int numvertices, long vertices, long polygonindex);
  public static final native int FMOD_Geometry_GetActive(long geometry, long active);
  public static final native int FMOD_Geometry_GetMaxPolygons(long geometry, long maxpolygons, long maxvertices);
  public static final native int FMOD_Geometry_GetNumPolygons(long geometry, long numpolygons);
  public static final native int FMOD_Geometry_GetPolygonAttributes(long geometry, int index, long directocclusion, long reverbocclusion, long doublesided);
  public static final native int FMOD_Geometry_GetPolygonNumVertices(long geometry, int index, long numvertices);
  public static final native int FMOD_Geometry_GetPolygonVertex(long geometry, int index, int vertexindex, long vertex);
  public static final native int FMOD_Geometry_GetPosition(long geometry, long position);
  public static final native int FMOD_Geometry_GetRotation(long geometry, long forward, long up);
  public static final native int FMOD_Geometry_GetScale(long geometry, long scale);
  public static final native int FMOD_Geometry_GetUserData(long geometry, long userdata);
  public static final native int FMOD_Geometry_Release(long geometry);
  public static final native int FMOD_Geometry_Save(long geometry, long data, long datasize);
  public static final native int FMOD_Geometry_SetActive(long geometry, long active);
  public static final native int FMOD_Geometry_SetPolygonAttributes(long geometry, int index, float directocclusion, float reverbocclusion, long doublesided);
  public static final native int FMOD_Geometry_SetPolygonVertex(long geometry, int index, int vertexindex, long vertex);
  public static final native int FMOD_Geometry_SetPosition(long geometry, long position);
  public static final native int FMOD_Geometry_SetRotation(long geometry, long forward, long up);
  public static final native int FMOD_Geometry_SetScale(long geometry, long scale);
  public static final native int FMOD_Geometry_SetUserData(long geometry, long userdata);
  public static final native int FMOD_Reverb3D_Get3DAttributes(long reverb3d, long position, long mindistance, long maxdistance);
  public static final native int FMOD_Reverb3D_GetActive(long reverb3d, long active);
  public static final native int FMOD_Reverb3D_GetProperties(long reverb3d, long properties);
  public static final native int FMOD_Reverb3D_GetUserData(long reverb3d, long userdata);
  public static final native int FMOD_Reverb3D_Release(long reverb3d);
  public static final native int FMOD_Reverb3D_Set3DAttributes(long reverb3d, long position, float mindistance, float maxdistance);
  public static final native int FMOD_Reverb3D_SetActive(long reverb3d, long active);
  public static final native int FMOD_Reverb3D_SetProperties(long reverb3d, long properties);
  public static final native int FMOD_Reverb3D_SetUserData(long reverb3d, long userdata);
}
