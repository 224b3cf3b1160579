# A private X server for one end-to-end test, and waits that hold on a slow, busy machine.
# Sourced (not run) by the test scripts in this folder:
#
#   source "$(dirname "$0")/xserver.sh"
#   start_xserver "$probe"               # or: start_xserver "$probe" 800x600x24
#   start_window_manager                 # openbox on it, for the tests that need one
#   at_exit my_cleanup                   # a clean-up of the script's own; never `trap ... EXIT`
#   wait_until 60 some_command args      # polls until the command succeeds; 1 after 60 s
#   wait_until 120 process_ended "$pid"  # e.g. after asking the program to close
#   answer_dialog "$probe" "提示" alt+n  # a message box answered from the keyboard
#   start_program "$program" "$probe" "$out"  # the program on it, up to its main window
#   close_program "$probe" changed       # closes it (answering the save question) and waits
#   find_canvas "$probe" "$out/start.png" # waits for the experiment canvas: sets cx cy ox oy
#   click 300 100; tool 220                # a canvas point clicked; a toolbox button by its top
#   fail "what went wrong"               # says so and ends the test
#
# start_xserver lets Xvfb choose a free display itself (-displayfd), so tests that start at the
# same moment never race for a number; gives it a cookie of its own; exports DISPLAY and
# XAUTHORITY; returns once the server has answered the probe ("x11_probe root"); and stops the
# server when the script ends. On failure it says why and returns 1.
#
# Every wait in these tests is a poll for a condition with a generous limit, never a sleep
# that assumes how fast the machine is: under load, start-up or a repaint can take many
# seconds. The limits only bound how long a real fault takes to be reported.

_exit_commands=()

# fail <message>: says why the test failed and ends it.
fail() {
  echo "FAIL: $*"
  exit 1
}

# The scripts' python snippets read pictures with pixels.py from this folder.
export PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"

# Runs a command when the script ends (normally, by an error or by a signal), the last
# registered first.
at_exit() { _exit_commands+=("$*"); }

_run_exit_commands() {
  local i
  for ((i = ${#_exit_commands[@]} - 1; i >= 0; i--)); do eval "${_exit_commands[i]}" || true; done
  _exit_commands=()
}
trap _run_exit_commands EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_until <seconds> <command> [args...]: runs the command every 0.2 s until it succeeds
# (returns 0) or the seconds have passed on the clock (returns 1).
wait_until() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  while :; do
    "$@" && return 0
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

# True once the process has ended (the shell reaps its own children, so no zombie stays).
process_ended() { ! kill -0 "$1" 2>/dev/null; }

_xserver_pid=
_xserver_dir=

_stop_xserver() {
  if [ -n "$_xserver_pid" ]; then
    kill "$_xserver_pid" 2>/dev/null || true
    wait_until 30 process_ended "$_xserver_pid" || kill -9 "$_xserver_pid" 2>/dev/null || true
    _xserver_pid=
  fi
  [ -z "$_xserver_dir" ] || rm -rf "$_xserver_dir"
  _xserver_dir=
}

# start_xserver <x11_probe> [screen, default 1280x1024x24]
start_xserver() {
  local probe=$1 screen=${2:-1280x1024x24} cookie display
  _xserver_dir=$(mktemp -d)
  at_exit _stop_xserver
  cookie=$(mcookie 2>/dev/null || od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The server accepts every cookie in its file whatever display the entry names; the
  # client's entry must name the display, which is known only once the server has chosen it.
  touch "$_xserver_dir/server" "$_xserver_dir/client"
  xauth -q -f "$_xserver_dir/server" add :0 . "$cookie"
  mkfifo "$_xserver_dir/displayfd"
  # setpriv: the server goes with the script even when the script is killed outright.
  local guard=()
  command -v setpriv >/dev/null && guard=(setpriv --pdeathsig TERM)
  "${guard[@]}" Xvfb -displayfd 3 -auth "$_xserver_dir/server" -nolisten tcp -noreset -screen 0 "$screen" \
    3>"$_xserver_dir/displayfd" 2>"$_xserver_dir/log" &
  _xserver_pid=$!
  # Xvfb writes the number once it listens; it closes the pipe without a number if it fails.
  if ! read -r -t 60 display <"$_xserver_dir/displayfd" || ! [[ $display =~ ^[0-9]+$ ]]; then
    echo "FAIL: Xvfb gave no display within 60 s"
    cat "$_xserver_dir/log"
    return 1
  fi
  export DISPLAY=":$display" XAUTHORITY="$_xserver_dir/client"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
  if ! wait_until 60 "$probe" root >/dev/null 2>&1; then
    echo "FAIL: the X server on $DISPLAY does not answer within 60 s"
    cat "$_xserver_dir/log"
    return 1
  fi
}

_wm_pid=

_stop_window_manager() {
  if [ -n "$_wm_pid" ]; then
    kill "$_wm_pid" 2>/dev/null || true
    wait_until 30 process_ended "$_wm_pid" || kill -9 "$_wm_pid" 2>/dev/null || true
    _wm_pid=
  fi
}

# The window manager has taken the screen: it names its check window on the root window.
_window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_window_manager: openbox on the script's X server, with its own empty settings and cache
# folders (the user's openbox settings play no part), stopped when the script ends. Returns once
# it manages the screen; on failure it says why and returns 1.
start_window_manager() {
  local home
  home=$(mktemp -d)
  at_exit rm -rf "$(printf %q "$home")"
  at_exit _stop_window_manager
  local guard=()
  command -v setpriv >/dev/null && guard=(setpriv --pdeathsig TERM)
  XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
    "${guard[@]}" openbox --sm-disable >"$home/log" 2>&1 &
  _wm_pid=$!
  if ! wait_until 60 _window_manager_running; then
    echo "FAIL: openbox did not take the screen within 60 s"
    cat "$home/log"
    return 1
  fi
}

# The window manager's view of one window, the one whose id is in wm_window: its state flags (a
# flag a line: MAXIMIZED_VERT, ...), its client size ("width height") and place ("left top") on
# the screen, and the window manager asked to restore or maximise it (as its buttons do).
flags() { xprop -id "$wm_window" _NET_WM_STATE | sed -n 's/.*= //p' | tr ',' '\n' | sed 's/^ *_NET_WM_STATE_//'; }
maximised() { [ "$(flags | grep -c '^MAXIMIZED_\(VERT\|HORZ\)$')" = 2 ]; }
neither_flag() { ! flags | grep -q '^MAXIMIZED_'; }
size_of() { xdotool getwindowgeometry "$wm_window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'; }
place_of() { xdotool getwindowgeometry "$wm_window" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }
size_is() { [ "$(size_of)" = "$1 $2" ]; }
# As wide as the screen, but for a frame the window manager may keep even then.
screen_wide() { [ "$(size_of | cut -d' ' -f1)" -ge 1270 ]; }
restore() { wmctrl -i -r "$wm_window" -b remove,maximized_vert,maximized_horz; }
maximise() { wmctrl -i -r "$wm_window" -b add,maximized_vert,maximized_horz; }

# answer_dialog <x11_probe> <title prefix> <key>: waits up to 120 s for a dialog of that title,
# gives it the keyboard and presses the key (alt+n answers a question with 否(N)); 1 when no
# such dialog showed.
answer_dialog() {
  local dialog
  dialog=$("$1" dialog "$2" 120000) || return 1
  xdotool windowfocus --sync "$dialog" key "$3"
}

pid=
window=
config=

# settings_folder: a fresh folder for the program's settings, removed when the script ends, in
# $config. start_program makes one unless the script has (to put something in it first).
settings_folder() {
  config=$(mktemp -d)
  at_exit rm -rf "$(printf %q "$config")"
}

# work_folder: a fresh folder for the script's own files, removed when the script ends, in $work.
work_folder() {
  work=$(mktemp -d)
  at_exit rm -rf "$(printf %q "$work")"
}

# slow_double_clicks [line...]: the program's GTK settings (in $config, made first when the
# script has none) take the two clicks of a double-click as one even when a busy machine delays
# the second; each further argument is one more settings line (e.g. gtk-cursor-blink = false).
slow_double_clicks() {
  [ -n "$config" ] || settings_folder
  mkdir -p "$config/gtk-3.0"
  {
    printf '[Settings]\ngtk-double-click-time = 2000\n'
    local line
    for line in "$@"; do printf '%s\n' "$line"; done
  } >"$config/gtk-3.0/settings.ini"
}

_kill_program() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true; }

# start_program <tovelin> <x11_probe> <output folder> [argument]: starts the program on this
# server (with the argument on its command line, when given) with its own settings folder and
# its output in stdout.txt and stderr.txt of the output folder, and waits up to 120 s for its
# main window. Sets pid (a script that waits for the program itself empties it) and window; a
# program still running when the script ends is killed. On failure it says why and returns 1.
start_program() {
  [ -n "$config" ] || settings_folder
  XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$1" "${@:4}" >"$3/stdout.txt" 2>"$3/stderr.txt" &
  pid=$!
  at_exit _kill_program
  # The main window's title ends in the program's name (it may name the document first).
  if ! window=$("$2" find-ending "Tovelin 电路实验室" 120000); then
    echo "FAIL: no window titled '... Tovelin 电路实验室' within 120 s"
    cat "$3/stderr.txt"
    return 1
  fi
}

# close_program <x11_probe> [changed]: closes the main window as a window manager's close
# button would and waits up to 120 s for the program to end; with "changed" (the experiment
# was changed) it first answers the question whether to save it with 否, leaving without
# saving. On failure it says why and returns 1.
close_program() {
  "$1" close "$window" || return 1
  if [ "${2:-}" = changed ] && ! answer_dialog "$1" "提示" alt+n; then
    echo "FAIL: no save question within 120 s of closing a changed experiment"
    return 1
  fi
  if ! wait_until 120 process_ended "$pid"; then
    echo "FAIL: still running 120 s after the close"
    return 1
  fi
}

_canvas_shown() {
  "$1" shot "$window" "$2" >/dev/null && python3 - "$2" >"$2.canvas" <<'EOF'
import sys
from pixels import Picture
spot = Picture(sys.argv[1]).white_run(619, 623)
if spot is None:
    sys.exit(1)
print(*spot)
EOF
}

# find_canvas <x11_probe> <picture file, .png or .ppm>: waits up to 60 s for the main window to
# show the experiment canvas (the only white area exactly 621 pixels wide) and sets cx, cy, its
# top-left in the window's pictures, and ox, oy, the client area's (the canvas stands at client
# (84, 68)). The last picture taken is left in the file. On failure it says why and ends the test.
find_canvas() {
  wait_until 60 _canvas_shown "$1" "$2" || fail "the experiment canvas was not on the screen within 60 s"
  read -r cx cy <"$2.canvas"
  rm -f "$2.canvas"
  ox=$((cx - 84))
  oy=$((cy - 68))
}

# Once find_canvas has found the canvas: the window point of a canvas point (at x y), a click
# (click x y), a pointer move (moveto x y) and a toolbox button by its client top (tool y). The
# toolbox lies left of the canvas (canvas at client 84, 68). The program takes the events in
# order, however late: the short pauses only pace the pointer.
at() { echo $((cx + $1)) $((cy + $2)); }
click() { xdotool mousemove --window "$window" $(at "$1" "$2") sleep 0.15 click 1 sleep 0.15; }
moveto() { xdotool mousemove --window "$window" $(at "$1" "$2") sleep 0.05; }
tool() { click $((5 + 38 - 84)) $(($1 + 12 - 68)); }
