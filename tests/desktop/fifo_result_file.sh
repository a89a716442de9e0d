#!/usr/bin/env bash
# "Ammo.txt" is a FIFO that nobody reads: opening it fails at once with
# error 68 "Device unavailable" rather than holding the run, and closing the
# window then ends the process within 5 s.
source "$(dirname "$0")/lib.sh"

mkfifo "$app/Ammo.txt"

start_x
start_program
find_window
wait_for_dialog yes-no "Unhandled Error #68" "Device unavailable"
"$SEND_DELETE_WINDOW" "$window"
expect_exit 0 5
[ -p "$app/Ammo.txt" ] || fail "Ammo.txt is no longer the FIFO"
echo "FIFO as the result file: ok"
