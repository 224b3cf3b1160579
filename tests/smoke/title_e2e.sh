#!/usr/bin/env bash
# End to end: MainWindow's title (read from the X server, _NET_WM_NAME) names the open
# experiment's file as the file system names it and marks unsaved changes:
# - opened from the command line under a name that code page 936 cannot spell ("Übung_ä.aie"):
#   "Übung_ä.aie - Tovelin 电路实验室";
# - after an edit (the pack renamed in the parameter dialog): "*Übung_ä.aie - Tovelin 电路实验室";
# - after a save under another name (toolbar 保存, the desktop's save dialog):
#   "saved.aie - Tovelin 电路实验室".
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: title_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
set -euo pipefail
program=$1
probe=$2
out=$3
make_experiment=$4
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder

document="$work/Übung_ä.aie"
XDG_CONFIG_HOME=$work "$make_experiment" "$document" || fail "could not write the experiment"
settings_folder
# The two clicks of a double-click still make one when a busy machine delays the second.
slow_double_clicks
start_program "$program" "$probe" "$out" "$document" || exit 1

title_is() { [ "$("$probe" name "$window")" = "$1" ]; }
expect_title() {
  wait_until 60 title_is "$1" || fail "the title is '$("$probe" name "$window")', not '$1', 60 s $2"
  echo "title $2: $1"
}
expect_title "Übung_ä.aie - Tovelin 电路实验室" "after opening"

shot() { "$probe" shot "$window" "$1" >/dev/null; }
find_canvas "$probe" "$out/start.png"
dialog_gone() { ! "$probe" dialog "$1" 1 >/dev/null; }

# The edit: the pack (at (190, 83) of the canvas) selected, its 名称 box (client (712, 111))
# double-clicked, a new name typed and confirmed with Enter.
xdotool mousemove --window "$window" $((cx + 330)) $((cy + 100)) sleep 0.15 click 1 sleep 0.15
xdotool mousemove --window "$window" $((ox + 770)) $((oy + 121)) sleep 0.2 click --repeat 2 --delay 80 1
dialog=$("$probe" dialog "修改名称" 60000) || fail "no rename dialog within 60 s of a double-click on 名称"
xdotool windowfocus --sync "$dialog" key ctrl+a type "X"
xdotool windowfocus --sync "$dialog" key Return
wait_until 60 dialog_gone "修改名称" || fail "Enter did not close the rename dialog within 60 s"
expect_title "*Übung_ä.aie - Tovelin 电路实验室" "after an edit"

# The save: ExperimentToolbar's 保存 (its fourth button, at client (148, 44)); the desktop's save
# dialog starts in the opened file's folder, takes a name, and Enter saves (the program adds
# ".aie"). Enter is pressed again while the dialog stays: the name's completion can take the
# first one.
xdotool mousemove --window "$window" $((ox + 148)) $((oy + 44)) sleep 0.15 click 1
dialog=$("$probe" dialog "保存实验" 60000) || fail "no save dialog within 60 s of a click on 保存"
xdotool windowfocus --sync "$dialog" type "saved"
enter_until_gone() {
  xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
  wait_until 2 dialog_gone "保存实验"
}
wait_until 60 enter_until_gone || fail "the save dialog did not close within 60 s"
wait_until 60 test -f "$work/saved.aie" || fail "no saved.aie within 60 s of the save"
expect_title "saved.aie - Tovelin 电路实验室" "after a save"

close_program "$probe" || exit 1
echo "PASS: the title names the file, marks the edit and follows the save"
