#!/usr/bin/env bash
# End to end: a save that must write lesson.aie in place (it has a second name, other.aie) while
# another program holds a write lock on it. The program waits for the lock, and meanwhile:
# - the question just answered (是, replace lesson.aie) goes from the screen: the main window is
#   painted again where it stood, not only the window taken away;
# - the pointer over the main window shows the busy cursor, and the usual one again afterwards;
# then it refuses in a box of its own, and lesson.aie stays byte for byte, both names one file,
# with nothing left beside it.
# The program waits for the lock a fixed time of its own (a few seconds); a machine too busy for
# the script to look at the screen within it gets the save tried again, up to three times.
# Runs its own X server (xserver.sh). Every other wait is for a condition, with a generous limit.
# Usage: save_wait_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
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
# The cursor's picture (size, hot spot and pixels), without the server's serial and name.
cursor_picture() { "$probe" cursor | cut -d' ' -f1,2; }
cursor_is_usual() { [ "$(cursor_picture)" = "$usual_cursor" ]; }

# The pointer stays on an empty spot of the canvas, away from where the boxes stand.
xdotool mousemove --window "$window" $(at 20 20)
"$probe" settled "$root" 60000 || fail "the screen did not settle within 60 s"
"$probe" shot "$root" "$out/before.ppm" >/dev/null
usual_cursor=$(cursor_picture) || fail "the probe could not read the cursor"
echo "the cursor over the canvas: $usual_cursor"

# same_as_before <screen shot> <left top width height>: that part of the screen is as before the save.
same_as_before() {
  python3 - "$out/before.ppm" "$@" <<'EOF'
import sys
from pixels import Picture
before, now = Picture(sys.argv[1]), Picture(sys.argv[2])
x, y, w, h = map(int, sys.argv[3:7])
x0, y0 = max(x, 0), max(y, 0)
x1, y1 = min(x + w, before.width), min(y + h, before.height)
same = all(before.row(r)[3 * x0:3 * x1] == now.row(r)[3 * x0:3 * x1] for r in range(y0, y1))
sys.exit(0 if same else 1)
EOF
}

# ExperimentToolbar's 保存 (client (148, 44)), "lesson" typed (the program adds .aie) and Enter
# again while the dialog stays (the name's completion list can take the first one); sets question.
ask_to_replace() {
  xdotool mousemove --window "$window" $((ox + 148)) $((oy + 44)) sleep 0.15 click 1
  local dialog
  dialog=$("$probe" dialog "保存实验" 60000) || fail "$try: no save dialog within 60 s of a click on 保存"
  xdotool windowfocus --sync "$dialog" type lesson
  enter_until_gone() {
    xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
    wait_until 5 dialog_gone "保存实验"
  }
  wait_until 60 enter_until_gone || fail "$try: the save dialog did not close within 60 s"
  question=$("$probe" dialog "提示" 120000) || fail "$try: no question within 120 s of the save dialog closing"
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$question") || fail "$try: the question's place is not known"
  qx=$(sed -n 's/^X=//p' <<<"$geometry")
  qy=$(sed -n 's/^Y=//p' <<<"$geometry")
  qw=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  qh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  xdotool mousemove --window "$window" $(at 20 20)
}

# Until the refusal shows: whether the question's part of the screen was ever painted as before and
# the busy cursor ever shown. A look counts only when the refusal was still not shown after it.
watch_the_wait() {
  repainted=0 busy=0
  local end=$((SECONDS + 120)) picture
  while ! refusal_shown; do
    [ "$SECONDS" -lt "$end" ] || fail "$try: no refusal within 120 s of 是"
    local saw_repaint=0 saw_busy=0
    if ! shown "$question" && [ "$repainted" = 0 ]; then
      "$probe" shot "$root" "$out/look.ppm" >/dev/null || true
      same_as_before "$out/look.ppm" "$qx" "$qy" "$qw" "$qh" && saw_repaint=1
    fi
    picture=$(cursor_picture) || picture=
    [ -n "$picture" ] && [ "$picture" != "$usual_cursor" ] && saw_busy=1
    refusal_shown && break
    if [ "$saw_repaint" = 1 ]; then
      repainted=1
      mv "$out/look.ppm" "$out/waiting.ppm"
    fi
    if [ "$saw_busy" = 1 ] && [ "$busy" = 0 ]; then
      busy=1
      echo "$try: the cursor while waiting: $picture"
    fi
  done
}

for try in 1 2 3; do
  try="save $try"
  ask_to_replace
  xdotool windowfocus --sync "$question" key alt+y
  watch_the_wait
  "$probe" shot "$root" "$out/refusal.ppm" >/dev/null || true
  # The refusal shows after the wait: the question gone by then, whatever was seen meanwhile.
  ! shown "$question" || fail "$try: the question is still shown with the refusal"
  xdotool windowfocus --sync "$refusal" key Return
  wait_until 60 dialog_gone "提示" || fail "$try: the refusal did not close within 60 s of Enter"
  cmp -s "$out/lesson.expected" "$work/lesson.aie" || fail "$try: lesson.aie was changed"
  [ "$work/lesson.aie" -ef "$work/other.aie" ] || fail "$try: lesson.aie and other.aie are no longer one file"
  left=$(cd "$work" && ls -A | grep -vx 'lesson.aie\|other.aie\|start.aie' || true)
  [ -z "$left" ] || fail "$try: left in the folder: $left"
  wait_until 60 cursor_is_usual || fail "$try: the cursor over the canvas is still '$(cursor_picture)' 60 s after the refusal"
  [ "$repainted" = 1 ] && [ "$busy" = 1 ] && break
  [ "$repainted" = 1 ] || echo "$try: not seen while it waited: the main window painted where the question stood"
  [ "$busy" = 1 ] || echo "$try: not seen while it waited: the busy cursor"
done
[ "$repainted" = 1 ] || fail "in three saves the main window was never painted again where the question stood before the refusal"
[ "$busy" = 1 ] || fail "in three saves the busy cursor never showed over the main window before the refusal"
echo "$try: while waiting the question was gone from the screen and the cursor busy; refused, lesson.aie kept"

close_program "$probe" || exit 1
echo "PASS: a save waiting for another program's lock shows the wait, then refuses and writes nothing"
