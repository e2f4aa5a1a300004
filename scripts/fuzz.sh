#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time, starting
# from its seed corpus and the fixtures of earlier crashes. An input that
# crashes or breaks a property is copied to fuzz/regressions/<target>/ (to be
# committed: every build then replays it as a test) and the run fails.
#   scripts/fuzz.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
# Targets run side by side, QUOR_FUZZ_JOBS at a time (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
targets=("$@")
# Without names: every target the build made.
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] && targets+=("${f##*/fuzz_}")
  done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One target; its verdict goes to $work/<target>/verdict so that targets can
# run side by side, one per core.
run_target() {
  local t=$1
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  local fixtures=()
  [ -d "fuzz/regressions/$t" ] && fixtures=("fuzz/regressions/$t")
  # The first folder collects what the run finds; the others are only read.
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/$t/artifacts/" -print_final_stats=1 \
      "$work/$t/corpus" "fuzz/corpus/$t" "${fixtures[@]}" >"$work/$t/log" 2>&1; then
    echo ok >"$work/$t/verdict"
  else
    echo fault >"$work/$t/verdict"
  fi
}

parallel=${QUOR_FUZZ_JOBS:-$(nproc)}
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_target "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  if [ "$(cat "$work/$t/verdict" 2>/dev/null)" = ok ]; then
    runs=$(grep -m1 'stat::number_of_executed_units' "$work/$t/log" | awk '{print $2}')
    echo "fuzz $t: ${runs:-?} inputs in ${seconds}s, no fault"
  else
    failed=1
    echo "fuzz $t: FAULT"
    tail -n 40 "$work/$t/log"
    mkdir -p "fuzz/regressions/$t"
    for a in "$work/$t/artifacts"/*; do
      [ -f "$a" ] && cp "$a" "fuzz/regressions/$t/" && echo "  kept as fuzz/regressions/$t/$(basename "$a")"
    done
  fi
done
exit $failed
