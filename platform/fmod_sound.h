// FMOD Core: Sound and SoundGroup functions, and the types only they use.
#pragma once

#include "fmod_common.h"

#ifdef __cplusplus
extern "C" {
#endif

// Being incomplete here, FMOD_TAG can be named and pointed to, but code that only includes this
// header cannot allocate one or read its fields. A buffer for GetTag must therefore be declared
// where the full layout is known.
typedef struct FMOD_TAG FMOD_TAG;  // crosses only by address

// The int base fixes the enum at the width of the int FMOD writes. READY, LOADING and ERROR take
// 0, 1 and 2 by order, so inserting a name before them would shift what each reported value means.
typedef enum FMOD_OPENSTATE : int {
  FMOD_OPENSTATE_READY,
  FMOD_OPENSTATE_LOADING,
  FMOD_OPENSTATE_ERROR,
  FMOD_OPENSTATE_MAX = 8,
  FMOD_OPENSTATE_FORCEINT = 65536
} FMOD_OPENSTATE;

// FAIL, MUTE and STEALLOWEST are 0, 1 and 2, and MAX is 3, their count. SetMaxAudibleBehavior
// picks one of them to decide what happens to a sound that would go past the group's SetMaxAudible
// limit.
typedef enum FMOD_SOUNDGROUP_BEHAVIOR : int {
  FMOD_SOUNDGROUP_BEHAVIOR_FAIL,
  FMOD_SOUNDGROUP_BEHAVIOR_MUTE,
  FMOD_SOUNDGROUP_BEHAVIOR_STEALLOWEST,
  FMOD_SOUNDGROUP_BEHAVIOR_MAX,
  FMOD_SOUNDGROUP_BEHAVIOR_FORCEINT = 65536
} FMOD_SOUNDGROUP_BEHAVIOR;

FMOD_RESULT F_CALL FMOD_Sound_Release(FMOD_SOUND *sound);
// Returns the locked span of sample data as up to two pieces, ptr1 with len1 bytes and ptr2 with
// len2, so a span that runs off the end of the buffer continues from its start. Unlock must get
// the same four values back.
FMOD_RESULT F_CALL FMOD_Sound_Lock(FMOD_SOUND *sound, unsigned int offset, unsigned int length,
                                   void **ptr1, void **ptr2, unsigned int *len1,
                                   unsigned int *len2);
FMOD_RESULT F_CALL FMOD_Sound_Unlock(FMOD_SOUND *sound, void *ptr1, void *ptr2, unsigned int len1,
                                     unsigned int len2);
// lengthtype picks the unit: a 2-second sound at 48000 Hz reports 2000 with FMOD_TIMEUNIT_MS and
// 96000 with FMOD_TIMEUNIT_PCM.
FMOD_RESULT F_CALL FMOD_Sound_GetLength(FMOD_SOUND *sound, unsigned int *length,
                                        FMOD_TIMEUNIT lengthtype);
FMOD_RESULT F_CALL FMOD_Sound_GetFormat(FMOD_SOUND *sound, FMOD_SOUND_TYPE *type,
                                        FMOD_SOUND_FORMAT *format, int *channels, int *bits);
// frequency and priority are what a channel playing this sound starts with; SetDefaults changes
// both.
FMOD_RESULT F_CALL FMOD_Sound_GetDefaults(FMOD_SOUND *sound, float *frequency, int *priority);
FMOD_RESULT F_CALL FMOD_Sound_SetMode(FMOD_SOUND *sound, FMOD_MODE mode);
FMOD_RESULT F_CALL FMOD_Sound_GetMode(FMOD_SOUND *sound, FMOD_MODE *mode);
FMOD_RESULT F_CALL FMOD_Sound_SetLoopCount(FMOD_SOUND *sound, int loopcount);
FMOD_RESULT F_CALL FMOD_Sound_GetLoopCount(FMOD_SOUND *sound, int *loopcount);
FMOD_RESULT F_CALL FMOD_Sound_GetUserData(FMOD_SOUND *sound, void **userdata);
FMOD_RESULT F_CALL FMOD_Sound_SetUserData(FMOD_SOUND *sound, void *userdata);

FMOD_RESULT F_CALL FMOD_Sound_GetSystemObject(FMOD_SOUND *sound, FMOD_SYSTEM **system);
// Decodes up to length bytes into buffer and writes the count actually read through read. SeekData
// sets, in PCM samples, where the next ReadData begins.
FMOD_RESULT F_CALL FMOD_Sound_ReadData(FMOD_SOUND *sound, void *buffer, unsigned int length,
                                       unsigned int *read);
FMOD_RESULT F_CALL FMOD_Sound_SeekData(FMOD_SOUND *sound, unsigned int pcm);
FMOD_RESULT F_CALL FMOD_Sound_SetDefaults(FMOD_SOUND *sound, float frequency, int priority);
FMOD_RESULT F_CALL FMOD_Sound_Set3DMinMaxDistance(FMOD_SOUND *sound, float min, float max);
FMOD_RESULT F_CALL FMOD_Sound_Get3DMinMaxDistance(FMOD_SOUND *sound, float *min, float *max);
FMOD_RESULT F_CALL FMOD_Sound_Set3DConeSettings(FMOD_SOUND *sound, float insideconeangle,
                                                float outsideconeangle, float outsidevolume);
FMOD_RESULT F_CALL FMOD_Sound_Get3DConeSettings(FMOD_SOUND *sound, float *insideconeangle,
                                                float *outsideconeangle, float *outsidevolume);
// The numpoints points form the rolloff curve. Get3DCustomRolloff hands back a pointer to an array
// rather than filling caller storage.
FMOD_RESULT F_CALL FMOD_Sound_Set3DCustomRolloff(FMOD_SOUND *sound, FMOD_VECTOR *points,
                                                 int numpoints);
FMOD_RESULT F_CALL FMOD_Sound_Get3DCustomRolloff(FMOD_SOUND *sound, FMOD_VECTOR **points,
                                                 int *numpoints);
// index runs from zero up to one less than GetNumSubSounds reports. GetSubSoundParent leads from a
// subsound back to the sound that holds it.
FMOD_RESULT F_CALL FMOD_Sound_GetSubSound(FMOD_SOUND *sound, int index, FMOD_SOUND **subsound);
FMOD_RESULT F_CALL FMOD_Sound_GetSubSoundParent(FMOD_SOUND *sound, FMOD_SOUND **parentsound);
FMOD_RESULT F_CALL FMOD_Sound_GetName(FMOD_SOUND *sound, char *name, int namelen);
FMOD_RESULT F_CALL FMOD_Sound_GetNumSubSounds(FMOD_SOUND *sound, int *numsubsounds);
// numtags counts all tags and numtagsupdated counts those changed since the last check; GetTag
// finds a tag by name and index.
FMOD_RESULT F_CALL FMOD_Sound_GetNumTags(FMOD_SOUND *sound, int *numtags, int *numtagsupdated);
FMOD_RESULT F_CALL FMOD_Sound_GetTag(FMOD_SOUND *sound, const char *name, int index, FMOD_TAG *tag);
// openstate tells whether the sound is ready, still loading or failed. percentbuffered runs from 0
// to 100, and starving and diskbusy report stream pressure.
FMOD_RESULT F_CALL FMOD_Sound_GetOpenState(FMOD_SOUND *sound, FMOD_OPENSTATE *openstate,
                                           unsigned int *percentbuffered, FMOD_BOOL *starving,
                                           FMOD_BOOL *diskbusy);
FMOD_RESULT F_CALL FMOD_Sound_SetSoundGroup(FMOD_SOUND *sound, FMOD_SOUNDGROUP *soundgroup);
FMOD_RESULT F_CALL FMOD_Sound_GetSoundGroup(FMOD_SOUND *sound, FMOD_SOUNDGROUP **soundgroup);
FMOD_RESULT F_CALL FMOD_Sound_GetNumSyncPoints(FMOD_SOUND *sound, int *numsyncpoints);
// Sync points are reached by index, from zero below GetNumSyncPoints. The handle returned is what
// GetSyncPointInfo and DeleteSyncPoint take.
FMOD_RESULT F_CALL FMOD_Sound_GetSyncPoint(FMOD_SOUND *sound, int index, FMOD_SYNCPOINT **point);
FMOD_RESULT F_CALL FMOD_Sound_GetSyncPointInfo(FMOD_SOUND *sound, FMOD_SYNCPOINT *point, char *name,
                                               int namelen, unsigned int *offset,
                                               FMOD_TIMEUNIT offsettype);
FMOD_RESULT F_CALL FMOD_Sound_AddSyncPoint(FMOD_SOUND *sound, unsigned int offset,
                                           FMOD_TIMEUNIT offsettype, const char *name,
                                           FMOD_SYNCPOINT **point);
FMOD_RESULT F_CALL FMOD_Sound_DeleteSyncPoint(FMOD_SOUND *sound, FMOD_SYNCPOINT *point);
// Each end has its own unit, so loopstart may be given in milliseconds and loopend in PCM samples.
FMOD_RESULT F_CALL FMOD_Sound_SetLoopPoints(FMOD_SOUND *sound, unsigned int loopstart,
                                            FMOD_TIMEUNIT loopstarttype, unsigned int loopend,
                                            FMOD_TIMEUNIT loopendtype);
FMOD_RESULT F_CALL FMOD_Sound_GetLoopPoints(FMOD_SOUND *sound, unsigned int *loopstart,
                                            FMOD_TIMEUNIT loopstarttype, unsigned int *loopend,
                                            FMOD_TIMEUNIT loopendtype);
// The music calls act on a module format's own internal channels; channel runs from zero below the
// count reported here.
FMOD_RESULT F_CALL FMOD_Sound_GetMusicNumChannels(FMOD_SOUND *sound, int *numchannels);
FMOD_RESULT F_CALL FMOD_Sound_SetMusicChannelVolume(FMOD_SOUND *sound, int channel, float volume);
FMOD_RESULT F_CALL FMOD_Sound_GetMusicChannelVolume(FMOD_SOUND *sound, int channel, float *volume);
FMOD_RESULT F_CALL FMOD_Sound_SetMusicSpeed(FMOD_SOUND *sound, float speed);
FMOD_RESULT F_CALL FMOD_Sound_GetMusicSpeed(FMOD_SOUND *sound, float *speed);

FMOD_RESULT F_CALL FMOD_SoundGroup_Release(FMOD_SOUNDGROUP *soundgroup);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetSystemObject(FMOD_SOUNDGROUP *soundgroup,
                                                   FMOD_SYSTEM **system);
// maxaudible caps how many sounds of the group play at once, and the behavior set below decides
// what happens beyond that cap.
FMOD_RESULT F_CALL FMOD_SoundGroup_SetMaxAudible(FMOD_SOUNDGROUP *soundgroup, int maxaudible);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetMaxAudible(FMOD_SOUNDGROUP *soundgroup, int *maxaudible);
FMOD_RESULT F_CALL FMOD_SoundGroup_SetMaxAudibleBehavior(FMOD_SOUNDGROUP *soundgroup,
                                                         FMOD_SOUNDGROUP_BEHAVIOR behavior);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetMaxAudibleBehavior(FMOD_SOUNDGROUP *soundgroup,
                                                         FMOD_SOUNDGROUP_BEHAVIOR *behavior);
// The fade speed applies when the group's behavior is MUTE and a sound is faded out or back in.
FMOD_RESULT F_CALL FMOD_SoundGroup_SetMuteFadeSpeed(FMOD_SOUNDGROUP *soundgroup, float speed);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetMuteFadeSpeed(FMOD_SOUNDGROUP *soundgroup, float *speed);
FMOD_RESULT F_CALL FMOD_SoundGroup_SetVolume(FMOD_SOUNDGROUP *soundgroup, float volume);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetVolume(FMOD_SOUNDGROUP *soundgroup, float *volume);
FMOD_RESULT F_CALL FMOD_SoundGroup_Stop(FMOD_SOUNDGROUP *soundgroup);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetName(FMOD_SOUNDGROUP *soundgroup, char *name, int namelen);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetNumSounds(FMOD_SOUNDGROUP *soundgroup, int *numsounds);
// index runs from zero below GetNumSounds. GetNumPlaying counts only the group's sounds that are
// playing now.
FMOD_RESULT F_CALL FMOD_SoundGroup_GetSound(FMOD_SOUNDGROUP *soundgroup, int index,
                                            FMOD_SOUND **sound);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetNumPlaying(FMOD_SOUNDGROUP *soundgroup, int *numplaying);
FMOD_RESULT F_CALL FMOD_SoundGroup_SetUserData(FMOD_SOUNDGROUP *soundgroup, void *userdata);
FMOD_RESULT F_CALL FMOD_SoundGroup_GetUserData(FMOD_SOUNDGROUP *soundgroup, void **userdata);

#ifdef __cplusplus
}
#endif
