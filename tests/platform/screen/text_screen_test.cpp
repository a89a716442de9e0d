/*
 * Checks the text screen through snapshots. It covers colour packing and the palette, clearing
 * with the current colours, and where a printed item starts and ends around column 80. It also
 * covers scrolling inside the view-print rows, erasing back, and that operations do nothing while
 * an error is pending. Each test resets the platform state before and after, so every case starts
 * grey on black in the built-in font with the cursor at row 1, column 1.
 */
#include "platform/screen/text_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/run/errors.h"
#include "platform/screen/screen_detail.h"
#include "support/scripted_host.h"

namespace {

using testing_support::trimmed_row_text;

class TextScreen : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::reset_platform_state(nullptr); }
  void TearDown() override { testing_support::reset_platform_state(nullptr); }

  static platform::ScreenSnapshot screen() { return platform::snapshot_screen(); }
  // Prints one item the way a print statement would: the fit check may first move to a new line,
  // then the text, then an empty string with true ends the line.
  static void print_row(const std::string& text) {
    platform::print_fit_check(text);
    platform::print_string(text, false);
    platform::print_string("", true);
  }
  static void expect_cursor(int row, int column) {
    platform::ScreenSnapshot s = screen();
    EXPECT_EQ(s.cursor_row, row);
    EXPECT_EQ(s.cursor_column, column);
  }
};

TEST_F(TextScreen, StartsGreyOnBlackInTheBuiltInFont) {
  platform::ScreenSnapshot s = screen();
  EXPECT_EQ(s.palette[0], 0xFF000000u);
  EXPECT_EQ(s.palette[7], 0xFFAAAAAAu);
  EXPECT_EQ(s.palette[15], 0xFFFFFFFFu);
  EXPECT_EQ(s.cells[0].foreground, 7);
  EXPECT_EQ(s.cells[0].background, 0);
  EXPECT_EQ(s.font_handle, platform::kBuiltInFontHandle);
  EXPECT_EQ(s.cell_width, 8);
  EXPECT_EQ(s.cell_height, 16);
  expect_cursor(1, 1);
}

TEST_F(TextScreen, PacksAndClampsColours) {
  EXPECT_EQ(platform::pack_rgb32(255, 255, 255), 0xFFFFFFFFu);
  EXPECT_EQ(platform::pack_rgb32(1, 2, 3), 0xFF010203u);
  // Each component is clamped to 0..255 before packing, so -5 gives 00 and 300 gives FF, with
  // alpha FF in every case here.
  EXPECT_EQ(platform::pack_rgb32(-5, 300, 128), 0xFF00FF80u);
}

TEST_F(TextScreen, ClearingUsesTheCurrentColours) {
  platform::set_palette_colour(1, platform::pack_rgb32(255, 255, 255));
  platform::set_text_colours(0, 9);  // the background is taken modulo 8
  platform::print_string("abc", true);
  platform::clear_screen();
  platform::ScreenSnapshot s = screen();
  EXPECT_EQ(s.palette[1], 0xFFFFFFFFu);
  // Every cell takes foreground 0 and background 9 modulo 8, which is 1.
  for (const platform::Cell& cell : s.cells) {
    ASSERT_EQ(cell.character, ' ');
    ASSERT_EQ(cell.foreground, 0);
    ASSERT_EQ(cell.background, 1);
  }
  expect_cursor(1, 1);
  EXPECT_FALSE(platform::error_pending());
}

TEST_F(TextScreen, ColourIndexesOutOfRangeAreIllegal) {
  platform::set_text_colours(32, 0);
  EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall);
  platform::reset_error_state();
  platform::set_palette_colour(16, 0);
  EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall);
}

TEST_F(TextScreen, FitCheckStartsANewLineOnlyForAnItemThatWouldPassColumn80) {
  platform::print_string(std::string(70, 'a'), false);
  platform::print_fit_check(std::string(10, 'b'));  // ends exactly in column 80
  expect_cursor(1, 71);
  // Eleven characters from column 71 would end in column 81, so the cursor moves to row 2 first.
  platform::print_fit_check(std::string(11, 'b'));
  expect_cursor(2, 1);
  platform::print_fit_check(std::string(200, 'c'));  // already in column 1
  expect_cursor(2, 1);
}

TEST_F(TextScreen, AnItemEndingInColumn80HoldsItsLineEndBack) {
  platform::print_string(std::string(80, 'x'), false);
  platform::print_string("", true);  // the held-back line end, not a second one
  platform::print_string("next", false);
  EXPECT_EQ(trimmed_row_text(screen(), 1), std::string(80, 'x'));
  EXPECT_EQ(trimmed_row_text(screen(), 2), "next");
  expect_cursor(2, 5);
}

TEST_F(TextScreen, TheNextItemAfterColumn80BeginsOnTheNextLine) {
  // After the 80th character the line end is held back, so the fit check for "z" starts row 2
  // rather than leaving an empty row between.
  platform::print_string(std::string(79, 'x'), false);
  platform::print_string("y", false);
  platform::print_fit_check("z");
  platform::print_string("z", false);
  EXPECT_EQ(trimmed_row_text(screen(), 1), std::string(79, 'x') + "y");
  EXPECT_EQ(trimmed_row_text(screen(), 2), "z");
}

TEST_F(TextScreen, RowsBelow24ScrollAndRow25StaysOutside) {
  platform::set_view_print(25, 25);
  platform::print_string("bottom", false);
  platform::set_view_print(1, 24);
  // In view rows 1 to 24, the 26 rows plus the blank row after the last line end make 27 lines, so
  // three scroll off the top. Row 25, outside the view, keeps "bottom".
  for (int row = 1; row <= 26; ++row) print_row("row " + std::to_string(row));
  platform::ScreenSnapshot s = screen();
  EXPECT_EQ(trimmed_row_text(s, 1), "row 4");
  EXPECT_EQ(trimmed_row_text(s, 23), "row 26");
  EXPECT_EQ(trimmed_row_text(s, 24), "");
  EXPECT_EQ(trimmed_row_text(s, 25), "bottom");
  expect_cursor(24, 1);
}

TEST_F(TextScreen, ALineEndInTheOneRowAreaClearsRow25) {
  print_row("kept");
  platform::set_view_print(25, 25);
  platform::print_string("old", false);
  platform::set_text_colours(0, 1);
  // A line end while the view is only row 25 cannot scroll. Instead the row is cleared in the
  // current background, 1, and the cursor goes to column 1, while row 1 stays as it was.
  platform::print_string("", true);
  platform::ScreenSnapshot s = screen();
  EXPECT_EQ(trimmed_row_text(s, 25), "");
  EXPECT_EQ(s.cells[24 * platform::kScreenColumns].background, 1);
  EXPECT_EQ(trimmed_row_text(s, 1), "kept");
  expect_cursor(25, 1);
}

TEST_F(TextScreen, EraseBackTakesTheLastCharacterAway) {
  platform::print_string(std::string(81, 'x'), false);  // one character on row 2
  platform::erase_back();
  expect_cursor(2, 1);
  // Erasing at column 1 steps back to column 80 of the row above and blanks that character.
  platform::erase_back();
  expect_cursor(1, 80);
  EXPECT_EQ(trimmed_row_text(screen(), 1), std::string(79, 'x'));
}

TEST_F(TextScreen, EveryOperationWaitsOutAPendingError) {
  // The generation is read before the error, so an unchanged value shows that none of the calls
  // below touched the screen.
  uint64_t generation = platform::screen_generation();
  platform::raise_error(platform::kOverflow);
  platform::print_string("lost", true);
  platform::clear_screen();
  platform::set_text_colours(1, 2);
  platform::set_palette_colour(0, 0xFF123456);
  platform::set_view_print(25, 25);
  EXPECT_EQ(platform::screen_generation(), generation);
  EXPECT_EQ(screen().palette[0], 0xFF000000u);
  expect_cursor(1, 1);
}

TEST_F(TextScreen, EveryChangeMovesTheGeneration) {
  uint64_t before = platform::screen_generation();
  platform::print_string("a", false);
  EXPECT_GT(platform::screen_generation(), before);
}

TEST_F(TextScreen, TheBellPausesAndPrintsNothing) {
  auto start = std::chrono::steady_clock::now();
  platform::print_string("a\ab", false);
  // The bell takes at least 240 ms and leaves no cell of its own, so "a", bell, "b" shows as "ab".
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(240));
  EXPECT_EQ(trimmed_row_text(screen(), 1), "ab");
}

}  // namespace
