#!/usr/bin/env bash
# The packaged jars as a Java developer uses them: programs compiled against build/package's
# jars alone and run from an empty folder with nothing else on their paths (no
# java.library.path, no LD_LIBRARY_PATH), the natives loaded by the jar itself.
#
#   package_test.sh examples|loader PACKAGE_DIR SOURCE_DIR VERSION JDK_BIN
#
# examples: the README's programs, two of them touching nothing but fmod.quillonJNI (the
#   engine's libraries come from the simulator's jar on the class path, as FMOD's would come
#   from wherever the user put them), two on the simulated engine in real time.
# loader: two VMs extracting at once into a fresh cache, FMOD named by its system property,
#   and the errors for a missing FMOD and a platform the jar has no natives for.
set -euo pipefail
mode=$1 package=$2 source=$3 version=$4 jdk=$5
product=$package/lyrebridge-$version.jar
sim=$package/lyrebridge-fmodsim-$version.jar
data=$source/java/examples/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/classes" "$work/home"
unset LD_LIBRARY_PATH JAVA_TOOL_OPTIONS _JAVA_OPTIONS JDK_JAVA_OPTIONS
export HOME=$work/home XDG_CACHE_HOME=  # the default cache folder, empty at the start

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# run EXPECTED JAVA-ARGUMENTS...: a VM started in the empty folder must succeed, print a line
# matching EXPECTED and leave the folder empty.
run() {
  local expected=$1 output
  shift
  output=$(cd "$work/empty" && "$jdk/java" "$@" 2>&1) || fail "exit $? from java $*"$'\n'"$output"
  grep -qE -- "$expected" <<<"$output" || fail "no '$expected' from java $*"$'\n'"$output"
  [[ -z $(ls -A "$work/empty") ]] || fail "java $* left files in its working folder"
  printf '%s\n' "$output"
}

# refused EXPECTED JAVA-ARGUMENTS...: the VM must fail with EXPECTED in its output.
refused() {
  local expected=$1 output
  shift
  if output=$(cd "$work/empty" && "$jdk/java" "$@" 2>&1); then fail "java $* succeeded"; fi
  grep -qF -- "$expected" <<<"$output" || fail "no '$expected' from java $*"$'\n'"$output"
  echo "refused as expected: $expected"
}

# The examples need the product's jar alone to compile: they never name the simulator.
"$jdk/javac" -Xlint:all -Werror -d "$work/classes" -cp "$product" "$source"/java/examples/examples/*.java
examples=$product:$sim:$work/classes

case $mode in
examples)
  "$jdk/javac" -d "$work/classes" -cp "$examples" "$source"/java/examples/simulated/*.java
  run 'played .*click.wav: 120 ms long' -cp "$examples" examples.FirstSound "$data/click.wav"
  run 'recording: false, channels playing: 0' -cp "$examples" examples.OrderlyShutdown \
    "$data/examples.bank" event:/UI/Chime

  heard=$(run 'stopped' -cp "$examples" simulated.OnSimulatedEngine --speed 4 \
    examples.StudioEvent "$data/examples.bank" event:/UI/Chime | grep '^event:/UI/Chime: ')
  expected=$'event:/UI/Chime: started\nevent:/UI/Chime: marker Ring at 100 ms\nevent:/UI/Chime: marker Fade at 400 ms\nevent:/UI/Chime: stopped'
  [[ $heard == "$expected" ]] || fail "the Studio example heard:"$'\n'"$heard"
  echo "$heard"

  espeak-ng -w "$work/talker.wav" -s 150 "Can you hear me? The voice goes out and comes back."
  line=$(run 'captured [0-9]+ steps' -cp "$examples" simulated.OnSimulatedEngine --speed 4 \
    --near-talker "$work/talker.wav" examples.VoiceLoopback 1.5 | grep '^captured ')
  echo "$line"
  read -r _ steps _ voiced _ <<<"$line"
  ((steps >= 400 && voiced > 20)) || fail "too little came through: $line"
  ;;
loader)
  # Two VMs that start at once and both extract into the same fresh cache folder.
  cache=$work/cache
  for i in 1 2; do
    (cd "$work/empty" && "$jdk/java" -Dlyrebridge.cache.dir="$cache" -cp "$examples" \
      examples.FirstSound "$data/click.wav" >"$work/vm$i.log" 2>&1; echo $? >"$work/vm$i.rc") &
  done
  wait
  for i in 1 2; do
    [[ $(cat "$work/vm$i.rc") == 0 ]] || fail "VM $i of two: $(cat "$work/vm$i.log")"
  done
  natives=$cache/$version/linux-x86-64
  (cd "$work" && "$jdk/jar" --extract --file "$product" fmod/natives/linux-x86-64/liblyrebridge64.so)
  cmp -s "$natives/liblyrebridge64.so" "$work/fmod/natives/linux-x86-64/liblyrebridge64.so" ||
    fail "the cache does not hold the jar's bridge"
  [[ -z $(find "$natives" -name '.extract-*') ]] || fail "private copies left in $natives"
  ! readelf -d "$natives/liblyrebridge64.so" | grep -qE 'RPATH|RUNPATH' || fail "the bridge names a search path"
  ! readelf -S "$natives/liblyrebridge64.so" | grep -q '\.debug_info' || fail "the bridge is not stripped"
  ! "$jdk/jar" --list --file "$product" | grep -q '^fmodsim/' || fail "the product jar holds the simulator"

  # FMOD named by the system property, with no jar of the engine's on the class path.
  mkdir -p "$work/fmod-libs"
  (cd "$work" && "$jdk/jar" --extract --file "$sim" fmod/natives/linux-x86-64/libfmod.so \
    fmod/natives/linux-x86-64/libfmodstudio.so && mv fmod/natives/linux-x86-64/libfmod*.so fmod-libs/)
  run 'played' -Dlyrebridge.fmod.path="$work/fmod-libs" -cp "$product:$work/classes" \
    examples.FirstSound "$data/click.wav"

  refused "FMOD Studio's library (libfmodstudio.so) was not found" -cp "$product:$work/classes" \
    examples.FirstSound "$data/click.wav"
  refused "lyrebridge has no native library for Linux on sparc" -Dos.arch=sparc \
    -cp "$examples" examples.FirstSound "$data/click.wav"
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "package $mode: ok"
