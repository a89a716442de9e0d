// A locale whose decimal point is a comma, set for the whole process, for the
// tests that show numbers are read and written with "." all the same.
#pragma once

#include <string>

namespace testing_support {

// Sets such a locale: an installed one, else one that localedef makes from
// the system's locale sources into the build tree. Empty when it is set,
// else the reason there is none, for the test to skip with.
std::string set_decimal_comma_locale();

// Back to the C locale the process starts in.
void restore_c_locale();

}  // namespace testing_support
