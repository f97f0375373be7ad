#!/usr/bin/env bash
# Builds the jars a Java program uses, in BUILD/package:
#   lyrebridge-VERSION.jar          the Java API and the bridge of every platform built: Linux
#                                   x86-64 always, Windows x86-64 and x86 once `make windows`
#                                   has left their DLLs in dist/
#   lyrebridge-fmodsim-VERSION.jar  the simulated engine: fmodsim.Sim, its library and the
#                                   stand-ins for FMOD's libraries (tests and the demo)
#   lyrebridge-VERSION-javadoc.jar  the API documentation (doclint-clean, or the build fails)
#   *.pom                           one per jar, for a local Maven repository
#   lyrebridge-VERSION-symbols.zip  the bridge's debug symbols, for reading crash reports (the
#                                   simulated engine's go into lyrebridge-fmodsim-VERSION-symbols.zip)
# Natives sit in the jars under fmod/natives/<os>-<arch>/, stripped, each with a debug link
# to its symbols file.
#
#   scripts/package.sh BUILD_DIR VERSION JAVADOC_TOOL JAR_TOOL
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
javadoc=$3
jar=$4
root=$(cd "$(dirname "$0")/.." && pwd)
out=$build/package
stage=$build/package-stage
rm -rf "$stage"
mkdir -p "$out" "$stage"

product=lyrebridge-$version
sim=lyrebridge-fmodsim-$version

# strip PREFIX LIBRARY DESTINATION SYMBOLS: a stripped copy with a debug link, its symbols kept
# apart under SYMBOLS.
strip_into() {
  local prefix=$1 library=$2 destination=$3 name
  name=$(basename "$library")
  mkdir -p "$destination" "$4/$(basename "$destination")"
  local symbols=$4/$(basename "$destination")/$name.debug
  "${prefix}objcopy" --only-keep-debug "$library" "$symbols"
  "${prefix}strip" --strip-unneeded -o "$destination/$name" "$library"
  (cd "$(dirname "$symbols")" && "${prefix}objcopy" --add-gnu-debuglink="$name.debug" \
    "$destination/$name")
}

manifest() {  # TITLE
  printf 'Implementation-Title: %s\nImplementation-Version: %s\n' "$1" "$version"
}

# The product: the fmod package and the bridge of each platform built.
mkdir -p "$stage/product"
(cd "$stage/product" && "$jar" --extract --file "$build/java/lyrebridge.jar")
rm -rf "$stage/product/META-INF"
natives=$stage/product/fmod/natives
strip_into "" "$build/lib/liblyrebridge64.so" "$natives/linux-x86-64" "$stage/symbols"
platforms=(linux-x86-64)
for pair in x64:windows-x86-64:x86_64:lyrebridge64 x86:windows-x86:i686:lyrebridge32; do
  IFS=: read -r dist folder cpu dll <<<"$pair"
  built=$root/dist/windows-$dist/$dll.dll
  [[ -f $built ]] || continue
  strip_into "$cpu-w64-mingw32-" "$built" "$natives/$folder" "$stage/symbols"
  platforms+=("$folder")
done
manifest lyrebridge >"$stage/product.mf"
echo "Automatic-Module-Name: lyrebridge" >>"$stage/product.mf"
"$jar" --create --file "$out/$product.jar" --manifest "$stage/product.mf" -C "$stage/product" .

# The simulated engine: its control class and libraries, FMOD's stand-ins among them.
mkdir -p "$stage/sim"
(cd "$stage/sim" && "$jar" --extract --file "$build/java/lyrebridge-fmodsim.jar")
rm -rf "$stage/sim/META-INF"
for library in libfmod.so libfmodstudio.so libfmodsim.so; do
  strip_into "" "$build/lib/$library" "$stage/sim/fmod/natives/linux-x86-64" "$stage/sim-symbols"
done
manifest lyrebridge-fmodsim >"$stage/sim.mf"
"$jar" --create --file "$out/$sim.jar" --manifest "$stage/sim.mf" -C "$stage/sim" .

(cd "$stage/symbols" && rm -f "$out/$product-symbols.zip" && "$jar" --create --no-manifest \
  --file "$out/$product-symbols.zip" .)
(cd "$stage/sim-symbols" && rm -f "$out/$sim-symbols.zip" && "$jar" --create --no-manifest \
  --file "$out/$sim-symbols.zip" .)

# The API documentation, rebuilt only when a source has changed. Every native has a comment.
sources=$root/java/src/fmod
undocumented=$(awk '/^  public static final native / && prev !~ /\*\/$/ { print FNR ": " $0 } { prev = $0 }' \
  "$sources/quillonJNI.java")
[[ -z $undocumented ]] || { echo "package: natives without a doc comment:"$'\n'"$undocumented" >&2; exit 1; }
if [[ ! -f $out/$product-javadoc.jar ]] ||
  [[ -n $(find "$sources" -newer "$out/$product-javadoc.jar" -name '*.java' | head -1) ]]; then
  "$javadoc" -quiet -Xdoclint:all,-missing -Werror -encoding UTF-8 -d "$stage/javadoc" \
    -sourcepath "$root/java/src" -subpackages fmod -windowtitle "lyrebridge $version" \
    -doctitle "lyrebridge $version: FMOD and voice chat for Java"
  "$jar" --create --file "$out/$product-javadoc.jar" -C "$stage/javadoc" .
fi

pom() {  # ARTIFACT NAME DESCRIPTION [DEPENDENCY]
  cat <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<project xmlns="http://maven.apache.org/POM/4.0.0"
         xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
         xsi:schemaLocation="http://maven.apache.org/POM/4.0.0 http://maven.apache.org/xsd/maven-4.0.0.xsd">
  <modelVersion>4.0.0</modelVersion>
  <groupId>lyrebridge</groupId>
  <artifactId>$1</artifactId>
  <version>$version</version>
  <packaging>jar</packaging>
  <name>$2</name>
  <description>$3</description>
  <properties>
    <maven.compiler.release>17</maven.compiler.release>
  </properties>
EOF
  if [[ -n ${4:-} ]]; then
    cat <<EOF
  <dependencies>
    <dependency>
      <groupId>lyrebridge</groupId>
      <artifactId>$4</artifactId>
      <version>$version</version>
    </dependency>
  </dependencies>
EOF
  fi
  echo "</project>"
}
pom lyrebridge "lyrebridge" \
  "FMOD Core and Studio for Java with a voice-chat audio path; natives for ${platforms[*]}" \
  >"$out/$product.pom"
pom lyrebridge-fmodsim "lyrebridge simulated FMOD" \
  "A simulated FMOD engine for tests and demos of lyrebridge (Linux x86-64)" lyrebridge \
  >"$out/$sim.pom"

rm -rf "$stage"
echo "package: $out/$product.jar (natives: ${platforms[*]}), $sim.jar, javadoc, poms, symbols"
