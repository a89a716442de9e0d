#!/usr/bin/env bash
# Closing the window while the question waits ends the run at once: exit 0,
# and "Ammo.txt" exists and is empty. Once as a bare server's client gets it
# (WM_DELETE_WINDOW), and with Alt+F4 both under a window manager (which
# turns it into WM_DELETE_WINDOW) and without one (the window sees the key).
source "$(dirname "$0")/lib.sh"

start_x
case "${1:-close-button}" in
  close-button)
    program_at_question
    "$SEND_DELETE_WINDOW" "$window"
    ;;
  alt-f4)
    start_window_manager
    program_at_question
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool key alt+F4
    ;;
  alt-f4-bare)
    program_at_question
    press alt+F4
    ;;
esac
expect_exit 0
[ -f "$app/Ammo.txt" ] || fail "no Ammo.txt"
[ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt is not empty"
echo "close at the question (${1:-close-button}): ok"
