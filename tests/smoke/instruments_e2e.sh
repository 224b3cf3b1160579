#!/usr/bin/env bash
# End to end: starts the real program under Xvfb, places a galvanometer, a resistance box and a
# multimeter, opens each one's instrument window by a right click with the select tool, and
# checks that the windows appear on the screen; turns the multimeter's dial and a knob of the
# resistance box with the mouse and keeps pictures of the windows.
# Usage: instruments_e2e.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"

start_program "$program" "$probe" "$out" || exit 1

shot() { "$probe" shot "$1" "$2" >/dev/null; }

find_canvas "$probe" "$out/start.png"
echo "canvas at ($cx, $cy)"

rclick() { xdotool mousemove --window "$window" $(at "$1" "$2") sleep 0.15 click 3 sleep 0.5; }

tool $((220 + 24 * 9)); click 100 120    # galvanometer
tool $((220 + 24 * 6)); click 100 420    # resistance box
tool $((220 + 24 * 12)); click 480 200   # multimeter
tool 98                                  # the select tool

# Each window must be on the screen before the next right click: it may cover that point.
rclick 100 120
meter=$("$probe" find "G1" 60000) || { echo "FAIL: no meter close-up within 60 s"; exit 1; }
rclick 480 200
multimeter=$("$probe" find "多用表" 60000) || { echo "FAIL: no multimeter window within 60 s"; exit 1; }
# The multimeter window covers the canvas right of x 194, the box's its lower right corner.
rclick 100 420
box=$("$probe" find "电阻箱设置面板" 60000) || { echo "FAIL: no resistance-box window within 60 s"; exit 1; }

# The multimeter's dial one step back (lower half), and the box's units knob a step round.
xdotool mousemove --window "$multimeter" 210 530 sleep 0.2 click 1 sleep 0.5
xdotool mousemove --window "$box" 331 283 sleep 0.1 mousedown 1 sleep 0.1 \
  mousemove --window "$box" 357 274 sleep 0.1 mouseup 1 sleep 0.5

# Painting lags the mapping, by seconds on a busy machine.
ok=1
wait_until 60 shot "$meter" "$out/closeup.png" || { echo "FAIL: the close-up shows nothing"; ok=0; }
wait_until 60 shot "$box" "$out/resistance_box.png" || { echo "FAIL: the resistance box shows nothing"; ok=0; }
wait_until 60 shot "$multimeter" "$out/multimeter.png" || { echo "FAIL: the multimeter window shows nothing"; ok=0; }
shot "$window" "$out/main.png" || true
[ "$ok" = 1 ] || exit 1

# The experiment was changed, so leaving first asks whether to save it: 否 leaves without saving.
close_program "$probe" changed || exit 1
echo "PASS: the close-up, the resistance-box and the multimeter windows open on a right click"
