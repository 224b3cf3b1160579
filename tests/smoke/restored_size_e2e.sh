#!/usr/bin/env bash
# End to end, under a window manager (openbox): a size the program gives a maximised or minimised
# window is the size the window has once restored, at the place it had before.
# The simplified diagram window (441 x 351 inside for a pack wired to a lamp) is given 700 x 500 by
# the user, maximised by the window manager, and, maximised, asked for the size of its diagram by
# 刷新 and a new 电源正极指向 (右侧: the battery turns round in the drawing, which shows that the
# program has taken both); restored by the window manager (as its restore button does), it must
# stand where it stood, 441 x 351 inside, laid out for that size, and stay so. A second round does
# the same from another place and size with 电源正极指向 alone (back to 左侧). Last, minimised by
# the user at 700 x 500, it is restored by the program (电路图 again), which sizes it at once for
# its diagram: shown again, it is 441 x 351 inside where it stood. Pictures of each state (the
# window and the whole screen) are left in the output folder.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: restored_size_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
set -euo pipefail
program=$1
probe=$2
out=$3
make_experiment=$4
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe" 1280x1024x24 || exit 1
start_window_manager || exit 1
work_folder

XDG_CONFIG_HOME=$work "$make_experiment" "$work/wired.aie" || fail "could not write the experiment"
start_program "$program" "$probe" "$out" "$work/wired.aie" || exit 1
find_canvas "$probe" "$out/start.png"
root=$("$probe" root)

# laid_out <picture> <width> <height>: whether the picture shows the diagram window laid out for
# that client size: its canvas (white) spans x 4 .. w - 6 and y 4 .. h - 44, the row below it
# holds 保存 at (w - 91, h - 35), 64 x 27, and the window's face shows right of the canvas and
# between the canvas and the row.
laid_out() {
  python3 - "$@" <<'EOF'
import sys
from pixels import Picture
pic, w, h = Picture(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
if (pic.width, pic.height) != (w, h):
    sys.exit(1)
white = lambda x, y: pic.pixel(x, y) == b'\xff\xff\xff'
dark = pic.count(w - 91, h - 35, 64, 27, lambda r, g, b: r + g + b < 300)
ok = (white(5, 5) and white(w - 6, h - 44) and not white(w - 3, h // 2) and not white(w // 2, h - 40)
      and dark >= 10)
sys.exit(0 if ok else 1)
EOF
}

# expect_layout <width> <height> <picture name>: waits up to 60 s for the window to have that
# client size and be laid out for it; a picture of the whole screen goes beside it.
shows_layout() { "$probe" shot "$diagram" "$out/$3" >/dev/null && laid_out "$out/$3" "$1" "$2"; }
expect_layout() {
  wait_until 60 shows_layout "$@" ||
    fail "the diagram window at $(size_of | tr ' ' x) is not laid out for $1 x $2 within 60 s (see $out/$3)"
  "$probe" shot "$root" "$out/screen_$3" >/dev/null || true
}

# The part of a picture of the window where the drawing shows the battery, as text.
battery_of() {
  python3 - "$1" <<'EOF'
import sys
from pixels import Picture
pic = Picture(sys.argv[1])
print(b''.join(pic.row(y)[3 * 60:3 * 110] for y in range(120, 160)).hex())
EOF
}
battery_changed() { "$probe" shot "$diagram" "$out/$2" >/dev/null && [ "$(battery_of "$out/$2")" != "$1" ]; }
# The program's windows on the screen, the drop-down list of an open box too.
shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(shown_windows)" -gt "$1" ]; }

# choose_direction <key> <client width> <client height> <picture name>: opens the 电源正极指向 box
# (client 88, h - 31, 56 x 20) by its arrow, moves its choice with the key (Down: 右侧, Up: 左侧)
# and takes it with Return; waits for the battery to turn round in the drawing.
choose_direction() {
  local before windows
  "$probe" shot "$diagram" "$out/$4" >/dev/null
  before=$(battery_of "$out/$4")
  windows=$(shown_windows)
  xdotool mousemove --window "$diagram" $((88 + 48)) $(($3 - 31 + 10)) click 1
  wait_until 60 more_windows_than "$windows" || fail "the 电源正极指向 list did not open within 60 s"
  xdotool key "$1" sleep 0.2 key Return
  wait_until 60 battery_changed "$before" "$4" || fail "the drawing did not follow 电源正极指向 within 60 s (see $out/$4)"
}

# The size of a window that has settled: the same on two looks a second apart.
settled_size() {
  local a
  a=$(size_of)
  sleep 1
  [ "$(size_of)" = "$a" ]
}

# round <left> <top> <width> <height> <name> <key> [刷新]: the user gives the normal window that
# place and size, maximises it, presses 刷新 in it (when asked) and chooses 电源正极指向 with the
# key, and restores it.
round() {
  local left=$1 top=$2 width=$3 height=$4 name=$5 key=$6 refresh=${7:-}
  xdotool windowsize "$diagram" "$width" "$height" windowmove "$diagram" "$left" "$top"
  expect_layout "$width" "$height" "${name}_normal.png"
  local place
  place=$(place_of)
  echo "$name: normal ${width}x$height at $(place_of | tr ' ' ,)"

  maximise
  wait_until 60 maximised || fail "$name: the diagram window is not maximised within 60 s"
  wait_until 60 screen_wide || fail "$name: the maximised diagram window is $(size_of | tr ' ' x)"
  wait_until 60 settled_size || fail "$name: the maximised window's size does not settle"
  read -r mw mh < <(size_of)
  expect_layout "$mw" "$mh" "${name}_maximised.png"
  echo "$name: maximised ${mw}x$mh"

  # 刷新 and 电源正极指向 ask for the size of the diagram; the window, maximised, stays as it is.
  [ -z "$refresh" ] || xdotool mousemove --window "$diagram" $((mw - 173 + 32)) $((mh - 35 + 13)) click 1
  choose_direction "$key" "$mw" "$mh" "${name}_drawn.png"
  expect_layout "$mw" "$mh" "${name}_drawn.png"
  maximised || fail "$name: the new drawing took the maximised state away"

  restore
  wait_until 60 neither_flag || fail "$name: the diagram window is still maximised 60 s after the restore"
  expect_layout 441 351 "${name}_restored.png"
  wait_until 60 settled_size || fail "$name: the restored window's size does not settle"
  size_is 441 351 || fail "$name: the restored window went on to $(size_of | tr ' ' x)"
  [ "$(place_of)" = "$place" ] ||
    fail "$name: the restored window stands at $(place_of | tr ' ' ,), not where it stood ($(echo "$place" | tr ' ' ,))"
  neither_flag || fail "$name: the diagram window was maximised again after the restore"
  laid_out "$out/${name}_restored.png" 441 351 || fail "$name: the restored window lost its layout"
  echo "$name: restored 441x351 at $(place_of | tr ' ' ,)"
}

# The simplified diagram from the experiment toolbar's 电路图.
xdotool mousemove --window "$window" 62 69 click 1
diagram=$("$probe" find "实物图" 120000) || fail "no diagram window within 120 s"
# The window manager's view (flags, size_of, place_of, restore, ...) is of the diagram window.
wm_window=$diagram
expect_layout 441 351 opened.png

round 300 200 700 500 first Down 刷新
round 150 120 620 430 second Up

# Minimised by the user, the window is restored by the program (电路图 again), which draws the
# diagram and asks for its size at once, before the screen has shown the window again.
hidden() { flags | grep -q '^HIDDEN$'; }
xdotool windowsize "$diagram" 700 500 windowmove "$diagram" 300 200
expect_layout 700 500 third_normal.png
place=$(place_of)
xdotool windowminimize "$diagram"
wait_until 60 hidden || fail "third: the diagram window is not minimised within 60 s"
xdotool mousemove --window "$window" 62 69 click 1
wait_until 60 eval '! hidden' || fail "third: the program did not restore the diagram window within 60 s"
expect_layout 441 351 third_restored.png
wait_until 60 settled_size || fail "third: the restored window's size does not settle"
size_is 441 351 || fail "third: the restored window went on to $(size_of | tr ' ' x)"
[ "$(place_of)" = "$place" ] || fail "third: the restored window stands at $(place_of | tr ' ' ,), not at $(echo "$place" | tr ' ' ,)"
echo "third: restored by the program, 441x351 at $(place_of | tr ' ' ,)"

"$probe" close "$diagram"
close_program "$probe" || exit 1
echo "PASS: a size the program gives a maximised or minimised window is the size it restores to, in its place"
