#!/usr/bin/env bash
# Installs the Debian packages the game needs, saying which before it does;
# does nothing when they are all there already.
#   install-deps.sh play   what building and playing the game need
#   install-deps.sh test   that, and the tools that test, measure and package it (the default)
# Run it as root, or as a user who may use sudo.
set -euo pipefail

purpose=${1:-test}
case "$purpose" in
play | test) ;;
*)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac

play_packages=(
    # building
    build-essential cmake pkgconf
    qt6-base-dev qt6-svg-dev libgl-dev libpulse-dev libfontconfig-dev
    # the X11 window manager is told a few things in its own words (libxcb)
    libxcb1-dev
    # the translations: Qt 6's lupdate and lrelease, and their CMake functions
    qt6-l10n-tools qt6-tools-dev
    # running: the sound server's client, the SVG library and the typing font
    libpulse0 libqt6svg6 fonts-urw-base35 fonts-dejavu-core
    # the toolkit's own texts (the boxes' buttons) in the player's language
    qt6-translations-l10n
    # Qt's Wayland plugin, for a Wayland desktop without an X server
    qt6-wayland
)

# One package or group of them a line, each with what the tests use it for.
test_packages=(
    # measuring start-up and keystrokes from outside the game (bench/launch_probe, key_probe)
    libx11-dev libxdamage-dev libxtst-dev
    # testing in a real X server, with a session manager of the tests' own for logging out
    xvfb xdotool openbox wmctrl x11-utils x11-apps libsm-dev libice-dev
    # each test in a process namespace of its own (unshare)
    util-linux
    # whole 90-second games on a clock that runs faster
    libfaketime
    # a sound server of the tests' own, to hear the game's sounds reach it
    pulseaudio pulseaudio-utils
    # a Wayland desktop of the tests' own (weston, with the X server it offers)
    weston xwayland
    # reading the screens in those tests as a screen reader does
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    # hearing the game through the screen reader Debian ships
    orca
    # packaging, checking the package as Debian does, and what is installed as a desktop would
    dpkg-dev lintian desktop-file-utils appstream

    # testing on the desktops players use: GNOME's and Plasma's compositors
    # (headless, with their X servers and natively), metacity and xfwm4 on
    # Xvfb, GNOME's look through GTK, and keys through GNOME's remote desktop
    mutter kwin-wayland metacity xfwm4 qt6-gtk-platformtheme python3-gi
)

packages=("${play_packages[@]}")
[ "$purpose" = play ] || packages+=("${test_packages[@]}")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo passes on only the environment it is told to: apt gets its settings
# on its own command line. Root needs no sudo (a fresh system may have none).
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "Installing needs root: run $0 $purpose as root, or install sudo." >&2
        exit 1
    }
    as_root=(sudo "${as_root[@]}")
fi
case "$purpose" in
play) echo "To build and play the game, installing: ${missing[*]} (and what they depend on)" ;;
test) echo "To build, play and test the game, installing: ${missing[*]} (and what they depend on)" ;;
esac
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
