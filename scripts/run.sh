#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments go to the program (a
# document to open: a path ending in "aie" or "aip").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target tovelin
exec "$root/build/release/tovelin" "$@"
