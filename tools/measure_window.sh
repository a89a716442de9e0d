#!/usr/bin/env bash
# Times the program's window against a bare FreeGLUT + FreeType window that
# shows the same question, and against the program of another build if one
# is named, under one private Xvfb, taking turns (tools/measure_window.cpp
# says what is timed and how). Builds what it needs first.
#
#   bash tools/measure_window.sh [--old BUILD_DIR] [--rounds N] [--idle-seconds S] [--split]
#
# BUILD_DIR is the build folder of another checkout (for instance main's),
# holding its borvane and DroidSansMono.ttf.
set -euo pipefail
cd "$(dirname "$0")/.."
old=
args=()
while (($#)); do
  case "$1" in
    --old) old=$(cd "$2" && pwd); shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target borvane bare_window measure_window -j"$(nproc)" >/dev/null

scratch=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

# Each program in a folder of its own, where it writes its Ammo.txt.
mkdir -p "$scratch/bare" "$scratch/ours"
cp build/bare_window build/DroidSansMono.ttf tests/golden/help_text.txt "$scratch/bare/"
cp build/borvane build/DroidSansMono.ttf "$scratch/ours/"
programs=("bare:$scratch/bare:./bare_window DroidSansMono.ttf help_text.txt" "ours:$scratch/ours:./borvane")
if [ -n "$old" ]; then
  mkdir -p "$scratch/old"
  cp "$old/borvane" "$old/DroidSansMono.ttf" "$scratch/old/"
  programs+=("old:$scratch/old:./borvane")
fi
build/measure_window "${args[@]}" "${programs[@]}"
