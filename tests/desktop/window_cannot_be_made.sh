#!/usr/bin/env bash
# A window that cannot be made ends the process at once, before the routine
# has begun: exit 1 within 5 s, one line that says why, and an old
# "Ammo.txt" left as it was. Once for each way seen: a GL that must be
# indirect, which the X server does not offer, and no GL driver.
source "$(dirname "$0")/lib.sh"

case "$1" in
  indirect-gl) gl=env=LIBGL_ALWAYS_INDIRECT=1 ;;
  no-gl-driver) gl=env=LIBGL_DRIVERS_PATH=/nonexistent ;;
  *) fail "no case $1" ;;
esac

printf 'an earlier list\r\n' >"$app/Ammo.txt"
cp "$app/Ammo.txt" "$scratch/Ammo.before"

start_x
start_program "$gl"
expect_exit 1 5
lines=$(grep -c '^borvane: ' "$program_log" || true)
[ "$lines" -eq 1 ] || { cat "$program_log" >&2; fail "$lines lines of ours on stderr, expected one"; }
grep -q '^borvane: the window cannot be made: .' "$program_log" || { cat "$program_log" >&2; fail "no word of why"; }
cmp "$scratch/Ammo.before" "$app/Ammo.txt" || fail "Ammo.txt was changed"
echo "window cannot be made ($1): ok"
