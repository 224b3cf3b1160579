#!/usr/bin/env bash
# Starts the real program under Xvfb, waits for MainWindow with its caption, checks that its
# picture is not blank (saved as mainwindow.png in the output folder), closes it as a window
# manager's close button would, and expects the program to end with exit code 0 in time.
# Usage: smoke.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"

caption="Tovelin 电路实验室"
config=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$config"
}
at_exit cleanup

started=$(date +%s%N)
XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
if ! window=$("$probe" find "Tovelin " 120000); then
  echo "FAIL: no window titled 'Tovelin ...' within 120 s"; cat "$out/stderr.txt"; exit 1
fi
echo "MainWindow shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
title=$("$probe" name "$window")
if [ "$title" != "$caption" ]; then
  echo "FAIL: caption is '$title', expected '$caption'"; exit 1
fi

# Painting lags the mapping, by seconds on a busy machine.
if ! wait_until 60 "$probe" shot "$window" "$out/mainwindow.png"; then
  echo "FAIL: the window's picture is still blank 60 s after it was shown"; exit 1
fi

"$probe" close "$window"
if ! wait_until 120 process_ended "$pid"; then
  echo "FAIL: still running 120 s after the close"; exit 1
fi
set +e
wait "$pid"
code=$?
set -e
pid=
if [ "$code" -ne 0 ]; then
  echo "FAIL: exit code $code"; cat "$out/stderr.txt"; exit 1
fi
echo "PASS: shown, painted, closed, exit 0"
