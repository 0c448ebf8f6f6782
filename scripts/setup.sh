#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and test, only those missing, and any
# others named on the command line.
set -euo pipefail

# clang and libclang-rt-dev (libFuzzer and the sanitizer runtimes) for the sanitizer build;
# libsqlite3-dev for the database rebuild's benchmark, which runs sqlite3 as its peer.
packages=(build-essential cmake pkg-config qt6-base-dev qt6-serialport-dev zlib1g-dev
          libbenchmark-dev fonts-dejavu-core clang libclang-rt-dev libsqlite3-dev)
# Packages named on the command line come too (imagemagick, for the picture converter's benchmark).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
