#!/usr/bin/env bash
# End to end: starts the real program under Xvfb, places a power source, a switch and a lamp
# with synthetic mouse events on its window, wires them into one loop, closes the switch by a
# double-click, and checks in screenshots that the lamp is dark before and lit after.
# Usage: circuit_e2e.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"

config=$(mktemp -d)
# The two clicks of the double-click still make one when a busy machine delays the second.
mkdir -p "$config/gtk-3.0"
printf '[Settings]\ngtk-double-click-time = 2000\n' >"$config/gtk-3.0/settings.ini"
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$config"
}
at_exit cleanup

XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
if ! window=$("$probe" find "Tovelin " 120000); then
  echo "FAIL: no window within 120 s"; cat "$out/stderr.txt"; exit 1
fi

# A picture of the window as a binary PPM.
shot() { "$probe" shot "$window" "$1" >/dev/null; }

# The experiment canvas is the only white area exactly 621 pixels wide: its top-left, once
# the window is painted.
canvas_shown() {
  shot "$out/start.ppm" && python3 - "$out/start.ppm" >"$out/canvas.txt" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
parts, pos = [], 0
while len(parts) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    if data[pos:pos + 1] == b'#':
        while data[pos:pos + 1] != b'\n': pos += 1
        continue
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    parts.append(data[start:pos])
pos += 1
w, h = int(parts[1]), int(parts[2])
px = data[pos:]
for y in range(h):
    row = px[y * w * 3:(y + 1) * w * 3]
    run = 0
    for x in range(w + 1):
        white = x < w and row[3 * x:3 * x + 3] == b'\xff\xff\xff'
        if white:
            run += 1
            continue
        if 619 <= run <= 623:
            print(x - run, y)
            sys.exit(0)
        run = 0
sys.exit(1)
EOF
}
wait_until 60 canvas_shown || { echo "FAIL: the experiment canvas was not on the screen within 60 s"; exit 1; }
read -r cx cy <"$out/canvas.txt"
echo "canvas at ($cx, $cy)"

# Window point of a canvas point; the toolbox lies left of the canvas (canvas at client 84, 68).
# The program takes the events in order, however late: the short pauses only pace the pointer.
at() { echo $((cx + $1)) $((cy + $2)); }
click() { xdotool mousemove --window "$window" $(at "$1" "$2") sleep 0.15 click 1 sleep 0.15; }
moveto() { xdotool mousemove --window "$window" $(at "$1" "$2") sleep 0.05; }
tool() { click $((5 + 38 - 84)) $(($1 + 12 - 68)); }  # a toolbox button by its client top

# Start-up chose the power source: placed at (190, 83), poles (190, 100) and (478, 100).
click 300 100
tool $((220 + 24 * 3)); click 300 300   # lamp at (223, 243): (245, 339) and (351, 339)
tool $((220 + 24 * 1)); click 300 450   # switch at (223, 410): (246, 472) and (352, 472)
tool 146                                # the wire tool
wire() {
  click "$1" "$2"
  for k in 1 2 3 4 5 6; do moveto $(($1 + ($3 - $1) * k / 7)) $(($2 + ($4 - $2) * k / 7)); done
  click "$3" "$4"
}
wire 190 100 245 339
wire 351 339 246 472
wire 352 472 478 100
tool 98                                 # the select tool

# Dark pixels of a picture in a box given in canvas pixels (x, y, width, height).
dark() {
  python3 - "$1" $((cx + $2)) $((cy + $3)) "$4" "$5" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
parts, pos = [], 0
while len(parts) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    parts.append(data[start:pos])
pos += 1
w = int(parts[1])
px = data[pos:]
x0, y0, bw, bh = (int(v) for v in sys.argv[2:6])
n = 0
for y in range(y0, y0 + bh):
    for x in range(x0, x0 + bw):
        r, g, b = px[3 * (y * w + x):3 * (y * w + x) + 3]
        if r < 80 and g < 80 and b < 80:
            n += 1
print(n)
EOF
}
# The last wire crosses canvas row 286 between x 395 and 435; no other line does.
last_wire_drawn() { shot "$out/open.ppm" && [ "$(dark "$out/open.ppm" 395 284 40 5)" -gt 0 ]; }
wait_until 60 last_wire_drawn || { echo "FAIL: the last wire was not drawn within 60 s"; exit 1; }

xdotool mousemove --window "$window" $(at 330 430) sleep 0.2 click --repeat 2 --delay 80 1

# Yellow glow in the lamp's picture (223, 243, 153 x 113 on the canvas).
glow() {
  python3 - "$1" $((cx + 223)) $((cy + 243)) <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
parts, pos = [], 0
while len(parts) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    parts.append(data[start:pos])
pos += 1
w = int(parts[1])
px = data[pos:]
x0, y0, n = int(sys.argv[2]), int(sys.argv[3]), 0
for y in range(y0, y0 + 75):
    for x in range(x0, x0 + 153):
        r, g, b = px[3 * (y * w + x):3 * (y * w + x) + 3]
        if r >= 235 and g >= 215 and r - b >= 25:
            n += 1
print(n)
EOF
}
before=$(glow "$out/open.ppm")
lit() { shot "$out/closed.ppm" && [ "$(glow "$out/closed.ppm")" -ge 300 ]; }
wait_until 60 lit || true
after=$(glow "$out/closed.ppm")
echo "glowing pixels: open switch $before, closed switch $after"
if [ "$before" -gt 50 ] || [ "$after" -lt 300 ]; then
  echo "FAIL: the lamp is not dark with the switch open and lit within 60 s of closing it"; exit 1
fi

"$probe" close "$window"
# The experiment was changed, so leaving first asks whether to save it: 否 leaves without saving.
if ! answer_dialog "$probe" "提示" alt+n; then
  echo "FAIL: no save question within 120 s of closing a changed experiment"; exit 1
fi
if ! wait_until 120 process_ended "$pid"; then
  echo "FAIL: still running 120 s after the close"; exit 1
fi
echo "PASS: lamp dark with the switch open, lit after the double-click"
