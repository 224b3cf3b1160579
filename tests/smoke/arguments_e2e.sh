#!/usr/bin/env bash
# End to end: a document named on the command line with a name that is not UTF-8
# ("bad\xE4name.aie", a Latin-1 "ä"). The program reads its own arguments, so no box of the
# toolkit's shows (it used to say in English that the argument would be ignored, before the
# main window):
# - the file there: the main window is the only window, and its title names the file (the byte
#   that is no UTF-8 shows as U+FFFD);
# - the file missing: the program's own message (title "提示") is the only window until it is
#   answered, then the main window shows no document.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: arguments_e2e.sh <tovelin> <x11_probe> <output folder> <make_experiment>
set -euo pipefail
program=$1
probe=$2
out=$3
make_experiment=$4
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe"
work_folder
settings_folder

document="$work/bad"$'\xe4'"name.aie"
XDG_CONFIG_HOME=$work "$make_experiment" "$document" || fail "could not write the experiment"

# The shown top-level windows (id and title, a line each; no pop-ups).
windows() { "$probe" windows; }
some_window() { [ -n "$(windows)" ]; }

# run <argument> <row>: starts the program with the argument and waits up to 120 s for its
# first window, whichever it is.
run() {
  XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" "$1" >"$out/stdout-$2.txt" 2>"$out/stderr-$2.txt" &
  pid=$!
  wait_until 120 some_window || fail "$2: no window within 120 s"
}
at_exit '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true'

# The file there: the main window first and alone, naming it.
run "$document" there
title=$'bad\xef\xbf\xbdname.aie - Tovelin 电路实验室'
window=$("$probe" find-ending "Tovelin 电路实验室" 120000) ||
  fail "there: no main window within 120 s; shown: $(windows)"
title_is() { [ "$("$probe" name "$window")" = "$1" ]; }
wait_until 60 title_is "$title" || fail "there: the title is '$("$probe" name "$window")', not '$title'"
# Drawn means the program has been through its start-up and its first idle moment, when a box
# of the toolkit's used to show.
find_canvas "$probe" "$out/there.png"
[ "$(windows | grep -vc "^$window ")" -eq 0 ] || fail "there: other windows: $(windows | grep -v "^$window ")"
echo "there: opened, the title names it, no other window"
close_program "$probe" || exit 1

# The file missing: the program's own message, and nothing else, before the main window.
run "$work/missing"$'\xe4'".aie" missing
shown=$(windows)
message=$("$probe" dialog "提示" 120000) || fail "missing: no message titled 提示 within 120 s; shown: $shown"
[ "$(windows | grep -vc "^$message ")" -eq 0 ] || fail "missing: other windows beside the message: $(windows)"
xdotool windowfocus --sync "$message" key Return
window=$("$probe" find-ending "Tovelin 电路实验室" 120000) || fail "missing: no main window within 120 s of the answer"
wait_until 60 title_is "Tovelin 电路实验室" || fail "missing: the title is '$("$probe" name "$window")'"
find_canvas "$probe" "$out/missing.png"
[ "$(windows | grep -vc "^$window ")" -eq 0 ] || fail "missing: other windows: $(windows | grep -v "^$window ")"
echo "missing: the program's own message, then no document"
close_program "$probe" || exit 1
echo "PASS: a name that is not UTF-8 reaches the program alone"
