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
started=$(date +%s%N)
start_program "$program" "$probe" "$out" || exit 1
echo "MainWindow shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
title=$("$probe" name "$window")
if [ "$title" != "$caption" ]; then
  echo "FAIL: caption is '$title', expected '$caption'"; exit 1
fi

# Painting lags the mapping, by seconds on a busy machine.
if ! wait_until 60 "$probe" shot "$window" "$out/mainwindow.png"; then
  echo "FAIL: the window's picture is still blank 60 s after it was shown"; exit 1
fi

close_program "$probe" || exit 1
set +e
wait "$pid"
code=$?
set -e
pid=
if [ "$code" -ne 0 ]; then
  echo "FAIL: exit code $code"; cat "$out/stderr.txt"; exit 1
fi
echo "PASS: shown, painted, closed, exit 0"
