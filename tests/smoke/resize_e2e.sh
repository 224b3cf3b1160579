#!/usr/bin/env bash
# End to end, windows lay themselves out again whenever their size changes, whatever sizes the
# program asked for before: a size the user gives is never taken for an echo of the program's own.
# - the simplified diagram window (opened at the size of its diagram, 441 x 351 inside for a pack
#   wired to a lamp) resized away and back to its opening size, shrunk back by 刷新 (the program's
#   own request: the window takes the size asked for, laid out for it) and resized to a size the
#   program asked for on the way there: each time the canvas, the row 电源正极指向 / 刷新 / 保存
#   below it and the margins stand where the window's size puts them;
# - the hand-drawing board, 800 x 600 inside, resized to 500 x 400 and back: its canvas fills it.
# The X server runs no window manager: xdotool resizes the windows as a user's window manager
# would. Pictures of each size are left in the output folder.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: resize_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
set -euo pipefail
program=$1
probe=$2
out=$3
make_experiment=$4
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder

XDG_CONFIG_HOME=$work "$make_experiment" "$work/wired.aie" || fail "could not write the experiment"
start_program "$program" "$probe" "$out" "$work/wired.aie" || exit 1
find_canvas "$probe" "$out/start.png"

# The window's size on the screen: "width height".
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'; }

# laid_out <picture> <kind> <width> <height>: whether the window's picture shows its controls
# where a window of that size puts them. The diagram window's canvas (white) spans x 4 .. w - 6
# and y 4 .. h - 44, the row below it holds 保存 at (w - 91, h - 35), 64 x 27, and the window's
# face shows right of the canvas and between the canvas and the row. The board's canvas (white,
# its grid dots aside) fills the window below the toolbar to the bottom-right corner.
laid_out() {
  python3 - "$@" <<'EOF'
import sys
from pixels import Picture
pic, kind, w, h = Picture(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
if (pic.width, pic.height) != (w, h):
    sys.exit(1)
white = lambda x, y: pic.pixel(x, y) == b'\xff\xff\xff'
if kind == 'diagram':
    dark = pic.count(w - 91, h - 35, 64, 27, lambda r, g, b: r + g + b < 300)
    ok = (white(5, 5) and white(w - 6, h - 44) and not white(w - 3, h // 2) and not white(w // 2, h - 40)
          and dark >= 10)
else:
    ok = white(w - 2, h - 2) and white(w - 2, h - 60) and white(w // 2, h - 2)
sys.exit(0 if ok else 1)
EOF
}

# expect_layout <window> <kind> <width> <height> <picture name>: waits up to 60 s for the window
# to have that size and be laid out for it.
shows_layout() { "$probe" shot "$1" "$out/$5" >/dev/null && laid_out "$out/$5" "$2" "$3" "$4"; }
expect_layout() {
  wait_until 60 shows_layout "$@" ||
    fail "the $2 window at $(size_of "$1" | tr ' ' x) is not laid out for $3 x $4 within 60 s (see $out/$5)"
  echo "$2 window laid out for $3 x $4"
}

# The simplified diagram from the experiment toolbar's 电路图.
xdotool mousemove --window "$window" 62 69 click 1
diagram=$("$probe" find "实物图" 120000) || fail "no diagram window within 120 s"
expect_layout "$diagram" diagram 441 351 diagram_opened.png

xdotool windowsize "$diagram" 700 500
expect_layout "$diagram" diagram 700 500 diagram_700x500.png
# Back to the size it opened at.
xdotool windowsize "$diagram" 441 351
expect_layout "$diagram" diagram 441 351 diagram_back.png

# 刷新 draws the diagram again and asks for the window's own size, width first: from 600 x 420 it
# asks for 441 x 420 on the way to 441 x 351.
xdotool windowsize "$diagram" 600 420
expect_layout "$diagram" diagram 600 420 diagram_600x420.png
xdotool mousemove --window "$diagram" $((600 - 173 + 32)) $((420 - 35 + 13)) click 1
expect_layout "$diagram" diagram 441 351 diagram_refreshed.png
xdotool windowsize "$diagram" 441 420
expect_layout "$diagram" diagram 441 420 diagram_441x420.png
xdotool windowsize "$diagram" 441 351
expect_layout "$diagram" diagram 441 351 diagram_back_again.png
"$probe" close "$diagram"

# The hand-drawing board from the experiment toolbar's 手绘.
xdotool mousemove --window "$window" 190 69 click 1
board=$("$probe" find "手绘电路图" 120000) || fail "no hand-drawing board within 120 s"
expect_layout "$board" board 800 600 board_opened.png
xdotool windowsize "$board" 500 400
expect_layout "$board" board 500 400 board_500x400.png
xdotool windowsize "$board" 800 600
expect_layout "$board" board 800 600 board_back.png
"$probe" close "$board"

close_program "$probe" || exit 1
echo "PASS: the diagram window and the board are laid out for every size they are given"
