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
if [ -z "${TOVELIN_E2E_INNER:-}" ]; then
  exec env TOVELIN_E2E_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

config=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$config"
}
trap cleanup EXIT

XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
if ! window=$("$probe" find "Tovelin " 20000); then
  echo "FAIL: no window within 20 s"; cat "$out/stderr.txt"; exit 1
fi
root=$("$probe" root)
sleep 1
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')

# The menus use GTK's own font: "显示" is the second title, its items 25 pixels apart.
open_menu() { xdotool mousemove --window "$window" 62 12 sleep 0.1 click 1 sleep 0.6; }
choose() { xdotool mousemove --window "$window" 100 "$1" sleep 0.2 click 1 sleep 0.5; }
# The open menu's area (below its title, over the toolbox) as raw pixels.
menu_shot() {
  "$probe" shot "$root" "$out/screen.ppm" >/dev/null
  python3 - "$out/screen.ppm" "$wx" "$wy" "$1" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
parts, pos = [], 0
while len(parts) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    parts.append(data[start:pos])
pos += 1
w = int(parts[1])
x0, y0 = int(sys.argv[2]) + 40, int(sys.argv[3]) + 25
rows = [data[pos + 3 * ((y0 + y) * w + x0):pos + 3 * ((y0 + y) * w + x0 + 200)] for y in range(200)]
open(sys.argv[4], 'wb').write(b''.join(rows))
PY
}

open_menu; menu_shot "$out/start.raw"; choose 38
open_menu; menu_shot "$out/shown.raw"; choose 62
open_menu; menu_shot "$out/hidden.raw"; xdotool key Escape

if cmp -s "$out/start.raw" "$out/shown.raw"; then
  echo "FAIL: choosing 显示元件标签 changed nothing in the open menu"; exit 1
fi
if ! cmp -s "$out/start.raw" "$out/hidden.raw"; then
  echo "FAIL: the menu after choosing 隐藏元件标签 again differs from the start-up menu"; exit 1
fi

"$probe" close "$window"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
echo "PASS: the display menu's check marks follow the choices"
