#!/usr/bin/env bash
# Configures and builds the suite with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# the fuzz targets included, into build-fuzz/ ($TARSELINK_FUZZ_BUILD if set). Arguments name the
# targets to build; without any, everything is built.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARSELINK_FUZZ_BUILD:-$top/build-fuzz}"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTARSELINK_SANITIZE=ON -DTARSELINK_FUZZ=ON >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
