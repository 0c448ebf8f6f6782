#!/usr/bin/env bash
# Builds the suite and runs every test through CTest; then runs them again in the sanitizer
# build and runs each fuzz target for a few seconds. Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)" --timeout 600

# AddressSanitizer and UndefinedBehaviorSanitizer: one clang build for the tests and the fuzz targets.
"$top/scripts/build-sanitized.sh"
ctest --test-dir "${TARSELINK_FUZZ_BUILD:-$top/build-fuzz}" --output-on-failure --parallel "$(nproc)" --timeout 600
"$top/scripts/fuzz.sh" 5
