#!/usr/bin/env bash
# Ctrl+Num Lock (FreeGLUT delivers no Pause key) holds the routine at the end
# of its step: after the answer nothing more happens on the screen until the
# next key, which resumes the run and is not taken as an answer to anything.
source "$(dirname "$0")/lib.sh"

start_at_question
type_text "10.5"
wait_for_row 19 " Comparative Value 10.5"
press ctrl+Num_Lock
press Return
sleep 1
shot paused
expect_help_screen "10.5" "$font_cell_width" "$font_cell_height" paused
still_running || fail "the program ended while paused"
press a
wait_for_row 25 "Press any key to continue"
press b
expect_exit 0
echo "pause: ok"
