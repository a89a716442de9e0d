#!/usr/bin/env bash
# The X server goes away while the question waits: the run ends in order,
# with exit code 1, "Ammo.txt" closed and empty, and no sanitizer report
# (the routine's thread must be done before anything is torn down).
source "$(dirname "$0")/lib.sh"

start_at_question
step "killing the X server"
kill "${pids[0]}"
expect_exit 1 5
grep -q "connection to the display was lost" "$program_log" || fail "no word of the lost display"
[ -f "$app/Ammo.txt" ] && [ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt is not there and empty"
echo "display lost: ok"
