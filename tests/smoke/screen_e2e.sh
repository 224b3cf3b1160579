#!/usr/bin/env bash
# End to end, what a user sees on the real screen:
# - a part placed on the experiment is shown in the settings group, whose show/hide-values mark
#   must show the open eye, pixel for pixel as the program carries it; a click on the mark hides
#   the values and the struck-through eye must take its place;
# - the File menu's commands carry no check boxes, while the display menu's choices do: the
#   File menu's leftmost ink must lie right of the display menu's, where its boxes stand.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: screen_e2e.sh <tovelin> <x11_probe> <output folder> <tovelin_assetgen>
set -euo pipefail
program=$1
probe=$2
out=$3
assetgen=$4
mkdir -p "$out"

source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder

"$assetgen" --files "$work/assets" >/dev/null
for n in 1 2; do
  [ -f "$work/assets/ParameterVisibilityMarks_0$n.bmp" ] || fail "no picture ParameterVisibilityMarks $n"
done

start_program "$program" "$probe" "$out" || exit 1
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s"

# Where a BMP picture stands in a PNG shot, exactly; prints "x y" or fails.
find_picture() {
  python3 - "$1" "$2" <<'PY'
import sys
from pixels import Picture
shot, bmp = Picture(sys.argv[1]), Picture(sys.argv[2])
h = shot.height
rows = [shot.row(y) for y in range(h)]
pic = [bmp.row(y) for y in range(bmp.height)]
for y in range(h - len(pic) + 1):
    x = rows[y].find(pic[0])
    while x >= 0:
        if x % 3 == 0 and all(rows[y + k][x:x + len(pic[k])] == pic[k] for k in range(len(pic))):
            print(x // 3, y)
            sys.exit(0)
        x = rows[y].find(pic[0], x + 1)
sys.exit(1)
PY
}

# Shots of the window until the picture shows in one (for up to 60 s); prints its place.
wait_for_picture() {
  local until=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$until" ]; do
    "$probe" shot "$window" "$out/$2" >/dev/null || true
    if find_picture "$out/$2" "$1"; then return 0; fi
    sleep 0.2
  done
  return 1
}

# The power-source tool is chosen at start-up: a click on the experiment places a pack, which
# the settings group then shows.
xdotool mousemove --window "$window" 300 300 click 1
read -r ex ey < <(wait_for_picture "$work/assets/ParameterVisibilityMarks_01.bmp" placed.png) ||
  fail "the open eye does not show after a part was placed (see $out/placed.png)"
echo "open eye at ($ex, $ey)"
xdotool mousemove --window "$window" $((ex + 8)) $((ey + 8)) click 1
read -r hx hy < <(wait_for_picture "$work/assets/ParameterVisibilityMarks_02.bmp" hidden.png) ||
  fail "the struck-through eye does not show after a click on the mark (see $out/hidden.png)"
[ "$hx $hy" = "$ex $ey" ] || fail "the struck-through eye is at ($hx, $hy), not where the open one was"

menu_closed() { ! "$probe" popup 0 >/dev/null; }

# An open menu as a picture: the menu titles are GTK's, 文件 first and 显示 second.
menu_shot() {
  "$probe" popup 0 >/dev/null && fail "a menu is open already"
  xdotool mousemove --window "$window" "$1" 12 click 1
  local menu
  menu=$("$probe" popup 60000) || fail "no menu opened from the title at x $1"
  "$probe" settled "$menu" 60000 || fail "the menu kept changing for 60 s"
  "$probe" shot "$menu" "$out/$2" >/dev/null || true
  xdotool key Escape
  wait_until 60 menu_closed || fail "the menu stayed open 60 s after Escape"
}
menu_shot 20 file_menu.png
menu_shot 62 display_menu.png

# The leftmost column of ink (well darker than the menu's own colour) in a menu, leaving out its
# frame and full-width separators.
leftmost_ink() {
  python3 - "$1" <<'PY'
import sys
from collections import Counter
from pixels import Picture
shot = Picture(sys.argv[1])
w, h, px = shot.width, shot.height, shot.pixel
back = Counter(px(x, y) for y in range(h) for x in range(w)).most_common(1)[0][0]
ink = lambda p: max(abs(a - b) for a, b in zip(p, back)) > 80
left = w
for y in range(3, h - 3):
    row = [x for x in range(3, w - 3) if ink(px(x, y))]
    if row and len(row) < (w - 6) // 2:
        left = min(left, row[0])
print(left)
PY
}
file_left=$(leftmost_ink "$out/file_menu.png")
display_left=$(leftmost_ink "$out/display_menu.png")
echo "leftmost ink: File menu x $file_left, display menu x $display_left"
[ $((file_left - display_left)) -ge 10 ] ||
  fail "the File menu's items are drawn with check boxes like the display menu's choices"

# A part was placed, so leaving first asks whether to save the experiment: 否 leaves.
close_program "$probe" changed || exit 1
echo "PASS: the eye shows and changes with a click; only the display menu's choices have check boxes"
