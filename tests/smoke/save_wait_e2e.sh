#!/usr/bin/env bash
# End to end: a save that must write lesson.aie in place (it has a second name, other.aie) while
# another program holds a write lock on it. The program waits for the lock, and meanwhile:
# - the question just answered (是, replace lesson.aie) goes from the screen: the main window is
#   painted again where it stood, not only the window taken away, and looks as before the save;
# - the pointer over the main window shows the busy cursor;
# - keys pressed on the main window (Return twice) do nothing, then or later;
# then it refuses in a box of its own, which stays until answered, and lesson.aie stays byte for
# byte, both names one file, with nothing left beside it; the cursor is the usual one again, and
# once the refusal is answered the main window looks as before and takes keys and clicks.
# The program under test is the one whose wait lasts until it gets SIGUSR1 (held_wait.cc), so the
# script looks at the screen for as long as a busy machine needs and then ends the wait itself.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: save_wait_e2e.sh <tovelin_held_wait> <x11_probe> <output folder> <make_experiment>
set -euo pipefail
program=$1
probe=$2
out=$3
make_experiment=$4
mkdir -p "$out"
rm -f "$out"/*.ppm
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder
root=$("$probe" root)

XDG_CONFIG_HOME=$work "$make_experiment" "$work/start.aie" || fail "could not write the experiment"
printf 'old lesson' >"$work/lesson.aie"
ln "$work/lesson.aie" "$work/other.aie"
cp "$work/lesson.aie" "$out/lesson.expected"

# The holder: a lock of the traditional kind (lockf), which the program's own locks meet too, kept
# until the script ends. setpriv: it goes with the script even when the script is killed outright.
guard=()
command -v setpriv >/dev/null && guard=(setpriv --pdeathsig TERM)
"${guard[@]}" python3 -c '
import fcntl, sys, time
f = open(sys.argv[1], "r+b")
fcntl.lockf(f, fcntl.LOCK_EX)
while True:
    time.sleep(3600)
' "$work/lesson.aie" &
holder=$!
at_exit "kill $holder 2>/dev/null"
lock_held() {
  python3 -c '
import fcntl, sys
f = open(sys.argv[1], "r+b")
try:
    fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
except OSError:
    sys.exit(0)
sys.exit(1)
' "$work/lesson.aie"
}
wait_until 60 lock_held || fail "the holder did not lock lesson.aie within 60 s"

start_program "$program" "$probe" "$out" "$work/start.aie" || exit 1
find_canvas "$probe" "$out/start.png"

dialog_gone() { ! "$probe" dialog "$1" 1 >/dev/null; }
shown() { "$probe" windows | grep -q "^$1 "; }
# The first shown window titled 提示 other than the question; sets refusal.
refusal_shown() {
  refusal=$("$probe" windows | grep -v "^$question " | sed -n 's/^\([0-9]*\) 提示$/\1/p' | head -n1)
  [ -n "$refusal" ]
}
save_dialog_shown() { "$probe" windows | grep -q '^[0-9]* 保存实验'; }
# The cursor's picture (size, hot spot and pixels), without the server's serial and name.
cursor_picture() { "$probe" cursor | cut -d' ' -f1,2; }
cursor_is_usual() { [ "$(cursor_picture)" = "$usual_cursor" ]; }
cursor_is_busy() {
  local picture
  picture=$(cursor_picture) && [ -n "$picture" ] && [ "$picture" != "$usual_cursor" ]
}

# The pointer stays on an empty spot of the canvas, away from where the boxes stand.
xdotool mousemove --window "$window" $(at 20 20)
"$probe" settled "$root" 60000 || fail "the screen did not settle within 60 s"
"$probe" shot "$root" "$out/before.ppm" >/dev/null
usual_cursor=$(cursor_picture) || fail "the probe could not read the cursor"
echo "the cursor over the canvas: $usual_cursor"

# same_as_before <screen shot> <left top width height>: that part of the screen is as before the save.
same_as_before() {
  python3 - "$out/before.ppm" "$@" <<'EOF2'
import sys
from pixels import Picture
before, now = Picture(sys.argv[1]), Picture(sys.argv[2])
x, y, w, h = map(int, sys.argv[3:7])
x0, y0 = max(x, 0), max(y, 0)
x1, y1 = min(x + w, before.width), min(y + h, before.height)
same = all(before.row(r)[3 * x0:3 * x1] == now.row(r)[3 * x0:3 * x1] for r in range(y0, y1))
sys.exit(0 if same else 1)
EOF2
}

# ExperimentToolbar's 保存 (client (148, 44)) clicked; the save dialog's id in dialog.
click_save() {
  xdotool mousemove --window "$window" $((ox + 148)) $((oy + 44)) sleep 0.15 click 1
  dialog=$("$probe" dialog "保存实验" 60000) || fail "no save dialog within 60 s of a click on 保存"
}

# 保存, "lesson" typed (the program adds .aie) and Enter again while the dialog stays (the name's
# completion list can take the first one); sets question and its place.
ask_to_replace() {
  click_save
  xdotool windowfocus --sync "$dialog" type lesson
  enter_until_gone() {
    xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
    wait_until 5 dialog_gone "保存实验"
  }
  wait_until 60 enter_until_gone || fail "the save dialog did not close within 60 s"
  question=$("$probe" dialog "提示" 120000) || fail "no question within 120 s of the save dialog closing"
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$question") || fail "the question's place is not known"
  qx=$(sed -n 's/^X=//p' <<<"$geometry")
  qy=$(sed -n 's/^Y=//p' <<<"$geometry")
  qw=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  qh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  xdotool mousemove --window "$window" $(at 20 20)
}

# While the program waits, the question's part of the screen as before the save (the shot kept).
repainted() {
  ! shown "$question" || return 1
  "$probe" shot "$root" "$out/look.ppm" >/dev/null || true
  same_as_before "$out/look.ppm" "$qx" "$qy" "$qw" "$qh" || return 1
  mv "$out/look.ppm" "$out/waiting.ppm"
}
still_waiting() {
  ! refusal_shown || fail "refused while the wait was still held"
  ! process_ended "$pid" || fail "the program ended while it waited"
}

ask_to_replace
xdotool windowfocus --sync "$question" key alt+y
wait_until 120 cursor_is_busy || fail "the busy cursor did not show over the main window within 120 s of 是"
echo "the cursor while waiting: $(cursor_picture)"
still_waiting
wait_until 120 repainted || fail "the main window was not painted again where the question stood within 120 s of 是"
# Nor does the rest of it change while it waits (no control greyed).
screen_as_before() {
  "$probe" shot "$root" "$out/$1.ppm" >/dev/null || true
  same_as_before "$out/$1.ppm" 0 0 100000 100000
}
wait_until 60 screen_as_before waiting_whole || fail "while it waited the screen did not look as before the save within 60 s"
still_waiting
# Keys given to the main window while it waits.
xdotool windowfocus --sync "$window" key Return key Return
still_waiting
cursor_is_busy || fail "the busy cursor went before the wait was ended"
kill -USR1 "$pid"

refusal_or_save_dialog() {
  ! process_ended "$pid" || fail "the program ended as the wait was ended"
  refusal_shown || save_dialog_shown
}
wait_until 120 refusal_or_save_dialog || fail "no refusal within 120 s of the wait's end"
"$probe" settled "$root" 60000 || fail "the screen did not settle within 60 s of the wait's end"
"$probe" shot "$root" "$out/refusal.ppm" >/dev/null || true
! save_dialog_shown || fail "the save dialog opened again after the wait (the keys pressed while it waited were taken)"
refusal_shown || fail "the refusal did not stay on the screen (the keys pressed while it waited answered it)"
! shown "$question" || fail "the question is still shown with the refusal"
cmp -s "$out/lesson.expected" "$work/lesson.aie" || fail "lesson.aie was changed"
[ "$work/lesson.aie" -ef "$work/other.aie" ] || fail "lesson.aie and other.aie are no longer one file"
left=$(cd "$work" && ls -A | grep -vx 'lesson.aie\|other.aie\|start.aie' || true)
[ -z "$left" ] || fail "left in the folder: $left"
wait_until 60 cursor_is_usual || fail "the cursor over the canvas is still '$(cursor_picture)' 60 s after the refusal showed"

xdotool windowfocus --sync "$refusal" key Return
wait_until 60 dialog_gone "提示" || fail "the refusal did not close within 60 s of Enter"
# The main window is as it was, and takes keys (Return on 保存, which keeps the keyboard) and
# clicks again.
wait_until 60 screen_as_before after || fail "the screen did not come back to its look before the save within 60 s of the refusal"
xdotool windowfocus --sync "$window" key Return
dialog=$("$probe" dialog "保存实验" 60000) || fail "no save dialog within 60 s of Return on the main window after the refusal"
close_save_dialog() {
  xdotool windowfocus --sync "$dialog" key Escape
  wait_until 60 dialog_gone "保存实验" || fail "the save dialog did not close within 60 s of Esc"
}
close_save_dialog
click_save
close_save_dialog
echo "while waiting the question was gone from the screen and the cursor busy; keys pressed then did nothing; refused, lesson.aie kept"

close_program "$probe" || exit 1
echo "PASS: a save waiting for another program's lock shows the wait, drops the keys given meanwhile, then refuses and writes nothing"
