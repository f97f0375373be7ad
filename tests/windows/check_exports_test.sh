#!/usr/bin/env bash
# The Windows export and import check (scripts/check-exports-pe.sh) against small DLLs built
# here to be right or wrong in one way each: it must pass the right one and fail every other.
#
# Usage: check_exports_test.sh TOOL_PREFIX BITS
set -euo pipefail
tools=$1 bits=$2
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check-exports-pe.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# Two natives as javac -h declares them: Run(long, int, double) and Stop().
cat >natives.h <<'EOF'
/*
 * Class:     fmod_quillonJNI
 * Method:    Run
 * Signature: (JID)I
 */
JNIEXPORT jint JNICALL Java_fmod_quillonJNI_Run
  (JNIEnv *, jclass, jlong, jint, jdouble);

/*
 * Class:     fmod_quillonJNI
 * Method:    Stop
 * Signature: ()I
 */
JNIEXPORT jint JNICALL Java_fmod_quillonJNI_Stop
  (JNIEnv *, jclass);
EOF
# The Linux library implements Run only; Stop is declared but not implemented anywhere yet.
echo 'extern "C" int Java_fmod_quillonJNI_Run() { return 0; }' >host.cpp
g++ -shared -fPIC -o libhost.so host.cpp

# dll NAME [LINK ARGUMENTS...] < SOURCE: a DLL from the source, exporting like the bridge does:
# by __declspec(dllexport) on x86-64, through a .def from the object's symbols on i386.
dll() {
  local name=$1
  shift
  cat >"$name.cpp"
  if [[ $bits == 64 ]]; then
    "${tools}g++-posix" -shared -DEXPORT='__declspec(dllexport)' -o "$name.dll" "$name.cpp" "$@"
  else
    "${tools}g++-posix" -c -DEXPORT= -o "$name.o" "$name.cpp"
    { echo EXPORTS; "${tools}nm" -g --defined-only "$name.o" |
      awk '$3 ~ /^_(Java|helper)/ { print "  " $3 " = " substr($3, 2) }'; } >"$name.def"
    "${tools}g++-posix" -shared -o "$name.dll" "$name.o" "$name.def" "$@"
  fi
}
# Run as a native: (JNIEnv *, jclass, long, int, double) unless other arguments are given.
native() {
  echo "extern \"C\" EXPORT long __stdcall Java_fmod_quillonJNI_Run(void *, void *,"
  echo "    ${1:-long long, long, double}) { ${2:-return 0;} }"
}

expect() {
  local outcome=$1 what=$2 message=$3
  shift 3
  local output status=0
  output=$("$check" "${tools}objdump" "$@" 2>&1) || status=$?
  if [[ $outcome == pass && $status -ne 0 || $outcome == fail && $status -eq 0 ]] ||
    ! grep -qF -- "$message" <<<"$output"; then
    echo "FAILED: $what: expected to $outcome with \"$message\", got (status $status):"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}
run() {
  local outcome=$1 what=$2 message=$3 dll=$4
  shift 4
  expect "$outcome" "$what" "$message" "$dll" natives.h "$bits" libhost.so webrtc.dll "$@"
}

native | dll right -static
run pass "the implemented native, nothing else" "exports 1 of 2 natives (1 not implemented yet)" right.dll
run fail "a native missing from the declared set" "1 natives of fmod.quillonJNI are not implemented" \
  right.dll --require-all

native 'long long, long' | dll short -static
if [[ $bits == 32 ]]; then
  run fail "a native whose arguments disagree with its Java signature" "_Java_fmod_quillonJNI_Run@20" short.dll
fi

{ native; echo 'extern "C" EXPORT int helper() { return 1; }'; } | dll extra -static
run fail "an export that is not a native" "helper" extra.dll

echo 'int unexported() { return 1; }' | dll none -static -Wl,--exclude-all-symbols
run fail "a native that the Linux library implements but the DLL lacks" "lacks natives" none.dll

{ native; echo '#include <string>'; echo 'std::string kept() { return std::to_string(1); }'; } | dll runtime
run fail "the C++ runtime as a DLL of its own" "libstdc++" runtime.dll

# FMOD imported under its i386 decorated name (an import library made without dlltool -k).
decoration=$([[ $bits == 32 ]] && echo @4 || true)
printf 'LIBRARY fmod.dll\nEXPORTS\n  FMOD_System_Create%s\n' "$decoration" >fmod.def
"${tools}dlltool" -d fmod.def -l libfmod.a -D fmod.dll
{ echo 'extern "C" int __stdcall FMOD_System_Create(void **);'
  native '' 'void *s; return FMOD_System_Create(&s);'; } | dll decorated -static libfmod.a
if [[ $bits == 32 ]]; then
  run fail "FMOD imported by a decorated name" "FMOD_System_Create@4" decorated.dll
else
  run pass "FMOD imported by its plain name" "fmod.dll (1)" decorated.dll
fi

[[ $failures -eq 0 ]] && echo "check_exports_test: all cases behaved" || exit 1
