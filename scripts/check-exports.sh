#!/usr/bin/env bash
# Compares the JNI exports of the Linux library with the natives that fmod.quillonJNI declares
# (from the header javac -h writes). Fails on any export the class does not declare and on any
# native it declares that the library does not export.
set -euo pipefail
library=$1
header=$2

declared=$(grep -o 'Java_fmod_quillonJNI_[A-Za-z0-9_]*' "$header" | sort -u)
exported=$(nm -D --defined-only "$library" | awk '{print $3}' | grep '^Java_' | sort -u || true)

extra=$(comm -13 <(echo "$declared") <(echo "$exported"))
if [[ -n "$extra" ]]; then
  echo "check-exports: $(basename "$library") exports natives that fmod.quillonJNI does not declare:" >&2
  echo "$extra" >&2
  exit 1
fi
missing=$(comm -23 <(echo "$declared") <(echo "$exported"))
if [[ -n "$missing" ]]; then
  echo "check-exports: $(basename "$library") lacks natives that fmod.quillonJNI declares:" >&2
  echo "$missing" >&2
  exit 1
fi
other=$(nm -D --defined-only "$library" | awk '$2 ~ /[TWVDBR]/ {print $3}' | grep -v '^Java_' || true)
if [[ -n "$other" ]]; then
  echo "check-exports: $(basename "$library") exports symbols other than natives:" >&2
  echo "$other" >&2
  exit 1
fi
echo "check-exports: $(basename "$library") exports $(echo "$exported" | grep -c . || true) of $(echo "$declared" | grep -c .) natives"
