#!/usr/bin/env bash
# A pause holds the routine at the end of its step: after the answer the
# list is not begun and nothing more happens on the screen until the next
# key, which resumes the run and is not taken as an answer to anything; the
# list is then the whole list. Once with the Pause key itself, pressed on
# the keyboard (it reaches the program through a connection of its own),
# once with Ctrl+Num Lock, its other form.
source "$(dirname "$0")/lib.sh"

start_at_question
type_answer "10.5"
case "$1" in
  pause-key) press_on_keyboard Pause ;;
  ctrl-num-lock) press ctrl+Num_Lock ;;
esac
press Return
sleep 1.5
shot paused
expect_help_screen "10.5" "$font_cell_width" "$font_cell_height" paused
[ -f "$app/Ammo.txt" ] && [ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt was written while paused"
still_running || fail "the program ended while paused"
press a
wait_for_row 25 "Press any key to continue"
press b
expect_exit 0
cmp "$BORVANE_SOURCE_DIR/tests/golden/Ammo_10.5.txt" "$app/Ammo.txt" || fail "Ammo.txt differs from the golden list"
echo "pause ($1): ok"
