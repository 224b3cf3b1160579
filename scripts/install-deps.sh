#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12. Idempotent: quiet and
# quick when everything is already there.
set -euo pipefail
PKGS=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libgtk-3-dev
  libfreetype-dev libfontconfig-dev
  libjpeg-dev libgif-dev nettle-dev libsdl2-dev libcairo2-dev libacl1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps x11-utils openbox wmctrl python3 libxfixes-dev
  xdg-utils
  bindfs
  ngspice
  fonts-liberation fonts-wqy-microhei fonts-arphic-uming
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
