#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game
# need; does nothing when they are all there already.
set -euo pipefail

packages=(
    # building
    build-essential cmake
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
    # running: the multimedia back end, the SVG image plugin and the typing font
    libqt6multimedia6 libqt6svg6 gstreamer1.0-plugins-base fonts-urw-base35 fonts-dejavu-core
    # testing in a real X server
    xvfb xdotool openbox wmctrl x11-utils
    # reading the screens in those tests as a screen reader does
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    # packaging, and checking what is installed as a desktop would
    dpkg-dev desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
