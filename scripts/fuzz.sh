#!/usr/bin/env bash
# Builds the fuzzers and runs each for a while from its corpus: scripts/fuzz.sh [SECONDS] [READER...]
# SECONDS defaults to 5. What a fuzzer finds is saved in build/fuzz/findings/, and fails the run. New inputs go
# to build/fuzz/corpus/<reader>/, so the committed corpus in tests/fuzz/corpus/ stays as it is.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

seconds=${1:-5}
shift $(($# ? 1 : 0))
cd "$root"
build fuzz fuzzers
readers=("$@")
if ((${#readers[@]} == 0)); then
  mapfile -t readers < <(find tests/fuzz/corpus -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi

mkdir -p build/fuzz/findings
fuzz_one() {
  local reader=$1 seconds=$2 log=build/fuzz/findings/$1.log
  rm -f "build/fuzz/findings/$reader.failed"
  mkdir -p "build/fuzz/corpus/$reader"
  if "build/fuzz/fuzz-$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$reader-" "build/fuzz/corpus/$reader" "tests/fuzz/corpus/$reader" \
    >"$log" 2>&1; then
    echo "fuzz-$reader: clean, $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs in $seconds s"
  else
    touch "build/fuzz/findings/$reader.failed"
    echo "fuzz-$reader: FAILED, see $log"
    grep -m 3 -E 'ERROR|broken promise|SUMMARY' "$log" || true
    return 1
  fi
}
export -f fuzz_one

failed=0
printf '%s\n' "${readers[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$@"' _ {} "$seconds" || failed=1
total=${#readers[@]}
if ((failed)); then
  found=0
  for reader in "${readers[@]}"; do [[ -f build/fuzz/findings/$reader.failed ]] && ((++found)); done
  echo "fuzz: $found of $total fuzzers found a fault"
  exit 1
fi
echo "fuzz: $total fuzzers ran clean"
