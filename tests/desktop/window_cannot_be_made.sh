#!/usr/bin/env bash
# A window that cannot be made ends the process at once, before the routine
# has begun: exit 1 within 5 s, one line that says why, and an old
# "Ammo.txt" left as it was. The GL is made to be indirect, which the X
# server does not offer. (Another way, a driver path with no driver, makes
# no difference to Mesa releases that build their drivers in.)
source "$(dirname "$0")/lib.sh"

printf 'an earlier list\r\n' >"$app/Ammo.txt"
cp "$app/Ammo.txt" "$scratch/Ammo.before"

start_x
start_program env=LIBGL_ALWAYS_INDIRECT=1
expect_exit 1 5
lines=$(grep -c '^borvane: ' "$program_log" || true)
[ "$lines" -eq 1 ] || { cat "$program_log" >&2; fail "$lines lines of ours on stderr, expected one"; }
grep -q '^borvane: the window cannot be made: .' "$program_log" || { cat "$program_log" >&2; fail "no word of why"; }
cmp "$scratch/Ammo.before" "$app/Ammo.txt" || fail "Ammo.txt was changed"
echo "window cannot be made: ok"
