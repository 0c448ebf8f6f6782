#!/usr/bin/env bash
# Builds the suite and runs every test through CTest; exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)" --timeout 600
