#!/usr/bin/env bash
# Another client destroys the window: that is a request to end, as a close
# is. The process ends within 5 s with the close's exit code, 0, and
# "Ammo.txt", emptied at the start, stays empty.
source "$(dirname "$0")/lib.sh"

start_at_question
step "destroying the window from another client"
"$DESTROY_WINDOW" "$window"
expect_exit 0 5
[ -f "$app/Ammo.txt" ] && [ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt is not there and empty"
echo "window destroyed: ok"
