#!/usr/bin/env bash
# A measurement, run on demand (not a test): what a pointer move costs the real program on
# screen. Starts the program under its own Xvfb with an experiment, moves the pointer through a
# fixed path over the canvas with nothing pressed, then (in a second run of the program) drags
# the pack of cells through a fixed path, and prints the program's CPU time per pointer move:
# the CPU time of all its threads (/proc/<pid>/task/*/schedstat) over the moves, less what it
# spends idle over as long, divided by the moves it handled (the program counts them when
# TOVELIN_COUNT_MOVES is set and prints the count at exit; GTK may merge moves that come faster
# than it handles them).
#
# Usage: drag_cost.sh <tovelin> <x11_probe> <make_experiment> [small|large] [picture folder]
#   small  the pack of cells, a lamp and a switch in one loop (3 parts, 3 wires)
#   large  that loop and 37 terminal posts, 100 wires (8 of them at the pack's poles)
# With a picture folder, the window is saved there as drag-1.png .. drag-3.png at three fixed
# points of the drag (once the picture has settled), for comparing two builds pixel for pixel.
# MOVES (default 300) and PAUSE (seconds between moves, default 0.03) change the path's pace;
# PERF=<folder> records a profile of each run's moves there (perf record, plain.data, drag.data).
# CALLGRIND=<folder> runs the program under callgrind instead, counting only the moves, and
# prints the instructions per handled move (steadier than CPU time on a busy machine; the
# system's own work, such as the X server and system calls, is not counted).
set -euo pipefail
program=$1
probe=$2
make_experiment=$3
size=${4:-small}
pictures=${5:-}
moves=${MOVES:-300}
pause=${PAUSE:-0.03}
case $size in
  small) kind=loop ;;
  large) kind=large ;;
  *) echo "usage: drag_cost.sh <tovelin> <x11_probe> <make_experiment> [small|large] [picture folder]"; exit 2 ;;
esac
[ -z "$pictures" ] || mkdir -p "$pictures"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder
XDG_CONFIG_HOME=$work "$make_experiment" "$work/experiment.aie" "$kind" || fail "could not write the experiment"
# No blinking text cursor: the pictures of two builds must be comparable.
slow_double_clicks "gtk-cursor-blink = false"
export TOVELIN_COUNT_MOVES=1
run=$program
if [ -n "${CALLGRIND:-}" ]; then
  mkdir -p "$CALLGRIND"
  run=$work/under_callgrind
  printf '#!/bin/sh\nexec valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$CALLGRIND_OUT" "%s" "$@"\n' "$program" >"$run"
  chmod +x "$run"
fi

# CPU time of the program, all threads, in nanoseconds.
cpu() {
  local total=0 t ns
  for t in /proc/"$pid"/task/*/schedstat; do
    read -r ns _ <"$t" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}
now_ns() { date +%s%N; }
# Waits until the program has handled what it was sent: its CPU time stops growing.
quiet() {
  local a b
  b=$(cpu)
  for _ in $(seq 100); do
    sleep 0.2
    a=$b
    b=$(cpu)
    [ $((b - a)) -gt 2000000 ] || return 0
  done
}

# Pointer moves k = from..to of a circle of radius 50 pixels starting and ending at canvas point
# (x0, y0), 100 moves a lap, one xdotool run, a pause after each move.
circle() {
  local x y args=()
  while read -r x y; do
    args+=(mousemove --window "$window" "$x" "$y" sleep "$pause")
  done < <(python3 -c "
import math
for k in range($3, $4 + 1):
    t = 2 * math.pi * k / 100
    print($cx + round($1 + 50 * math.cos(t) - 50), $cy + round($2 + 50 * math.sin(t)))")
  xdotool "${args[@]}"
}

# spent: CPU nanoseconds over the last measured stretch, idle share taken off.
idle_rate=0  # nanoseconds of CPU per second of idling
profile=
measure() {
  local c0 t0 c1 t1 recorder=
  if [ -n "${PERF:-}" ]; then
    mkdir -p "$PERF"
    perf record -q ${PERF_CALLS:--g} -F 2000 -p "$pid" -o "$PERF/$profile.data.$first" >/dev/null 2>&1 &
    recorder=$!
    sleep 1
  fi
  [ -z "${CALLGRIND:-}" ] || callgrind_control -i on "$pid" >/dev/null 2>&1
  c0=$(cpu)
  t0=$(now_ns)
  "$@"
  quiet
  c1=$(cpu)
  t1=$(now_ns)
  [ -z "${CALLGRIND:-}" ] || callgrind_control -i off "$pid" >/dev/null 2>&1
  if [ -n "$recorder" ]; then
    kill -INT "$recorder"
    wait "$recorder" || true
  fi
  spent=$((spent + c1 - c0 - idle_rate * (t1 - t0) / 1000000000))
}

handled() { sed -n 's/^pointer moves handled: //p' "$work/stderr.txt"; }
report() {
  local what=$1 n
  n=$(handled)
  if [ -n "${CALLGRIND:-}" ]; then
    python3 -c "print('$size, $what: %s handled, %.0f instructions per handled move' % ('$n', $(sed -n 's/^totals: //p' "$CALLGRIND_OUT") / max(1, int('${n:-0}'))))"
    return
  fi
  python3 -c "print('$size, $what: %d moves sent, %s handled, %.1f ms CPU, %.3f ms per handled move (idle %.2f ms/s)' % ($moves, '$n', $spent / 1e6, $spent / 1e6 / max(1, int('${n:-0}')), $idle_rate / 1e6))"
}

# --- a plain pointer move: over the canvas right of the lamp, nothing pressed ---
export CALLGRIND_OUT=${CALLGRIND:-.}/plain.out
start_program "$run" "$probe" "$work" "$work/experiment.aie" || exit 1
find_canvas "$probe" "$work/start.png"
xdotool mousemove --window "$window" $((cx + 560)) $((cy + 300))
quiet
c0=$(cpu)
t0=$(now_ns)
sleep 3
idle_rate=$((($(cpu) - c0) * 1000000000 / ($(now_ns) - t0)))
spent=0
profile=plain
first=1
measure circle 560 300 1 "$moves"
close_program "$probe" || exit 1
report "plain move"

# --- the drag: the pack of cells pressed at (330, 100) and moved round ---
export CALLGRIND_OUT=${CALLGRIND:-.}/drag.out
start_program "$run" "$probe" "$work" "$work/experiment.aie" || exit 1
find_canvas "$probe" "$work/start.png"
xdotool mousemove --window "$window" $((cx + 330)) $((cy + 100)) sleep 0.3 mousedown 1
quiet
spent=0
profile=drag
# Three stretches with a picture after each; the same stretches without pictures.
first=1
shots=0
for last in 25 150 "$moves"; do
  [ "$last" -le "$moves" ] && [ "$first" -le "$last" ] || continue
  measure circle 330 100 "$first" "$last"
  if [ -n "$pictures" ]; then
    shots=$((shots + 1))
    "$probe" settled "$window" 60000 || fail "the window did not settle within 60 s"
    "$probe" shot "$window" "$pictures/drag-$shots.png" >/dev/null || fail "no picture"
  fi
  first=$((last + 1))
done
xdotool mouseup 1
quiet
close_program "$probe" changed || exit 1
report "drag of the pack"
