#!/usr/bin/env bash
# The Pause key itself, which reaches the program through a connection of
# its own, holds the routine at the end of its step: after the answer the
# list is not begun until the next key, which resumes the run; the list is
# then the whole list.
source "$(dirname "$0")/lib.sh"

start_x
start_program
find_window
wait_for_row 19 " Comparative Value" 13 22
type_text "10.5"
wait_for_row 19 " Comparative Value 10.5" 13 22
press_on_keyboard Pause
press Return
sleep 1.5
[ -f "$app/Ammo.txt" ] && [ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt was written while paused"
still_running || fail "the program ended while paused"
press a
wait_for_row 25 "Press any key to continue" 13 22
press b
expect_exit 0
cmp "$BORVANE_SOURCE_DIR/tests/golden/Ammo_10.5.txt" "$app/Ammo.txt" || fail "Ammo.txt differs from the golden list"
echo "pause key: ok"
