#!/usr/bin/env bash
# End to end, what the screen tells a user about the settings group and the dialogs, on an
# experiment with a pack of cells wired to a lamp, opened from the command line:
# - with nothing selected yet, the visibility mark shows the group's background, not a white patch;
# - with the pack selected, the locked boxes (类别, 电压, 极性) show grey text, as the desktop
#   draws a disabled box, and the free ones (名称, 电阻) black text;
# - a double-click on the free 电阻 box opens the parameter dialog; Esc closes it, and what was
#   typed is dropped: the dialog opened again starts from the same value;
# - the About window closes with Esc, and opened again, with Enter.
# Pictures of the group (locked.png, nothing_selected.png) are left in the output folder.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: settings_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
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
settings_folder
# The two clicks of a double-click still make one when a busy machine delays the second, and a
# steady text cursor keeps two pictures of the same box the same.
slow_double_clicks "gtk-cursor-blink = false"
start_program "$program" "$probe" "$out" "$work/wired.aie" || exit 1

shot() { "$probe" shot "$window" "$1" >/dev/null; }

find_canvas "$probe" "$out/start.png"

# The settings group at client (708, 62), 130 x 508; its edit boxes 122 x 20 at (4, 49 + 37 r)
# in it, row r: 0 名称, 1 类别, 2 电压, 3 电阻, 4 极性 (the contact box); the visibility mark 16 x 16
# at (110, 218).
group_x=$((ox + 708))
group_y=$((oy + 62))
box_x() { echo $((group_x + 4)); }
box_y() { echo $((group_y + 49 + 37 * $1)); }
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.15 click 1 sleep 0.15; }
double_click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click --repeat 2 --delay 80 1; }

# The darkest grey level (0 black .. 255 white) of the text in each box, "none" for an empty box.
text_levels() {
  python3 - "$1" "$(box_x)" "$(box_y 0)" <<'EOF'
import sys
from pixels import Picture
pic = Picture(sys.argv[1])
x0, y0 = int(sys.argv[2]), int(sys.argv[3])
levels = []
for row in range(5):
    y = y0 + 37 * row
    darkest = min(sum(pic.pixel(x, yy)) // 3 for yy in range(y + 3, y + 17) for x in range(x0 + 4, x0 + 118))
    levels.append(str(darkest) if darkest < 200 else 'none')
print(*levels)
EOF
}

# Nothing selected yet: the mark shows the group's own background.
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s"
mark_blank() {
  shot "$out/nothing_window.png" && python3 - "$out/nothing_window.png" $((group_x + 110)) $((group_y + 218)) <<'EOF'
import sys
from pixels import Picture
pic = Picture(sys.argv[1])
x0, y0 = int(sys.argv[2]), int(sys.argv[3])
face = pic.pixel(x0 - 2, y0 + 8)
sys.exit(0 if all(pic.pixel(x, y) == face for y in range(y0, y0 + 16) for x in range(x0, x0 + 16)) else 1)
EOF
}
wait_until 60 mark_blank || fail "with nothing selected the visibility mark is not the group's background (see $out/nothing_window.png)"

# The pack lies at (190, 83) of the canvas, four cells wide: a click on it selects it.
click $((cx + 330)) $((cy + 100))
pack_shown() { shot "$out/locked_window.png" && [ "$(text_levels "$out/locked_window.png" | cut -d' ' -f2)" != none ]; }
wait_until 60 pack_shown || fail "the pack's settings did not show within 60 s of a click on it"
"$probe" settled "$window" 60000 || fail "the window kept changing for 60 s"
shot "$out/locked_window.png"
read -r name category voltage resistance poles < <(text_levels "$out/locked_window.png")
echo "text levels: 名称 $name, 类别 $category, 电压 $voltage, 电阻 $resistance, 极性 $poles"
for level in $name $resistance; do
  [ "$level" != none ] && [ "$level" -lt 60 ] || fail "a free box's text is not black (see $out/locked_window.png)"
done
for level in $category $voltage $poles; do
  [ "$level" != none ] && [ "$level" -ge 80 ] || fail "a locked box's text is not grey (see $out/locked_window.png)"
done

# The parameter dialog of the free 电阻 box.
open_dialog() {
  double_click $(($(box_x) + 60)) $(($(box_y 3) + 10))
  dialog=$("$probe" dialog "修改电源内阻" 60000) || fail "no parameter dialog within 60 s of a double-click on 电阻"
  "$probe" settled "$dialog" 60000 || fail "the dialog kept changing for 60 s"
  "$probe" shot "$dialog" "$out/$1" >/dev/null
}
dialog_gone() { ! "$probe" dialog "$1" 1 >/dev/null; }
open_dialog dialog_first.png
xdotool windowfocus --sync "$dialog" type 12
xdotool windowfocus --sync "$dialog" key Escape
wait_until 60 dialog_gone "修改电源内阻" || fail "Esc did not close the parameter dialog within 60 s"
open_dialog dialog_again.png
cmp -s "$out/dialog_first.png" "$out/dialog_again.png" ||
  fail "the value changed after Esc: the dialog opened again differs (see $out/dialog_*.png)"
xdotool windowfocus --sync "$dialog" key Escape
wait_until 60 dialog_gone "修改电源内阻" || fail "Esc did not close the parameter dialog the second time"

# The About window, from 帮助 (the fourth menu title) ▸ 关于 (its second item).
about_with() {
  "$probe" popup 1 >/dev/null && fail "a menu is open already"
  xdotool mousemove --window "$window" 140 12 sleep 0.1 click 1
  local menu about
  menu=$("$probe" popup 60000) || fail "the 帮助 menu did not open"
  "$probe" settled "$menu" 60000 || fail "the menu kept changing for 60 s"
  xdotool mousemove --window "$menu" 40 38 sleep 0.1 click 1
  about=$("$probe" dialog "关于" 60000) || fail "no About window within 60 s"
  xdotool windowfocus --sync "$about" key "$1"
  wait_until 60 dialog_gone "关于" || fail "$1 did not close the About window within 60 s"
}
about_with Escape
about_with Return

# Pictures of the group for a person to look at.
python3 - "$out" "$group_x" "$group_y" <<'EOF'
import struct, sys, zlib
from pixels import Picture
out, x0, y0 = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def save(src, dst):
    pic = Picture(f'{out}/{src}')
    rows = b''.join(b'\0' + pic.row(y)[3 * x0:3 * (x0 + 130)] for y in range(y0, y0 + 330))
    chunk = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))
    with open(f'{out}/{dst}', 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 130, 330, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
save('locked_window.png', 'locked.png')
save('nothing_window.png', 'nothing_selected.png')
EOF

close_program "$probe" || exit 1
echo "PASS: locked boxes grey, Esc cancels the dialog, About closes with Esc and Enter, the empty mark is blank"
