#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, ASan, UBSan) and runs each for
# FUZZ_SECONDS seconds, seeded from the files its header names. The corpus each target grows
# stays in build/fuzz/corpus/<name> for the next run; an input that crashes is kept in
# build/fuzz/crashes/<name>/ and the script fails. docs/fuzzing.md.
#   tools/fuzz.sh [SECONDS] [NAME...]
# With FUZZ_RUNS=N each target runs instead until it has made N runs, in JOBS processes at once
# that share its corpus (libFuzzer's -jobs), and the runs of all of them are added up.
#   FUZZ_RUNS=1000000 JOBS=4 tools/fuzz.sh 0 [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-60}}
shift || true
jobs=${JOBS:-$(nproc)}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz -j "$jobs" --target shamble_fuzz

root=$PWD/build/fuzz
failed=()
while read -r name program globs; do
  [[ -n $name ]] || continue
  if (($# > 0)) && [[ " $* " != *" $name "* ]]; then continue; fi
  corpus=$root/corpus/$name
  seeds=$root/seeds/$name
  crashes=$root/crashes/$name
  mkdir -p "$corpus" "$crashes"
  rm -rf "$seeds" && mkdir -p "$seeds"
  for glob in $globs; do
    for file in $glob; do [[ -f $file ]] && cp "$file" "$seeds/"; done
  done
  log=$root/$name.log
  limit=(-max_total_time="$seconds")
  workdir=$PWD
  if [[ -n ${FUZZ_RUNS:-} ]]; then
    workdir=$root/jobs/$name
    # Each of the processes makes its share; their logs land where they are started.
    rm -rf "$root/jobs/$name" && mkdir -p "$root/jobs/$name"
    limit=(-runs=$(((FUZZ_RUNS + jobs - 1) / jobs)) -jobs="$jobs" -workers="$jobs")
    printf 'fuzz %-16s %s runs in %s processes ... ' "$name" "$FUZZ_RUNS" "$jobs"
  else
    printf 'fuzz %-16s %ss ... ' "$name" "$seconds"
  fi
  start=$SECONDS
  # A fresh corpus folder first takes what the run finds; the seeds are read, never written.
  if (cd "$workdir" &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      SHAMBLE_DATA=${SHAMBLE_DATA:-$OLDPWD/data} "$program" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$seeds") >"$log" 2>&1 &&
    ! grep -qs -E "ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error" "$root/jobs/$name"/fuzz-*.log; then
    if [[ -n ${FUZZ_RUNS:-} ]]; then
      runs=$(cat "$root/jobs/$name"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{ s += $1 } END { print s }')
    else
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    fi
    echo "${runs:-?} runs in $((SECONDS - start)) s, $(find "$corpus" -type f | wc -l) inputs in the corpus"
  else
    echo "FAILED (see $log; the input is in $crashes/)"
    cat "$log" "$root/jobs/$name"/fuzz-*.log 2>/dev/null |
      grep -m1 -E "ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error|SUMMARY" || true
    failed+=("$name")
  fi
done <"$root/fuzz-targets.txt"

if ((${#failed[@]} > 0)); then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
