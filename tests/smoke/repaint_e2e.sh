#!/usr/bin/env bash
# End to end, every change of the canvas reaches the screen whatever the order of paints. A
# handler redraws and then opens a message box over the canvas: a wire's free end dropped on the
# multimeter's probe tip is drawn back from the tip, and a box (title "提示：") says why. A paint of
# another area can come inside the box's own loop, after the redraw and before the refresh that
# ends the event; here it is made to come so: the program is held (as a busy machine holds it)
# while a window passes over a corner of what the handler redraws and the button is let go, so
# that it takes the two at once. Once the box is answered, the canvas on the screen must be the
# canvas painted whole (the window covered and uncovered).
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: repaint_e2e.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"

start_program "$program" "$probe" "$out" || exit 1
find_canvas "$probe" "$out/start.png"
echo "canvas at ($cx, $cy)"

# Start-up chose the power source: placed at (190, 83), its right pole at (478, 100). The
# multimeter placed by a click at (110, 160) holds its probe tips at (39, 382) and (117, 382).
click 300 100
tool $((220 + 24 * 12)); click 110 160
# A wire from the pole to nowhere: its free end at (400, 300).
tool 146
click 478 100
for k in 1 2 3 4 5 6; do moveto $((478 + (400 - 478) * k / 7)) $((100 + (300 - 100) * k / 7)); done
click 400 300
# The select tool: a click on the wire selects it, a press on its free end takes the end along.
tool 98
click 439 200
moveto 400 300
xdotool mousedown 1 sleep 0.15
for k in 1 2 3 4 5 6 7; do moveto $((400 + (117 - 400) * k / 7)) $((300 + (382 - 300) * k / 7)); done
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s"
"$probe" shot "$window" "$out/dragged.png" >/dev/null || true

# Held, the program gets the window passing over a corner of the tip's surroundings (the wire
# is drawn back 30 pixels from the tip) and the release together. A program stopped here is
# still killed (kill -9) when the script ends.
kill -STOP "$pid"
read -r tx ty < <(at 110 360)
"$probe" cover "$window" "$tx" "$ty" 16 16 || { kill -CONT "$pid"; fail "could not cover the canvas"; }
xdotool mouseup 1
kill -CONT "$pid"

box=$("$probe" dialog "提示" 120000) || fail "no box titled 提示 within 120 s of dropping the wire end on the probe"
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s with the box open"
"$probe" shot "$window" "$out/box.png" >/dev/null || true
xdotool windowfocus --sync "$box" key Return
box_gone() { ! "$probe" windows | grep -q " 提示"; }
wait_until 120 box_gone || fail "the box stayed open 120 s after Enter"
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s after the box"
"$probe" shot "$window" "$out/after_box.png" >/dev/null || true

# The whole window painted again: covered, and uncovered.
"$probe" cover "$window" || fail "could not cover the window"
no_magenta() {
  "$probe" shot "$window" "$out/repainted.png" >/dev/null || true
  python3 - "$out/repainted.png" "$cx" "$cy" <<'EOF'
import sys
from pixels import Picture
pic, x, y = Picture(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
sys.exit(1 if pic.count(x, y, 621, 502, lambda r, g, b: (r, g, b) == (255, 0, 255)) else 0)
EOF
}
wait_until 60 no_magenta || fail "the canvas was not painted again within 60 s of being uncovered"
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s after the repaint"
"$probe" shot "$window" "$out/repainted.png" >/dev/null || true

# The canvas in both pictures, pixel for pixel.
same_canvas() {
  python3 - "$out/after_box.png" "$out/repainted.png" "$cx" "$cy" <<'EOF'
import sys
from pixels import Picture
a, b, x0, y0 = Picture(sys.argv[1]), Picture(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
stale = [(x - x0, y - y0) for y in range(y0, y0 + 502) for x in range(x0, x0 + 621) if a.pixel(x, y) != b.pixel(x, y)]
if stale:
    xs, ys = [p[0] for p in stale], [p[1] for p in stale]
    print(f"{len(stale)} canvas pixels differ, within ({min(xs)}, {min(ys)}) - ({max(xs)}, {max(ys)})")
    sys.exit(1)
EOF
}
same_canvas || fail "the canvas after the box is not the canvas painted whole (see after_box.png and repainted.png)"

close_program "$probe" changed || exit 1
echo "PASS: after the box the canvas on the screen is the canvas painted whole"
