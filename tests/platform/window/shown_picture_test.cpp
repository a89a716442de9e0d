// The picture kept row by row must always equal the whole screen painted
// afresh with the dialog in front, and must report as repainted exactly the
// rows of cells that changed (or that the dialog's box covers when it comes,
// goes or changes).

#include <gtest/gtest.h>

#include <functional>

#include "platform/screen/fonts.h"
#include "platform/window/screen_painter.h"
#include "platform/window/shown_picture.h"
#include "platform/window_seam.h"

namespace platform {
namespace {

// The three inputs ShownPicture::update takes, kept together so each step can change one of them.
struct State {
  ScreenSnapshot screen;
  std::optional<Dialog> dialog;
  const GlyphSet* glyphs = nullptr;
};

// Sets one cell's character, with row and column both counted from 0.
void put(ScreenSnapshot& screen, int row, int column, uint8_t character) {
  screen.cells[static_cast<size_t>(row) * kScreenColumns + column].character = character;
}

// Rows of cells first..last (0 at the top) as one band of pixel rows.
RowBand rows(int first, int last, int cell_height) {
  // A band is its first pixel row and its count of pixel rows; rows 1..2 at height 16 give {16,
  // 32}.
  return {first * cell_height, (last - first + 1) * cell_height};
}

// The rows of cells a dialog's box touches, as one band.
RowBand box_rows(const Dialog& dialog, const GlyphSet& glyphs) {
  // The box is laid out on a screen of 80 by 25 cells of the glyph set's size. Its top and bottom
  // pixel rows are then divided into cell rows, so an edge inside a row takes in the whole row.
  const Rect box = layout_dialog(dialog, 80 * glyphs.width(), 25 * glyphs.height()).box;
  return rows(box.y / glyphs.height(), (box.y + box.height - 1) / glyphs.height(), glyphs.height());
}

TEST(ShownPicture, RepaintsTheRowsThatChangedAndEqualsAWholePaintAfterEveryChange) {
  const GlyphSet builtin = GlyphSet::builtin();
  const ScreenFont* font = find_screen_font(load_font(BORVANE_TEST_FONT, 22, "MONOSPACE"));
  ASSERT_NE(font, nullptr);
  const GlyphSet droid = GlyphSet::from_font(*font);
  const Dialog error = yes_no_dialog("Unhandled Error #258", "Line: 5 (in main module)\nInvalid handle\nContinue?");
  const Dialog fatal = ok_dialog("Critical Error", "Out of memory");

  State state;
  state.screen.palette.fill(0xFF000000u);
  state.screen.palette[7] = 0xFFAAAAAAu;
  state.glyphs = &builtin;

  // Each step changes the state and names the bands update must report as repainted for that
  // change.
  struct Step {
    const char* what;
    std::function<void(State&)> change;
    std::function<std::vector<RowBand>()> repainted;
  };
  // Each expected band follows from the state the earlier steps left. A palette change repaints
  // all 25 rows, and a new font repaints them at its own cell height.
  const Step steps[] = {
      {"the first picture", [](State&) {}, [] { return std::vector{rows(0, 24, 16)}; }},
      {"nothing changed (the cursor moved)", [](State& s) { s.screen.cursor_row = 5; }, [] { return std::vector<RowBand>{}; }},
      {"a character in row 19", [](State& s) { put(s.screen, 18, 19, '7'); }, [] { return std::vector{rows(18, 18, 16)}; }},
      {"rows 2, 3 and 25",
       [](State& s) { put(s.screen, 1, 0, 'a'), put(s.screen, 2, 79, 'b'), put(s.screen, 24, 40, 'c'); },
       [] { return std::vector{rows(1, 2, 16), rows(24, 24, 16)}; }},
      {"a colour of one cell", [](State& s) { s.screen.cells[3 * kScreenColumns].background = 1; },
       [] { return std::vector{rows(3, 3, 16)}; }},
      {"a palette entry", [](State& s) { s.screen.palette[1] = 0xFFFFFFFFu; },
       [] { return std::vector{rows(0, 24, 16)}; }},
      {"the error dialog opens", [&](State& s) { s.dialog = error; }, [&] { return std::vector{box_rows(error, builtin)}; }},
      {"a row under the dialog", [](State& s) { put(s.screen, 12, 40, 'X'); }, [] { return std::vector{rows(12, 12, 16)}; }},
      {"a row beside it", [](State& s) { put(s.screen, 0, 1, 'Y'); }, [] { return std::vector{rows(0, 0, 16)}; }},
      {"the same dialog asked again", [&](State& s) { s.dialog = error; }, [] { return std::vector<RowBand>{}; }},
      {"another dialog in its place", [&](State& s) { s.dialog = fatal; },
       [&] { return std::vector{box_rows(error, builtin)}; }},  // the smaller box lies inside the larger
      {"the dialog closes", [](State& s) { s.dialog.reset(); }, [&] { return std::vector{box_rows(fatal, builtin)}; }},
      {"the TrueType font", [&](State& s) { s.glyphs = &droid; }, [] { return std::vector{rows(0, 24, 22)}; }},
      {"a dialog over the larger screen", [&](State& s) { s.dialog = error; }, [&] { return std::vector{box_rows(error, droid)}; }},
      {"the start-up font again", [&](State& s) { s.glyphs = &builtin; }, [] { return std::vector{rows(0, 24, 16)}; }},
  };

  // One picture is kept across all steps, so each update is judged against what it showed after
  // the step before.
  ShownPicture picture;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(state);
    EXPECT_EQ(picture.update(state.screen, *state.glyphs, state.dialog), step.repainted());
    // The reference frame is painted from nothing each time, screen first and the dialog over it,
    // and the kept frame must match it pixel for pixel.
    Frame whole;
    paint_screen(state.screen, *state.glyphs, whole);
    if (state.dialog) paint_dialog(*state.dialog, whole);
    ASSERT_EQ(picture.frame().width, whole.width);
    ASSERT_EQ(picture.frame().height, whole.height);
    EXPECT_TRUE(picture.frame().pixels == whole.pixels);
  }
}

}  // namespace
}  // namespace platform
