// The line editor for one single-precision number: it refuses every key that
// would make the line something other than a number being typed, so that the
// question cannot fail.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True when the line is a number, or could still grow into one, within the
// single-precision range: optional "-", digits, one ".", an exponent after a
// non-zero mantissa, at most 8 significant digits once there is a fraction;
// "&H" hexadecimal or "&O" octal; optionally in double quotes.
bool is_accepted_entry(std::string_view line);

// The number an accepted line spells, rounded once to the nearest single;
// 0 for a line without digits.
float entry_value(std::string_view line);

// The line after one key: Backspace removes the last character, a byte that
// keeps the line accepted is added, every other key leaves the line as it was.
std::string edit_line(std::string_view line, unsigned char key);

// Edits a line at the cursor from the keys until Enter, then stores its value
// in the target and ends the screen line. Every byte is one key, byte 0 (a
// refused key) included; keys that give no byte are ignored. A request to
// end while it waits halts the routine.
void input_values(float& target);

}  // namespace platform
