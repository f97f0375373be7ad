#!/usr/bin/env bash
# Links a Windows bridge DLL (CMake runs it as the linker launcher, with the link command as
# its arguments). Before the link it reads what the objects need and provide:
#
#   - undefined FMOD_Studio_*, FMOD_*, WebRtc* and webrtc:: symbols become .def files and
#     import libraries for fmodstudio.dll, fmod.dll and the WebRTC DLL, so every call the
#     sources make is importable without the vendors' own import libraries;
#   - on i386, the defined `_Java_..._@N` natives become the export .def, so the DLL exports
#     exactly the names a 32-bit Windows JVM looks up first.
#
# Usage: windows-link.sh TOOL_PREFIX WORK_DIR WEBRTC_DLL LINK_COMMAND...
set -euo pipefail
tools=$1 work=$2 webrtc_dll=$3
shift 3
mkdir -p "$work"

# Object files and archives of the link, including those named in response files.
inputs=()
add_input() { [[ $1 != -* && ($1 == *.obj || $1 == *.o || $1 == *.a) ]] && inputs+=("$1") || true; }
for arg in "$@"; do
  if [[ $arg == @* ]]; then
    read -r -d "" -a listed <"${arg#@}" || true
    for item in "${listed[@]}"; do add_input "$item"; done
  else
    add_input "$arg"
  fi
done

# i386 C symbols carry a leading underscore that the names in a .def do not.
if [[ $tools == i686-* ]]; then strip=_; else strip=; fi
symbols() { "${tools}nm" -g "$1" "${inputs[@]}" | awk 'NF { print $NF }' | sort -u; }
needed=$(comm -23 <(symbols --undefined-only) <(symbols --defined-only) |
  sed -e 's/^__imp_//' -e "s/^$strip//")

# Writes LIBRARY/EXPORTS for one DLL and its import library; -k imports i386 stdcall names
# without their @N, as FMOD's DLLs export them.
extra=()
import_library() {
  local name=$1 dll=$2 names=$3
  rm -f "$work/$name.def" "$work/lib$name.a"
  [[ -n $names ]] || return 0
  { echo "LIBRARY $dll"; echo EXPORTS; sed 's/^/  /' <<<"$names"; } >"$work/$name.def"
  "${tools}dlltool" -d "$work/$name.def" -l "$work/lib$name.a" -D "$dll" ${strip:+-k}
  extra+=("$work/lib$name.a")
}
pick() { grep -E "$1" <<<"$needed" | grep -vE "${2:-^$}" || true; }
import_library fmodstudio fmodstudio.dll "$(pick '^FMOD_Studio_')"
import_library fmod fmod.dll "$(pick '^FMOD_' '^FMOD_Studio_')"
import_library webrtc "$webrtc_dll" "$(pick '^(WebRtc|_ZN6webrtc|_ZNK6webrtc)')"

if [[ -n $strip ]]; then
  natives=$("${tools}nm" -g --defined-only "${inputs[@]}" | awk '{ print $3 }' |
    grep -E '^_Java_[A-Za-z0-9_]+@[0-9]+$' | sort -u || true)
  { echo EXPORTS; sed -E 's/^_(.*)$/  _\1 = \1/' <<<"$natives"; } >"$work/exports.def"
  extra+=("$work/exports.def")
fi

exec "$@" "${extra[@]}"
