#!/usr/bin/env bash
# Builds the fuzz targets (scripts/build-sanitized.sh) and runs each on a copy of its seed corpus
# fuzz/corpus/<target>/ for a number of seconds: the first argument, else $FUZZ_SECONDS, else 60.
# $FUZZ_JOBS targets run at once (default: one per processor). Prints a summary and exits
# non-zero when a target crashed, hung or broke an invariant; the input that did it is kept in
# build-fuzz/fuzz-crashes/ and reproduced by running the target on that file.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARSELINK_FUZZ_BUILD:-$top/build-fuzz}"
seconds="${1:-${FUZZ_SECONDS:-60}}"
parallel="${FUZZ_JOBS:-$(nproc)}"

"$top/scripts/build-sanitized.sh" fuzz_targets >/dev/null
# The sanitizer options the tests run with.
source "$build/fuzz/sanitizer.env"

crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Runs one target in its own scratch folder; the corpus grows there, not in the repository.
fuzz_one() {
  local program="$1" name work status=0
  name="$(basename "$program")"
  work="$scratch/$name"
  mkdir -p "$work/corpus"
  if [ -d "$top/fuzz/corpus/$name" ]; then
    cp -R "$top/fuzz/corpus/$name/." "$work/corpus/"
  fi
  (cd "$work" && "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
                            -artifact_prefix="$crashes/$name-" corpus) >"$work/log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

programs=()
for program in "$build"/fuzz/fuzz_*; do
  [ -f "$program" ] && [ -x "$program" ] && programs+=("$program")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "No fuzz targets in $build/fuzz" >&2
  exit 1
fi

echo "Fuzzing ${#programs[@]} targets for ${seconds} s each, ${parallel} at a time"
for program in "${programs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  fuzz_one "$program" &
done
wait

failed=0
printf '%-28s %10s %6s  %s\n' target runs new result
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  work="$scratch/$name"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")"
  found="$(sed -n 's/^stat::new_units_added: *//p' "$work/log")"
  result=ok
  if [ "$(cat "$work/status")" != 0 ]; then
    result=FAILED
    failed=$((failed + 1))
  elif [ ! -d "$top/fuzz/corpus/$name" ]; then
    result="ok (no seed corpus)"
  fi
  printf '%-28s %10s %6s  %s\n' "$name" "${runs:--}" "${found:--}" "$result"
done

for program in "${programs[@]}"; do
  name="$(basename "$program")"
  work="$scratch/$name"
  [ "$(cat "$work/status")" = 0 ] && continue
  echo
  echo "=== $name"
  grep -v -e '^#[0-9]' -e '^INFO:' -e '^stat::' "$work/log" | tail -n 60
done

if [ "$failed" -ne 0 ]; then
  echo
  echo "$failed fuzz target(s) failed; their inputs are in $crashes"
  exit 1
fi
