#!/usr/bin/env bash
# End to end: the desktop's save dialog, in a folder holding lesson.aie, where the program adds
# ".aie" to the name typed. The program's own question (title "提示") comes once the dialog has
# closed, about the file that will be written, and GTK asks nothing of its own:
# - "lesson" typed, 否: lesson.aie stays byte for byte, and no file "lesson" is made;
# - "lesson" typed, 是: lesson.aie is replaced by the experiment, and the title names it;
# - "lesson.aie" typed whole, 否: one question (GTK's own would come first, inside the dialog),
#   and the file stays.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: save_dialog_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
set -euo pipefail
program=$1
probe=$2
out=$3
make_experiment=$4
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder

# The experiment opened from the command line makes the dialog start in its folder.
XDG_CONFIG_HOME=$work "$make_experiment" "$work/start.aie" || fail "could not write the experiment"
printf 'old lesson' >"$work/lesson.aie"
start_program "$program" "$probe" "$out" "$work/start.aie" || exit 1
find_canvas "$probe" "$out/start.png"

title_is() { [ "$("$probe" name "$window")" = "$1" ]; }
dialog_gone() { ! "$probe" dialog "$1" 1 >/dev/null; }
lesson_is_old() { [ "$(cat "$work/lesson.aie")" = "old lesson" ]; }
lesson_replaced() { ! lesson_is_old; }
# The top-level windows on the screen besides the main window: id and title, a line each.
other_windows() { "$probe" windows | grep -v "^$window " || true; }
# open_save_dialog <row>: ExperimentToolbar's 保存 (client (148, 44)); sets dialog. The dialog
# shows only once the program has finished with what came before, so it also marks the end of
# the row before.
open_save_dialog() {
  xdotool mousemove --window "$window" $((ox + 148)) $((oy + 44)) sleep 0.15 click 1
  dialog=$("$probe" dialog "保存实验" 60000) || fail "$1: no save dialog within 60 s of a click on 保存"
}

# answer_save <name typed> <key for the question> <row>: the name typed into the open save dialog
# and Enter; the program's question, which shows only once the dialog has gone, is answered from
# the keyboard.
answer_save() {
  local row=$3
  xdotool windowfocus --sync "$dialog" type "$1"
  # Enter again while the dialog stays: the name's completion list can take the first one. A key
  # goes only to the dialog, once it has the keyboard.
  enter_until_gone() {
    # A window beside the dialog while it is shown is a question of GTK's own (the program asks
    # only once the dialog has gone); another Enter would answer it.
    local shown
    shown=$(other_windows)
    if grep -q "^$dialog " <<<"$shown" && [ "$(wc -l <<<"$shown")" -gt 1 ]; then
      fail "$row: the save dialog asked a question of its own"
    fi
    xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
    wait_until 5 dialog_gone "保存实验"
  }
  wait_until 60 enter_until_gone || fail "$3: the save dialog did not close within 60 s (a question of GTK's own?)"
  local question
  question=$("$probe" dialog "提示" 120000) || fail "$3: no question within 120 s of the save dialog closing"
  xdotool windowfocus --sync "$question" key "$2"
  wait_until 60 dialog_gone "提示" || fail "$3: the question did not close within 60 s of $2"
}

open_save_dialog "lesson, 否"
answer_save lesson alt+n "lesson, 否"
[ -z "$(other_windows)" ] || fail "lesson, 否: windows still open: $(other_windows)"
open_save_dialog "lesson, 是"
lesson_is_old || fail "lesson, 否: lesson.aie was changed"
[ ! -e "$work/lesson" ] || fail "lesson, 否: a file named lesson was made"
title_is "start.aie - Tovelin 电路实验室" || fail "lesson, 否: the title is '$("$probe" name "$window")'"
echo "lesson, 否: lesson.aie kept"

answer_save lesson alt+y "lesson, 是"
wait_until 60 lesson_replaced || fail "lesson, 是: lesson.aie was not replaced within 60 s"
wait_until 60 title_is "lesson.aie - Tovelin 电路实验室" ||
  fail "lesson, 是: the title is '$("$probe" name "$window")', not lesson.aie's"
[ ! -e "$work/lesson" ] || fail "lesson, 是: a file named lesson was made"
[ -z "$(other_windows)" ] || fail "lesson, 是: windows still open: $(other_windows)"
echo "lesson, 是: lesson.aie replaced"

# Typed whole: the program's one question, and a second one of the program's would keep it from
# closing.
printf 'old lesson' >"$work/lesson.aie"
open_save_dialog "lesson.aie, 否"
answer_save lesson.aie alt+n "lesson.aie, 否"
close_program "$probe" || exit 1
lesson_is_old || fail "lesson.aie, 否: lesson.aie was changed"
echo "lesson.aie, 否: asked once, kept"
echo "PASS: the save dialog's question is the program's, about the file written, once"
