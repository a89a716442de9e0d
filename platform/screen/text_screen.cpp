/*
 * Holds one text screen under a mutex, as the snapshot readers copy plus the colours for new
 * characters, the scrolling area and a held-back line end. Every operation that changes it goes
 * through change_screen, which does nothing while an error is pending, applies the change under
 * the lock, moves the generation and hands the new state to the watcher. Printing runs
 * put_character, then line_end, then scroll_view. The window polls screen_generation and copies
 * with snapshot_screen when the number has moved.
 */
#include "platform/screen/text_screen.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/run/errors.h"
#include "platform/screen/screen_detail.h"

namespace platform {
namespace {

// The colours of a text-mode adapter at power-on.
constexpr std::array<uint32_t, 16> kStartupPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

constexpr unsigned char kBell = 7;

// The colours and the scrolling area live outside `shown`, so a snapshot carries only what the
// cells already show.
struct Screen {
  ScreenSnapshot shown;
  uint8_t foreground = 7;
  uint8_t background = 0;
  // The scrolling area as 1-based rows, both ends included; by default row 25 is outside it and
  // printing never scrolls it.
  int view_top = 1;
  int view_bottom = kScreenRows - 1;
  // Set when a character has just landed in column 80: the line end that
  // would follow is held back until something else is printed.
  bool wrap_pending = false;
};

// The snapshot's palette has no default of its own, so it must be filled here.
Screen startup_screen() {
  Screen s;
  s.shown.palette = kStartupPalette;
  s.shown.font_handle = kBuiltInFontHandle;
  return s;
}

// Guards both g_screen and g_watcher.
std::mutex g_mutex;
Screen g_screen = startup_screen();
std::function<void(const ScreenSnapshot&)> g_watcher;

// Row and column are 1-based and not checked; row 2, column 1 is index 80.
Cell& cell_at(Screen& s, int row, int column) {
  return s.shown.cells[(row - 1) * kScreenColumns + (column - 1)];
}

// Blanks take the current colours, so clearing after set_text_colours fills with the new
// background.
Cell blank(const Screen& s) { return Cell{' ', s.foreground, s.background}; }

void blank_row(Screen& s, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) cell_at(s, row, column) = blank(s);
}

// The first cell of a row; row kScreenRows + 1 is the end of the cells.
Cell* row_start(Screen& s, int row) { return s.shown.cells.data() + (row - 1) * kScreenColumns; }

// The rows of the area are one run of cells: the rows below its top move up
// as one block.
void scroll_view(Screen& s) {
  // With rows 1 to 24 scrolling, rows 2..24 are copied one row up and row 24 is blanked. The
  // ranges overlap, but the destination starts before the source, so std::copy reads each cell
  // before it is overwritten. A one-row area copies nothing and only blanks that row.
  std::copy(row_start(s, s.view_top + 1), row_start(s, s.view_bottom + 1), row_start(s, s.view_top));
  blank_row(s, s.view_bottom);
}

// A cursor on or below the area's bottom row stays on its row and the area scrolls instead.
void line_end(Screen& s) {
  s.wrap_pending = false;
  s.shown.cursor_column = 1;
  if (s.shown.cursor_row >= s.view_bottom)
    scroll_view(s);
  else
    ++s.shown.cursor_row;
}

// A pending wrap is resolved before the next character lands. So 80 characters on row 24 fill it
// with no scroll, and only the 81st scrolls the area and lands in column 1.
void put_character(Screen& s, uint8_t byte) {
  if (s.wrap_pending) line_end(s);
  cell_at(s, s.shown.cursor_row, s.shown.cursor_column) = Cell{byte, s.foreground, s.background};
  if (s.shown.cursor_column == kScreenColumns)
    s.wrap_pending = true;
  else
    ++s.shown.cursor_column;
}

// The column where the next character would land.
int next_column(const Screen& s) { return s.wrap_pending ? kScreenColumns + 1 : s.shown.cursor_column; }

// The watcher runs while the lock is held; a watcher that called back into the screen would lock
// g_mutex twice. The generation moves even when the change alters nothing.
template <typename Change>
void change_screen(Change change) {
  if (error_pending()) return;
  std::lock_guard lock(g_mutex);
  change(g_screen);
  ++g_screen.shown.generation;
  if (g_watcher) g_watcher(g_screen.shown);
}

}  // namespace

// Goes around change_screen: it runs even with an error pending and does not call the watcher. The
// generation goes on from its old value, so a reader that compares generations still sees the
// reset.
void reset_text_screen() {
  std::lock_guard lock(g_mutex);
  uint64_t generation = g_screen.shown.generation;
  g_screen = startup_screen();
  g_screen.shown.generation = generation + 1;
}

// The whole screen is copied under the lock, so a reader never sees half of a change.
ScreenSnapshot snapshot_screen() {
  std::lock_guard lock(g_mutex);
  return g_screen.shown;
}

uint64_t screen_generation() {
  std::lock_guard lock(g_mutex);
  return g_screen.shown.generation;
}

void watch_screen(std::function<void(const ScreenSnapshot&)> watcher) {
  std::lock_guard lock(g_mutex);
  g_watcher = std::move(watcher);
}

// For example (300, -5, 128) clamps to (255, 0, 128) and packs to 0xFFFF0080.
uint32_t pack_rgb32(int red, int green, int blue) {
  auto clamp = [](int c) { return static_cast<uint32_t>(std::clamp(c, 0, 255)); };
  return 0xFF000000u + clamp(red) * 65536u + clamp(green) * 256u + clamp(blue);
}

// The entry is checked before the lock is taken; a bad entry raises the error and changes nothing.
void set_palette_colour(int entry, uint32_t colour) {
  if (entry < 0 || entry > 15) {
    raise_error(kIllegalFunctionCall);
    return;
  }
  change_screen([&](Screen& s) { s.shown.palette[entry] = colour; });
}

// The foreground is stored as given in 0..31. The background has no upper bound and is stored
// modulo 8, so 9 becomes 1.
void set_text_colours(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0) {
    raise_error(kIllegalFunctionCall);
    return;
  }
  change_screen([&](Screen& s) {
    s.foreground = static_cast<uint8_t>(foreground);
    s.background = static_cast<uint8_t>(background % 8);
  });
}

// Clears all 25 rows, not only the scrolling area, and puts the cursor at row 1 even when that row
// is outside the area.
void clear_screen() {
  change_screen([](Screen& s) {
    for (int row = 1; row <= kScreenRows; ++row) blank_row(s, row);
    s.shown.cursor_row = 1;
    s.shown.cursor_column = 1;
    s.wrap_pending = false;
  });
}

// A pending wrap counts as column 81, so any non-empty item starts a new line. At column 75 a
// 6-byte item ends at column 80 and fits, while a 7-byte item moves down. An item longer than 80
// from column 1 is not split here.
void print_fit_check(std::string_view item) {
  change_screen([&](Screen& s) {
    int column = next_column(s);
    if (column != 1 && column + static_cast<int>(item.size()) - 1 > kScreenColumns) line_end(s);
  });
}

// The bell byte is never put in a cell. Each part between bells is one change, that is one
// generation step and one watcher call.
void print_string(std::string_view text, bool with_line_end) {
  // The bell's pause happens outside the lock so the window keeps drawing.
  while (!text.empty()) {
    size_t bell = text.find(static_cast<char>(kBell));
    std::string_view part = text.substr(0, bell);
    if (!part.empty())
      change_screen([&](Screen& s) {
        for (char c : part) put_character(s, static_cast<uint8_t>(c));
      });
    if (bell == std::string_view::npos) break;
    // After an error the remaining text and the line end would be skipped by change_screen anyway;
    // returning here also spares the pause.
    if (error_pending()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    // Drops the bell byte as well as the part before it.
    text.remove_prefix(bell + 1);
  }
  if (with_line_end) change_screen([](Screen& s) { line_end(s); });
}

void set_view_print(int first_row, int last_row) {
  // Rows 1..25 are allowed, so row 25 can be made to scroll.
  if (first_row < 1 || last_row > kScreenRows || first_row > last_row) {
    raise_error(kIllegalFunctionCall);
    return;
  }
  change_screen([&](Screen& s) {
    s.view_top = first_row;
    s.view_bottom = last_row;
    s.shown.cursor_row = first_row;
    s.shown.cursor_column = 1;
    s.wrap_pending = false;
  });
}

void erase_back() {
  change_screen([](Screen& s) {
    // With a wrap pending the cursor still sits on the 80th character, so clearing the flag and
    // blanking that cell takes it back.
    if (s.wrap_pending) {
      s.wrap_pending = false;
    } else if (s.shown.cursor_column > 1) {
      --s.shown.cursor_column;
    } else if (s.shown.cursor_row > s.view_top) {
      --s.shown.cursor_row;
      s.shown.cursor_column = kScreenColumns;
    } else {
      // At column 1 of the area's top row there is nothing to take back; the generation still
      // moves.
      return;
    }
    cell_at(s, s.shown.cursor_row, s.shown.cursor_column) = blank(s);
  });
}

// Not checked; the window draws with whatever is stored here.
void set_screen_font(int handle, int cell_width, int cell_height) {
  change_screen([&](Screen& s) {
    s.shown.font_handle = handle;
    s.shown.cell_width = cell_width;
    s.shown.cell_height = cell_height;
  });
}

}  // namespace platform
