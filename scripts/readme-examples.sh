#!/usr/bin/env bash
# Keeps the README's code in step with the example programs it is taken from. A code block in
# README.md that follows a line
#   <!-- example: java/examples/examples/FirstSound.java start-up -->
# holds the lines of that file between "// [start-up]" and "// [/start-up]", their common
# indentation removed. Without arguments: fails, with a diff, when a block differs from its
# source; with --write: rewrites the blocks from their sources.
#
#   scripts/readme-examples.sh [--write]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
readme=$root/README.md
updated=$(mktemp)
trap 'rm -f "$updated"' EXIT

awk -v root="$root" '
  # The region NAME of FILE, dedented; an error when the file has no such region.
  function region(file, name,   line, inside, n, i, lines, indent, width, found) {
    n = 0; inside = 0; found = 0; indent = -1
    while ((getline line < file) > 0) {
      if (line ~ "^[ \t]*// \\[/" name "\\]$") { inside = 0; found = 1; continue }
      if (line ~ "^[ \t]*// \\[" name "\\]$") { inside = 1; continue }
      if (!inside) continue
      lines[++n] = line
      if (line ~ /[^ ]/) {
        match(line, /^ */)
        if (indent < 0 || RLENGTH < indent) indent = RLENGTH
      }
    }
    close(file)
    if (!found) { print "readme-examples: no region " name " in " file > "/dev/stderr"; exit 2 }
    for (i = 1; i <= n; i++) print (lines[i] ~ /[^ ]/ ? substr(lines[i], indent + 1) : "")
  }
  /^<!-- example: [^ ]+ [^ ]+ -->$/ { print; file = root "/" $3; name = $4; wanted = 1; next }
  wanted && /^```java$/ { print; region(file, name); skipping = 1; wanted = 0; next }
  wanted { print "readme-examples: no java block after the marker for " name > "/dev/stderr"; exit 2 }
  skipping && /^```$/ { skipping = 0 }
  !skipping { print }
' "$readme" >"$updated"

if [[ ${1:-} == --write ]]; then
  cp "$updated" "$readme"
elif ! diff -u "$readme" "$updated"; then
  echo "readme-examples: README.md differs from the examples; scripts/readme-examples.sh --write" \
    "takes their code into it" >&2
  exit 1
fi
