#!/usr/bin/env bash
# End to end, under a window manager (openbox): the main window opens maximised, the window
# manager's state for it holding both maximised flags and the window as wide as the screen with
# the experiment canvas in its place; restored by the window manager (as its restore button does)
# it has its normal size, 842 x 621 inside below the menu bar, laid out as before; maximised and
# restored once more, the same. Pictures of each state are left in the output folder.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: maximised_e2e.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe" 1280x1024x24 || exit 1
start_window_manager || exit 1
start_program "$program" "$probe" "$out" || exit 1

# The window manager's view (flags, size_of, restore, ...) is of the main window.
wm_window=$window

# expect_maximised <picture name>
expect_maximised() {
  wait_until 60 maximised || fail "the main window is not maximised within 60 s (state: $(flags | tr '\n' ' '))"
  wait_until 60 screen_wide ||
    fail "the maximised main window is $(size_of | tr ' ' x), not as wide as the screen"
  find_canvas "$probe" "$out/$1"
  echo "maximised: $(size_of | tr ' ' x), canvas at ($cx, $cy)"
}

# expect_restored <picture name>: the normal size below the menu bar the maximised window showed
# (the canvas stands at client (84, 68)), and the canvas where it was in the window.
expect_restored() {
  local menu=$menubar
  wait_until 60 neither_flag || fail "the main window is still maximised 60 s after the restore"
  wait_until 60 size_is 842 $((menu + 621)) ||
    fail "the restored main window is $(size_of | tr ' ' x), not its normal 842x$((menu + 621))"
  find_canvas "$probe" "$out/$1"
  [ "$oy" = "$menu" ] && [ "$ox" = 0 ] || fail "the restored window's client area stands at ($ox, $oy)"
  neither_flag || fail "the main window was maximised again after the restore"
  echo "restored: $(size_of | tr ' ' x)"
}

expect_maximised maximised.png
menubar=$oy
restore
expect_restored restored.png
maximise
expect_maximised maximised_again.png
restore
expect_restored restored_again.png

close_program "$probe" || exit 1
echo "PASS: the main window opens maximised and restores to its normal size"
