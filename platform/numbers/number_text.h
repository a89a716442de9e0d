// Numbers to and from text outside the picture templates: the number at the
// start of a text, and the number item text of a single.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The number that the text begins with, in extended precision. Blanks and
// tabs are skipped wherever they stand; the scan stops at the first
// character that cannot continue the number, and what was taken so far is
// the result (0 without a significant digit). "&H", "&O" and "&B" begin a
// whole number in hexadecimal, octal or binary digits.
long double text_to_number(std::string_view text);

// The number item text of a single: at most 7 significant digits, a leading
// blank when it is not negative (else the minus), no zero before the point
// (" 1", " 390", " .5", "-2.25"); below 1E-07 or from 1E+07 on the digits
// are written with an exponent (" 1.5E+07").
std::string single_to_text(float value);

}  // namespace platform
