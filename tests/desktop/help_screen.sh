#!/usr/bin/env bash
# The screen while the question waits: 1040 x 550 pixels of black glyphs on
# white, the title, the help text and the prompt in their cells.
source "$(dirname "$0")/lib.sh"

start_x
start_program
find_window
wait_for_row 19 " Comparative Value" 13 22
shot help

[ "$(window_size help)" = 1040x550 ] || fail "window is $(window_size help), expected 1040x550"
[ "$(colours help | tr '\n' ' ')" = "#000000 #FFFFFF " ] || fail "colours other than black and white: $(colours help | tr '\n' ' ')"

expected=$(text_ink <<'TEXT'
 Borvane

 This software calculates weapon damage and penetration on the base of
 muzzle energy and bullet diameter. It will generate a list with hundreds
 of ammo types based on a comparative value.

 Example 1: In Mongoose Traveller an Assault Rifle does 3D6 damage
 3D x 3.5 = 10.5. So the comparative value you should use is 10.5.

 Example 2: In Call of Cthulhu an M16A2 does 2D6 damage
 2D x 3.5 = 7. So the comparative value you should use is 7.

 If your game system uses other damage dice use the following values
 1d20 = 10.5, 1d12 = 6.5, 1d10 = 5.5, 1d8 = 4.5, 1d6 = 3.5, 1d4 = 2.5

 The results will be written into a file named Ammo.txt
 Penetration is shown in the FFS format (1-Nil, 2-4-6).

 Comparative Value 
TEXT
)
got=$(cell_ink 13 22 help)
if [ "$got" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$got") >&2 || true
  fail "the cells with ink differ from the help screen's text"
fi

# Nothing typed yet: the routine still waits, and closing it ends the run.
still_running || fail "the program ended on its own"
echo "help screen: ok"
