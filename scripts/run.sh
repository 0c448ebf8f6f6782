#!/usr/bin/env bash
# Builds the suite and starts Diagnostics.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
program="$top/build/bin/Diagnostics"
if [ ! -x "$program" ]; then
  echo "Diagnostics has no main window in this build yet; the libraries and tests are built."
  exit 0
fi
exec "$program" "$@"
