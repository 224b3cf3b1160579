#!/usr/bin/env bash
# End to end: the menu bar's check marks follow the model. Opens the display menu of the real
# window three times: at start-up ("隐藏元件标签" checked), after choosing "显示元件标签" (the
# mark moves) and after choosing "隐藏元件标签" again. The first and third pictures of the open
# menu must be the same and the second must differ: start-up marks that never reach the screen,
# or a mark left on the item that was unchecked from code, make the first and third differ.
# Usage: menus_e2e.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"

start_program "$program" "$probe" "$out" || exit 1
root=$("$probe" root)
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')

# The area the open menu takes (below its title, over the toolbox) as raw pixels.
menu_shot() {
  "$probe" shot "$root" "$out/screen.ppm" >/dev/null
  python3 - "$out/screen.ppm" "$wx" "$wy" "$1" <<'PY'
import sys
from pixels import Picture
pic = Picture(sys.argv[1])
x0, y0 = int(sys.argv[2]) + 40, int(sys.argv[3]) + 25
open(sys.argv[4], 'wb').write(b''.join(pic.row(y0 + y)[3 * x0:3 * (x0 + 200)] for y in range(200)))
PY
}
# The area once it has stopped changing: the same in two pictures half a second apart, saved
# as $1.
settled_shot() {
  menu_shot "$out/settling.raw"
  sleep 0.5
  menu_shot "$1" && cmp -s "$out/settling.raw" "$1"
}
# A settled picture of the area that differs from the picture $2: the menu has opened or
# closed. Saved as $1.
settled_other_than() { settled_shot "$1" && ! cmp -s "$1" "$2"; }

# The window painted and idle, no menu open.
wait_until 60 "$probe" shot "$window" "$out/window.png" >/dev/null || { echo "FAIL: the window stays blank"; exit 1; }
wait_until 60 settled_shot "$out/closed.raw" || { echo "FAIL: the window does not settle"; exit 1; }

# The menus use GTK's own font: "显示" is the second title, its items 25 pixels apart. Each
# click waits for the menu to be open, or closed, on the screen.
open_menu() {
  xdotool mousemove --window "$window" 62 12 sleep 0.1 click 1
  wait_until 60 settled_other_than "$1" "$out/closed.raw" || { echo "FAIL: the display menu did not open"; exit 1; }
}
choose() {
  xdotool mousemove --window "$window" 100 "$1" sleep 0.2 click 1
  wait_until 60 settled_other_than "$out/closed.raw" "$2" || { echo "FAIL: the display menu did not close"; exit 1; }
}

open_menu "$out/start.raw"; choose 38 "$out/start.raw"
open_menu "$out/shown.raw"; choose 62 "$out/shown.raw"
open_menu "$out/hidden.raw"; xdotool key Escape

if cmp -s "$out/start.raw" "$out/shown.raw"; then
  echo "FAIL: choosing 显示元件标签 changed nothing in the open menu"; exit 1
fi
if ! cmp -s "$out/start.raw" "$out/hidden.raw"; then
  echo "FAIL: the menu after choosing 隐藏元件标签 again differs from the start-up menu"; exit 1
fi

close_program "$probe" || exit 1
echo "PASS: the display menu's check marks follow the choices"
