#!/usr/bin/env bash
# Runs every benchmark registered with CTest under the label "bench", prints their
# `figure <name> <value> <unit>` lines with the machine and date they were measured on, and
# writes them into the generated sections of docs/performance.md, docs/voice-quality.md and
# docs/reliability.md.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
log=$(mktemp)
section=$(mktemp)
trap 'rm -f "$log" "$section"' EXIT

machine="$(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
date=$(date -u +%Y-%m-%d)
jvm=$(java -version 2>&1 | head -1)
echo "machine: $machine"
echo "date: $date"
echo "java: $jvm"
(cd "$build" && ctest -L bench --output-on-failure -V) >"$log" 2>&1 || { cat "$log"; exit 1; }
figures=$(grep -oE 'figure [A-Za-z0-9_]+ [-+0-9.eE]+ [^ ]+$' "$log" || true)
echo "$figures"

# Which document owns which figures, by name.
performance='^figure (native_call|empty_native_call|jna_|callback_|rawplay_|capture_chunk|create_record_sound)'
quality='^figure (erle_|agc_|near_end_|double_talk_|vad_|option_|jitter_|full_scale_)'
reliability='^figure (soak_)'
unowned=$(grep -vE "$performance|$quality|$reliability" <<<"$figures" || true)
[[ -z $unowned ]] || echo "bench: no document owns these figures:"$'\n'"$unowned" >&2

begin='<!-- begin: figures written by make bench; everything up to the end marker is replaced -->'
end='<!-- end: figures written by make bench -->'

# Replaces the document's generated section (or adds one at its end) with a table of the
# figures that match `pattern`; the hand-written text around it stays as it is.
write_section() {
  local doc=$1 pattern=$2
  local owned
  owned=$(grep -E "$pattern" <<<"$figures" || true)
  [[ -n $owned ]] || return 0
  {
    echo "$begin"
    echo "## Latest figures"
    echo
    echo "Every figure of this page's benchmarks from the latest run, written by \`make bench\`"
    echo "(\`scripts/bench.sh\`), which rewrites this section each time it runs; the text above is"
    echo "written by hand and explains them. Run \`make bench\` to regenerate it."
    echo
    echo "- Machine: $machine"
    echo "- Date: $date"
    echo "- Java: $jvm"
    echo "- Command: \`make bench\`"
    echo
    echo "| Figure | Value | Unit |"
    echo "|---|---|---|"
    awk '{ printf "| `%s` | %s | %s |\n", $2, $3, $4 }' <<<"$owned"
    echo "$end"
  } >"$section"
  awk -v begin="$begin" -v end="$end" -v section="$section" '
    function insert(  line) { while ((getline line < section) > 0) print line; close(section) }
    $0 == begin { insert(); skipping = 1; found = 1; next }
    skipping && $0 == end { skipping = 0; next }
    !skipping { print }
    END { if (!found) { print ""; insert() } }
  ' "$doc" >"$doc.new"
  mv "$doc.new" "$doc"
  echo "bench: wrote $(wc -l <<<"$owned") figures into ${doc#"$root"/}"
}

write_section "$root/docs/performance.md" "$performance"
write_section "$root/docs/voice-quality.md" "$quality"
write_section "$root/docs/reliability.md" "$reliability"
