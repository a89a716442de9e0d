// The reference list: "Ammo.txt" as the answer 10.5 leaves it, checked in as
// tests/golden/Ammo_10.5.txt.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace testing_support {

// Success when `text` is the golden file byte for byte. A failure names the
// first line that differs and shows it from both, and keeps `text` as
// Ammo_10.5.actual.txt in the temporary folder for a closer look.
::testing::AssertionResult is_golden_file(std::string_view text);

}  // namespace testing_support
