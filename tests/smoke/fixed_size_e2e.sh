#!/usr/bin/env bash
# End to end, under a window manager (openbox): a window whose layout is fixed keeps its size.
# - The multimeter's window tells the window manager that its size cannot change (its
#   WM_NORMAL_HINTS minimum and maximum are its size, and the window manager offers neither a
#   resize nor a maximise for it); asked to maximise it, or to resize it, the window manager
#   leaves it as it is.
# - A meter's close-up still takes the sizes the program gives it: 手动调零 makes it taller (the
#   zero screw shows below the face) and 电表已调零 makes it short again; each time its hints
#   follow its new size, and it keeps that size when the window manager is asked to maximise it.
# - The About window, a modal one, is fixed the same way.
# Pictures of the screen at each step are left in the output folder.
# Runs its own X server (xserver.sh). Every wait is for a condition, with a generous limit.
# Usage: fixed_size_e2e.sh <tovelin> <x11_probe> <output folder>
set -euo pipefail
program=$1
probe=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xserver.sh"
start_xserver "$probe" 1280x1024x24 || exit 1
start_window_manager || exit 1
start_program "$program" "$probe" "$out" || exit 1
find_canvas "$probe" "$out/start.png"
root=$("$probe" root)
# The window in wm_window on top of the others (a click in the maximised main window's menu puts
# the main window over it).
on_top() { [ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.* # //')" = "$(printf '0x%x' "$wm_window")" ]; }
# screen <picture name>: a picture of the whole screen, the window in wm_window on top and painted.
screen() {
  wmctrl -i -a "$wm_window"
  wait_until 60 on_top || fail "the window did not come on top within 60 s"
  "$probe" settled "$wm_window" 60000 >/dev/null || true
  "$probe" shot "$root" "$out/$1" >/dev/null || true
}

rclick() { xdotool mousemove --window "$window" $(at "$1" "$2") sleep 0.15 click 3 sleep 0.15; }
tool $((220 + 24 * 9)); click 100 120    # galvanometer
tool $((220 + 24 * 12)); click 480 200   # multimeter
tool 98                                  # the select tool

# The size hints of the window in wm_window: "min w h max w h", a part left out when not given.
hints() {
  xprop -id "$wm_window" WM_NORMAL_HINTS | awk '
    /minimum size:/ { min = $(NF-2) " " $NF }
    /maximum size:/ { max = $(NF-2) " " $NF }
    END { print "min " min " max " max }'
}
fixed_hints() { [ "$(hints)" = "min $1 $2 max $1 $2" ]; }
# The actions the window manager offers for the window (_NET_WM_ALLOWED_ACTIONS), a line each.
actions() { xprop -id "$wm_window" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p' | tr ',' '\n' | sed 's/^ *_NET_WM_ACTION_//'; }
# The window manager takes requests in order: once the window is above the others, it has
# answered the requests sent before that one.
above() { flags | grep -q '^ABOVE$'; }
answered() {
  wmctrl -i -r "$wm_window" -b add,above
  wait_until 60 above || fail "the window manager did not answer within 60 s"
  wmctrl -i -r "$wm_window" -b remove,above
  wait_until 60 eval '! above' || fail "the window manager did not answer within 60 s"
}
settled_size() {
  local a
  a=$(size_of)
  sleep 1
  [ "$(size_of)" = "$a" ]
}

# expect_fixed <what> <width> <height>: the window has that size, its hints say that it cannot
# change, and a maximise or a resize asked of the window manager leaves it so.
expect_fixed() {
  local what=$1 width=$2 height=$3
  wait_until 60 size_is "$width" "$height" || fail "$what is $(size_of | tr ' ' x), not ${width}x$height"
  wait_until 60 fixed_hints "$width" "$height" ||
    fail "$what, ${width}x$height, has the size hints '$(hints)', not min = max = its size"
  ! actions | grep -q '^\(RESIZE\|MAXIMIZE_HORZ\|MAXIMIZE_VERT\)$' ||
    fail "the window manager offers to resize or maximise $what: $(actions | tr '\n' ' ')"
  maximise
  answered
  wait_until 60 settled_size || fail "the size of $what does not settle"
  size_is "$width" "$height" || fail "maximised, $what went from ${width}x$height to $(size_of | tr ' ' x)"
  neither_flag || fail "$what took the maximised state: $(flags | tr '\n' ' ')"
  xdotool windowsize "$wm_window" $((width + 200)) $((height + 100))
  answered
  wait_until 60 settled_size || fail "the size of $what does not settle"
  size_is "$width" "$height" || fail "resized, $what went from ${width}x$height to $(size_of | tr ' ' x)"
  echo "$what keeps ${width}x$height, hints $(hints)"
}

# The multimeter's window from a right click on the multimeter.
rclick 480 200
multimeter=$("$probe" find "多用表" 60000) || fail "no multimeter window within 60 s"
wm_window=$multimeter
wait_until 60 settled_size || fail "the multimeter's window does not settle"
read -r mw mh < <(size_of)
screen multimeter_opened.png
expect_fixed "the multimeter's window" "$mw" "$mh"
screen multimeter_maximise_asked.png
"$probe" close "$multimeter"

# The galvanometer's close-up from a right click on it.
rclick 100 120
closeup=$("$probe" find "G1" 60000) || fail "no close-up within 60 s"
wm_window=$closeup
wait_until 60 settled_size || fail "the close-up does not settle"
read -r cw ch < <(size_of)
screen closeup_opened.png
expect_fixed "the close-up" "$cw" "$ch"

# choose_display <key presses>: opens the display menu (显示, the second title) and moves to an
# item with the keys, from the last item up (Up: 电表已调零, Up Up: 手动调零), and takes it.
choose_display() {
  "$probe" popup 1 >/dev/null && fail "a menu is open already"
  xdotool mousemove --window "$window" 62 12 sleep 0.1 click 1
  local menu
  menu=$("$probe" popup 60000) || fail "the display menu did not open"
  "$probe" settled "$menu" 60000 || fail "the menu kept changing for 60 s"
  xdotool key "$@" sleep 0.2 key Return
  wait_until 60 eval '! "$probe" popup 1 >/dev/null' || fail "the display menu did not close"
}

# 手动调零 makes the close-up 78 pixels taller, its hints with it.
choose_display Up Up
wait_until 60 size_is "$cw" $((ch + 78)) ||
  fail "after 手动调零 the close-up is $(size_of | tr ' ' x), not ${cw}x$((ch + 78))"
screen closeup_manual.png
expect_fixed "the close-up with its zero screw" "$cw" $((ch + 78))
screen closeup_manual_maximise_asked.png

# 电表已调零 makes it short again.
choose_display Up
wait_until 60 size_is "$cw" "$ch" || fail "after 电表已调零 the close-up is $(size_of | tr ' ' x), not ${cw}x$ch"
expect_fixed "the close-up without its zero screw" "$cw" "$ch"
screen closeup_prezeroed.png

"$probe" close "$closeup"

# The About window (帮助, the fourth menu title, ▸ 关于, its second item): a modal window, of fixed
# layout too.
"$probe" popup 1 >/dev/null && fail "a menu is open already"
xdotool mousemove --window "$window" 140 12 sleep 0.1 click 1
menu=$("$probe" popup 60000) || fail "the 帮助 menu did not open"
"$probe" settled "$menu" 60000 || fail "the menu kept changing for 60 s"
xdotool mousemove --window "$menu" 40 38 sleep 0.1 click 1
about=$("$probe" dialog "关于" 60000) || fail "no About window within 60 s"
wm_window=$about
wait_until 60 settled_size || fail "the About window does not settle"
read -r aw ah < <(size_of)
expect_fixed "the About window" "$aw" "$ah"
screen about.png
xdotool windowfocus --sync "$about" key Escape
wait_until 60 eval '! "$probe" dialog "关于" 1 >/dev/null' ||
  fail "Esc did not close the About window within 60 s"

close_program "$probe" changed || exit 1
echo "PASS: the multimeter's window, a close-up and the About window keep their sizes; the close-up takes the program's"
