#!/usr/bin/env bash
# The smoke run loads the bridge under wine, and Windows loads every DLL a DLL imports. There
# is no Windows WebRTC here, so when the bridge imports one, a placeholder DLL of that name
# exports every imported name from a single function that says what it is and ends the
# process: it lets the loader resolve the imports and proves the smoke calls never reach WebRTC.
#
# Usage: windows-webrtc-placeholder.sh CXX WEBRTC_DEF SOURCE OUTPUT_DLL
set -euo pipefail
cxx=$1 def=$2 source=$3 output=$4
rm -f "$output"
[[ -f $def ]] || exit 0
placeholder_def=${def%.def}-placeholder.def
{
  echo "LIBRARY $(basename "$output")"
  echo EXPORTS
  awk 'NR > 2 && NF { print "  " $1 " = webrtcPlaceholderCalled" }' "$def"
} >"$placeholder_def"
"$cxx" -shared -static -o "$output" "$source" "$placeholder_def"
