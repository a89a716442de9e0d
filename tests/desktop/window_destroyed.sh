#!/usr/bin/env bash
# Another client destroys the window: that is a request to end, as a close
# is. The process ends within 5 s with the close's exit code, 0. Once while
# the question waits, once with the run held by a pause after the answer.
source "$(dirname "$0")/lib.sh"

start_at_question
case "$1" in
  at-question) ;;
  paused)
    type_text "10.5"
    wait_for_row 19 " Comparative Value 10.5"
    press ctrl+Num_Lock
    press Return
    sleep 0.5
    ;;
  *) fail "no case $1" ;;
esac
step "destroying the window from another client"
"$DESTROY_WINDOW" "$window"
expect_exit 0 5
# Emptied at the start, and nothing listed yet in either case.
[ -f "$app/Ammo.txt" ] && [ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt is not there and empty"
echo "window destroyed ($1): ok"
