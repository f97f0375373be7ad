#!/usr/bin/env bash
# The one list of Debian packages this project needs; installs whichever are missing.
# Used by `make demo`, `make test`, `make windows`, `make bench` and CI.
#
#   scripts/install-deps.sh [GROUP...]    base is always included; see the list for the others
set -euo pipefail

# group    packages
#   base:     building the bridge and running it on Linux (make demo)
#   i386:     the 32-bit Linux build and its tests (make test)
#   windows:  the two Windows DLLs and their smoke run under wine (make windows)
#   i386-jvm: unpacked into $LYRE_DEPS_DIR instead of installed (see below)
read -r -d '' list <<'EOF' || true
base      make cmake g++ binutils
base      openjdk-17-jdk-headless junit5
base      libgtest-dev libgmock-dev
base      libwebrtc-audio-processing-dev
i386      g++-multilib libwebrtc-audio-processing-dev:i386
i386      libgtest-dev:i386 libgmock-dev:i386
windows   g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
windows   wine64 wine
i386-jvm  openjdk-17-jre-headless:i386 zlib1g:i386
EOF

# The i386 JVM is not installed through apt: its package must match the version of the
# machine's amd64 JDK and several of its i386 libraries must match their amd64 twins, so on a
# machine whose packages are older than the archive's apt would upgrade dozens of the machine's
# own packages (systemd, openssl, the JDK itself). Unpacking the archive's packages into a
# private folder leaves the machine as it is.
deps_dir=${LYRE_DEPS_DIR:-/opt/lyrebridge}
jvm_dir=$deps_dir/jdk-i386

groups=(base "$@")
for group in "${groups[@]:1}"; do
  case $group in i386 | windows) ;; *)
    echo "install-deps: unknown group $group (known: i386 windows)" >&2
    exit 2
    ;;
  esac
done
[[ " ${groups[*]} " == *" i386 "* ]] && groups+=(i386-jvm)

packages_of() {
  awk -v group="$1" '$1 == group { for (i = 2; i <= NF; i++) print $i }' <<<"$list"
}

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  sudo=(false)
fi
export DEBIAN_FRONTEND=noninteractive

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
for group in "${groups[@]}"; do
  [[ $group == i386-jvm ]] && continue
  while read -r package; do
    installed "$package" || missing+=("$package")
  done < <(packages_of "$group")
done

needs_jvm=false
if [[ " ${groups[*]} " == *" i386-jvm "* && ! -x $jvm_dir/bin/java ]]; then
  needs_jvm=true
fi
[[ ${#missing[@]} -eq 0 && $needs_jvm == false ]] && exit 0

if [[ "${sudo[*]}" == false ]]; then
  echo "Missing packages and no root rights: ${missing[*]} ${needs_jvm/true/(i386 JVM)}" >&2
  exit 1
fi

if [[ " ${missing[*]} " == *":i386 "* ]] &&
  ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
updated=false
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  updated=true
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ $needs_jvm == true ]]; then
  echo "Unpacking the i386 JVM into $jvm_dir"
  [[ $updated == true ]] || "${sudo[@]}" apt-get update -qq
  work=$(mktemp -d)
  chmod 755 "$work"  # apt-get download fetches as the _apt user
  trap 'rm -rf "$work"' EXIT
  mapfile -t debs < <(packages_of i386-jvm)
  (cd "$work" && apt-get download -q "${debs[@]}" >/dev/null)
  "${sudo[@]}" rm -rf "$jvm_dir"
  "${sudo[@]}" mkdir -p "$jvm_dir/root"
  for deb in "$work"/*.deb; do "${sudo[@]}" dpkg-deb -x "$deb" "$jvm_dir/root"; done
  home=$(find "$jvm_dir/root/usr/lib/jvm" -maxdepth 1 -name 'java-17-openjdk-i386' -print -quit)
  # The package points its configuration at /etc/java-17-openjdk; point it at its own copy.
  "${sudo[@]}" find "$home" -type l -lname '/etc/java-17-openjdk/*' -exec sh -c '
    for link; do ln -sfn "$0$(readlink "$link")" "$link"; done' "$jvm_dir/root" {} +
  "${sudo[@]}" mkdir -p "$jvm_dir/bin"
  "${sudo[@]}" tee "$jvm_dir/bin/java" >/dev/null <<EOF
#!/bin/sh
# The i386 JVM unpacked by scripts/install-deps.sh, with the i386 zlib unpacked beside it.
LD_LIBRARY_PATH="$jvm_dir/root/lib/i386-linux-gnu:$jvm_dir/root/usr/lib/i386-linux-gnu\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}" \\
  exec "$home/bin/java" "\$@"
EOF
  "${sudo[@]}" chmod +x "$jvm_dir/bin/java"
  "$jvm_dir/bin/java" -version 2>&1 | head -1
fi
