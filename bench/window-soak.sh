#!/usr/bin/env bash
# Plays fifty deals through the window (offscreen) at sizes 1, 3 and 5 and
# checks that the resident memory stays flat after the first round of sizes:
# the growth from deal 15 to the last deal must stay under 8 MiB.
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-50}
cmake --build build --target quor-window-soak >/dev/null
out=$(QT_QPA_PLATFORM=offscreen build/bench/quor-window-soak "$deals")
echo "$out"
echo "$out" | awk -v last="$deals" '
  $1 == 15 { warm = $3 }
  $1 == last { end = $3 }
  END {
    growth = (end - warm) / 1024.0
    printf "after warm-up (deal 15): %.1f MiB, at deal %d: %.1f MiB, growth %.1f MiB\n", warm / 1024.0, last, end / 1024.0, growth
    exit growth < 8 ? 0 : 1
  }'
