#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan+UBSan) in build-fuzz/ and runs each for a fixed
# time on a scratch copy of its committed seed corpus. A crash, a hang or a broken property fails
# the run and keeps the input that caused it.
#
#   tests/fuzz/run.sh [SECONDS]     seconds per target (default 5, or $STICKERBOOK_FUZZ_SECONDS)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

seconds="${1:-${STICKERBOOK_FUZZ_SECONDS:-5}}"
targets=(prefs book_data remote_values driver)
build="$repo_root/build-fuzz"
corpus="$repo_root/tests/fuzz/corpus"

ensure_packages "${build_packages[@]}" "${fuzz_packages[@]}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  log "configuring $build"
  cmake -S "$repo_root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
log "building the fuzz targets"
cmake --build "$build" -j "$(jobs)" >/dev/null

log "fuzzing ${#targets[@]} readers for ${seconds} s each"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/stickerbook-fuzz-XXXXXX")"
# The targets' own files (a preference store saved and loaded each run) go to memory if it can.
memory="$(mktemp -d /dev/shm/stickerbook-fuzz-XXXXXX 2>/dev/null || mktemp -d)"
export STICKERBOOK_FUZZ_SCRATCH="$memory"
trap 'rm -rf "$memory"' EXIT
for target in "${targets[@]}"; do
  work="$scratch/$target"
  mkdir -p "$work/corpus"
  cp "$corpus/$target"/* "$work/corpus/"
  seeds=$(ls "$work/corpus" | wc -l)
  if ! "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
    tail -n 40 "$work/log" >&2
    log "fuzz $target FAILED; the input and the log are in $work"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  log "fuzz $target: $runs runs in ${seconds} s, corpus $seeds seeds -> $(ls "$work/corpus" | wc -l) inputs"
done
rm -rf "$scratch"
