#!/usr/bin/env bash
# The one list of Debian packages this project needs; installs whichever are missing.
# Used by `make demo`, `make test`, `make windows`, `make bench` and CI.
set -euo pipefail

packages=(
  make cmake g++ binutils
  openjdk-17-jdk-headless junit5
  libgtest-dev libgmock-dev
  libwebrtc-audio-processing-dev
  espeak-ng sox
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages and no root rights: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
