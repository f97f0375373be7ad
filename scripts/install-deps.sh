#!/usr/bin/env bash
# The one list of Debian packages this project needs; installs whichever are missing.
# Used by `make demo`, `make test`, `make windows`, `make bench`, `make fuzz` and CI.
#
#   scripts/install-deps.sh [i386] [windows] [fuzz] [maven]    (base is always included)
set -euo pipefail

# group         packages
#   base:       building the bridge and running it on Linux (make demo)
#   i386:       the 32-bit Linux build and its tests (make test)
#   windows:    the two Windows DLLs and their smoke runs under wine (make windows)
#   fuzz:       clang and its libFuzzer and sanitizer runtimes for the fuzz targets (make fuzz)
#   maven:      Maven and its install plugin, to put the jars in a local repository (make maven-install)
#   unpack-*:   unpacked into $LYRE_DEPS_DIR instead of installed (see below), with their group
read -r -d '' list <<'EOF' || true
base            make cmake g++ binutils
base            openjdk-17-jdk-headless junit5
base            libgtest-dev libgmock-dev
base            libwebrtc-audio-processing-dev
base            espeak-ng sox fonts-dejavu-core
base            libjna-java
i386            g++-multilib libwebrtc-audio-processing-dev:i386
i386            libgtest-dev:i386 libgmock-dev:i386
windows         g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
windows         wine64 wine libz-mingw-w64 libc6:i386
fuzz            clang libclang-rt-14-dev
maven           maven libmaven-install-plugin-java
unpack-i386     openjdk-17-jre-headless:i386 zlib1g:i386
unpack-windows  wine32:i386 libwine:i386
EOF

# The i386 JVM and 32-bit wine are not installed through apt: their i386 libraries must match
# the versions of their amd64 twins, so on a machine whose packages are older than the
# archive's, apt would upgrade dozens of the machine's own packages (systemd, openssl, the JDK
# itself). Unpacked into a private folder, they leave the machine as it is.
deps_dir=${LYRE_DEPS_DIR:-/opt/lyrebridge}

groups=(base)
for group in "$@"; do
  case $group in i386 | windows | fuzz | maven) groups+=("$group") ;; *)
    echo "install-deps: unknown group $group (known: i386 windows fuzz maven)" >&2
    exit 2
    ;;
  esac
done

packages_of() {
  awk -v group="$1" '$1 == group { for (i = 2; i <= NF; i++) print $i }' <<<"$list"
}

# A package named without an architecture is the machine's own (or architecture-independent);
# its i386 twin being installed does not count.
native=$(dpkg --print-architecture)
installed() {
  local name=${1%%:*} arch=${1#*:}
  [[ $arch == "$1" ]] && arch=$native
  dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
    grep -qE "^install ok installed ($arch|all)$"
}

missing=()
unpack=()
for group in "${groups[@]}"; do
  while read -r package; do
    installed "$package" || missing+=("$package")
  done < <(packages_of "$group")
  if [[ -n $(packages_of "unpack-$group") && ! -f $deps_dir/$group/ready ]]; then
    unpack+=("$group")
  fi
done
[[ ${#missing[@]} -eq 0 && ${#unpack[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages and no root rights: ${missing[*]} ${unpack[*]/#/unpacked }" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive

if [[ " ${missing[*]} ${unpack[*]} " == *"i386"* ]] &&
  ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -qq
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 777 "$work" # apt-get download fetches as the _apt user

# unpack GROUP: the group's packages extracted under $deps_dir/GROUP/root, optionally at the
# version of an installed package they must agree with (PACKAGE=installed-package).
unpack_group() {
  local group=$1 dir=$deps_dir/$1 debs=() package
  while read -r package; do
    if [[ -n ${2:-} ]]; then package+="=$(dpkg-query -W -f='${Version}' "$2")"; fi
    debs+=("$package")
  done < <(packages_of "unpack-$group")
  echo "Unpacking into $dir: ${debs[*]}"
  rm -f "$work"/*.deb
  (cd "$work" && apt-get download -q "${debs[@]}" >/dev/null)
  "${sudo[@]}" rm -rf "$dir"
  "${sudo[@]}" mkdir -p "$dir/root" "$dir/bin"
  for deb in "$work"/*.deb; do "${sudo[@]}" dpkg-deb -x "$deb" "$dir/root"; done
}

# The i386 JVM, run through bin/java with the i386 zlib unpacked beside it.
unpack_i386() {
  local dir=$deps_dir/i386
  unpack_group i386
  local home=$dir/root/usr/lib/jvm/java-17-openjdk-i386
  # The package points its configuration at /etc/java-17-openjdk; point it at its own copy.
  "${sudo[@]}" find "$home" -type l -lname '/etc/java-17-openjdk/*' -exec sh -c '
    for link; do ln -sfn "$0$(readlink "$link")" "$link"; done' "$dir/root" {} +
  "${sudo[@]}" tee "$dir/bin/java" >/dev/null <<EOF
#!/bin/sh
# The i386 JVM unpacked by scripts/install-deps.sh.
LD_LIBRARY_PATH="$dir/root/lib/i386-linux-gnu:$dir/root/usr/lib/i386-linux-gnu\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}" \\
  exec "$home/bin/java" "\$@"
EOF
  "${sudo[@]}" chmod +x "$dir/bin/java"
  "$dir/bin/java" -version 2>&1 | head -1
}

# 32-bit wine at the version of the machine's wine64, whose wineserver it shares; Debian's
# 32-bit Windows modules expect mingw's zlib1.dll beside them.
unpack_windows() {
  local dir=$deps_dir/windows
  unpack_group windows wine64
  "${sudo[@]}" cp /usr/i686-w64-mingw32/lib/zlib1.dll "$dir/root/usr/lib/i386-linux-gnu/wine/i386-windows/"
  "${sudo[@]}" tee "$dir/bin/wine" >/dev/null <<EOF
#!/bin/sh
# 32-bit wine unpacked by scripts/install-deps.sh, served by the machine's wineserver.
WINESERVER=\${WINESERVER:-/usr/lib/wine/wineserver64} exec "$dir/root/usr/lib/wine/wine" "\$@"
EOF
  "${sudo[@]}" chmod +x "$dir/bin/wine"
}

for group in "${unpack[@]}"; do
  "unpack_$group"
  "${sudo[@]}" touch "$deps_dir/$group/ready"
done
