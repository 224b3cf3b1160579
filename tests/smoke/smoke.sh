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
if [ -z "${TOVELIN_SMOKE_INNER:-}" ]; then
  exec env TOVELIN_SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

caption="Tovelin 电路实验室"
config=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$config"
}
trap cleanup EXIT

started=$(date +%s%N)
XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
if ! window=$("$probe" find "Tovelin " 20000); then
  echo "FAIL: no window titled 'Tovelin ...' within 20 s"; cat "$out/stderr.txt"; exit 1
fi
echo "MainWindow shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
title=$("$probe" name "$window")
if [ "$title" != "$caption" ]; then
  echo "FAIL: caption is '$title', expected '$caption'"; exit 1
fi

# Painting may lag the mapping a little: retry for a few seconds.
shot_ok=
for _ in $(seq 1 20); do
  if "$probe" shot "$window" "$out/mainwindow.png"; then shot_ok=1; break; fi
  sleep 0.25
done
[ -n "$shot_ok" ] || { echo "FAIL: the window's picture is blank"; exit 1; }

"$probe" close "$window"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running 10 s after the close"; exit 1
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
