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

settings_folder
# The two clicks of the double-click still make one when a busy machine delays the second.
slow_double_clicks
start_program "$program" "$probe" "$out" || exit 1

# A picture of the window as a binary PPM.
shot() { "$probe" shot "$window" "$1" >/dev/null; }

find_canvas "$probe" "$out/start.ppm"
echo "canvas at ($cx, $cy)"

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
from pixels import Picture
x0, y0, bw, bh = (int(v) for v in sys.argv[2:6])
print(Picture(sys.argv[1]).count(x0, y0, bw, bh, lambda r, g, b: r < 80 and g < 80 and b < 80))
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
from pixels import Picture
x0, y0 = int(sys.argv[2]), int(sys.argv[3])
print(Picture(sys.argv[1]).count(x0, y0, 153, 75, lambda r, g, b: r >= 235 and g >= 215 and r - b >= 25))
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

# The experiment was changed, so leaving first asks whether to save it: 否 leaves without saving.
close_program "$probe" changed || exit 1
echo "PASS: lamp dark with the switch open, lit after the double-click"
