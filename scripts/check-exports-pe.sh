#!/usr/bin/env bash
# Checks a Windows bridge DLL's export and import tables, read back with objdump -p.
#
# Exports: exactly one per native that fmod.quillonJNI declares (the header javac -h wrote) and
# the host (Linux) library implements; on i386 under the name a 32-bit Windows JVM looks up
# first, `_Java_..._Name@N` with N = 8 (JNIEnv *, jclass) + 8 per long or double argument + 4
# per other argument, worked out here from the Java signatures, independently of the compiler.
# Natives declared but implemented nowhere yet are counted; --require-all makes them fail.
#
# Imports: only KERNEL32.dll, msvcrt.dll, FMOD's two DLLs by plain C name (Core from fmod.dll,
# Studio from fmodstudio.dll) and the WebRTC DLL; no runtime DLLs (libstdc++, libgcc,
# libwinpthread), which would have to ship too.
#
# Usage: check-exports-pe.sh OBJDUMP DLL HEADER BITS HOST_LIBRARY WEBRTC_DLL [--require-all]
set -euo pipefail
objdump=$1 dll=$2 header=$3 bits=$4 host_library=$5 webrtc_dll=$6 require_all=${7:-}
name=$(basename "$dll")
dump=$("$objdump" -p "$dll")
fail() {
  echo "check-exports: $name: $1" >&2
  [[ -z ${2:-} ]] || echo "$2" >&2
  exit 1
}

# Every declared native under its Windows export name.
declared=$(awk -v bits="$bits" '
  / \* Signature: / { signature = $3 }
  /^JNIEXPORT .* Java_fmod_quillonJNI_/ {
    if (bits == 64) { print $NF; next }
    args = substr(signature, 2, index(signature, ")") - 2)
    gsub(/\[+(L[^;]*;|[A-Z])/, "R", args)  # arrays are references
    gsub(/L[^;]*;/, "R", args)              # so are objects
    bytes = 8
    for (i = 1; i <= length(args); i++) bytes += substr(args, i, 1) ~ /[JD]/ ? 8 : 4
    print "_" $NF "@" bytes
  }' "$header" | sort -u)
implemented=$(nm -D --defined-only "$host_library" | awk '$3 ~ /^Java_fmod_quillonJNI_/ { print $3 }' |
  sort -u)
if [[ $bits == 64 ]]; then
  expected=$(comm -12 <(echo "$declared") <(echo "$implemented"))
else
  expected=$(grep -F -f <(sed 's/.*/_&@/' <<<"$implemented") <<<"$declared" || true)
fi

exported=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
  table && NF == 0 { table = 0 }
  table { print $NF }' <<<"$dump" | sort -u)
extra=$(comm -13 <(echo "$expected") <(echo "$exported"))
missing=$(comm -23 <(echo "$expected") <(echo "$exported"))
[[ -z $extra ]] || fail "exports names other than the natives the Linux library implements, as named here:" "$extra"
[[ -z $missing ]] || fail "lacks natives that the Linux library exports:" "$missing"
unimplemented=$(($(grep -c . <<<"$declared") - $(grep -c . <<<"$expected" || true)))
if [[ $require_all == --require-all && $unimplemented -gt 0 ]]; then
  fail "$unimplemented natives of fmod.quillonJNI are not implemented"
fi

# DLL and function of every import.
imports=$(awk '/DLL Name:/ { dll = $3; next }
  dll && NF == 0 { dll = "" }
  dll && $1 ~ /^[0-9a-f]+$/ && NF >= 3 { print dll, $NF }' <<<"$dump")
wrong=$(awk -v webrtc="$webrtc_dll" '
  { dll = tolower($1); function_ = $2 }
  dll == "kernel32.dll" || dll == "msvcrt.dll" { next }
  function_ ~ /@/ { print; next }  # FMOD and WebRTC export plain names
  dll == "fmod.dll" && function_ ~ /^FMOD_/ && function_ !~ /^FMOD_Studio_/ { next }
  dll == "fmodstudio.dll" && function_ ~ /^FMOD_Studio_/ { next }
  dll == tolower(webrtc) && function_ ~ /^(WebRtc|_ZN6webrtc|_ZNK6webrtc)/ { next }
  { print }' <<<"$imports")
[[ -z $wrong ]] || fail "imports that no shipped DLL provides:" "$wrong"

dlls=$(awk '{ print $1 }' <<<"$imports" | sort | uniq -c | awk '{ printf " %s (%d)", $2, $1 }')
echo "check-exports: $name exports $(grep -c . <<<"$exported") of $(grep -c . <<<"$declared")" \
  "natives ($unimplemented not implemented yet); imports$dlls"
