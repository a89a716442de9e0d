#!/usr/bin/env bash
# The screen while the question waits: 1040 x 550 pixels of black glyphs on
# white, the title, the help text and the prompt in their cells.
source "$(dirname "$0")/lib.sh"

start_at_question
shot help

[ "$(window_size help)" = 1040x550 ] || fail "window is $(window_size help), expected 1040x550"
[ "$(colours help | tr '\n' ' ')" = "#000000 #FFFFFF " ] || fail "colours other than black and white: $(colours help | tr '\n' ' ')"

expect_help_screen "" "$font_cell_width" "$font_cell_height" help

# Nothing typed yet: the routine still waits.
still_running || fail "the program ended on its own"
echo "help screen: ok"
