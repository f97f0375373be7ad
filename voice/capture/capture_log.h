// The native names that the capture path's log lines carry, as Java knows them.
#pragma once

namespace capture {

inline constexpr char kGetDataNative[] = "Java_fmod_quillonJNI_FMOD_1Sound_1GetData";
inline constexpr char kCreateRecordSoundNative[] =
    "Java_fmod_quillonJNI_FMOD_1System_1CreateRecordSound";

}  // namespace capture
