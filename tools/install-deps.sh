#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: apt-get runs only when a package is missing.
set -euo pipefail

# Every package by its current name and without a version: the unversioned
# names follow the distribution's default, so that clang's runtime is the
# one of the clang that is installed, whichever release that is.
packages=(
  # build
  g++ cmake make pkg-config libfreetype-dev libglut-dev libglew-dev zlib1g-dev
  fonts-noto-mono console-setup-linux googletest libgtest-dev libbenchmark-dev
  # the tests under a decimal-comma locale make one with localedef
  locales
  # the test of the bench's output formats
  python3
  # sanitizers and fuzzing: clang and the runtime that matches it
  clang libclang-rt-dev
  # the desktop tests: a real X server, a window manager, typing and screenshots
  xvfb xauth xdotool imagemagick openbox x11-apps x11-utils libx11-dev
  libgl1-mesa-dri libglx-mesa0
  # the window's Pause key (a connection of its own) and the measuring tool
  libxcb1-dev libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # sudo clears the environment, so the front end is set inside it: a
  # package that asks questions (keyboard-configuration does) must not wait
  # for an answer nobody gives.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
