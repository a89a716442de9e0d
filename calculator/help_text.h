// The title line and the help text above the question, rows 1 to 18 of the
// cleared screen, each row as the program prints it: one text at column 1,
// then a line end. The text is kept here alone, to the letter; the tests and
// the desktop tests' copy (made by tools/write_help_text) take it from here.
#pragma once

#include <string_view>

inline constexpr std::string_view HelpText[] = {
    " Borvane",
    "",
    " This software calculates weapon damage and penetration on the base of",
    " muzzle energy and bullet diameter. It will generate a list with hundreds",
    " of ammo types based on a comparative value.",
    "",
    " Example 1: In Mongoose Traveller an Assault Rifle does 3D6 damage",
    " 3D x 3.5 = 10.5. So the comparative value you should use is 10.5.",
    "",
    " Example 2: In Call of Cthulhu an M16A2 does 2D6 damage",
    " 2D x 3.5 = 7. So the comparative value you should use is 7.",
    "",
    " If your game system uses other damage dice use the following values",
    " 1d20 = 10.5, 1d12 = 6.5, 1d10 = 5.5, 1d8 = 4.5, 1d6 = 3.5, 1d4 = 2.5",
    "",
    " The results will be written into a file named Ammo.txt",
    " Penetration is shown in the FFS format (1-Nil, 2-4-6).",
    "",
};
