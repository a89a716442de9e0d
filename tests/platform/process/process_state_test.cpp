// One reset brings every part of the platform back to a new process's state,
// whatever a run before it left behind.

#include "platform/process/process_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/run/run_control.h"
#include "platform/screen/fonts.h"
#include "platform/screen/screen_detail.h"
#include "platform/screen/screen_font.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

// Everything a run can leave behind, each part changed from its start.
void leave_everything_changed(platform::Host& host, bool& watched) {
  platform::install_host(&host);
  platform::watch_screen([&watched](const platform::ScreenSnapshot&) { watched = true; });
  ASSERT_EQ(platform::load_font(BORVANE_TEST_FONT, 22, "MONOSPACE"), 32);
  platform::select_font(32);
  platform::set_text_colours(0, 1);
  platform::set_view_print(25, 25);
  platform::print_string("left over", false);
  platform::open_file_for_output("Ammo.txt", 1);
  platform::push_key('k');
  platform::request_pause();
  platform::request_end();
  platform::raise_error(platform::kOverflow);
  ASSERT_TRUE(platform::attention());
}

TEST(ProcessState, OneResetBringsBackEveryPartAsInANewProcess) {
  testing_support::ScratchFolder folder;
  platform::reset_process_state();
  const platform::ScreenSnapshot fresh = platform::snapshot_screen();
  testing_support::ScriptedHost host;
  bool watched = false;
  leave_everything_changed(host, watched);

  platform::reset_process_state();

  EXPECT_FALSE(platform::error_pending());
  EXPECT_FALSE(platform::end_requested());
  EXPECT_FALSE(platform::pause_requested());
  EXPECT_FALSE(platform::attention());
  platform::KeyEvent key;
  EXPECT_FALSE(platform::take_key(key));
  EXPECT_NE(&platform::host(), &host);
  EXPECT_EQ(platform::find_screen_font(32), nullptr);

  const platform::ScreenSnapshot screen = platform::snapshot_screen();
  EXPECT_EQ(screen.font_handle, fresh.font_handle);
  EXPECT_EQ(screen.cell_width, fresh.cell_width);
  EXPECT_EQ(testing_support::row_text(screen, 25), testing_support::row_text(fresh, 25));
  // The colours and the scrolling area are back too: a line printed now
  // lands on row 1, grey on black.
  watched = false;
  platform::print_string("x", true);
  const platform::ScreenSnapshot printed = platform::snapshot_screen();
  EXPECT_FALSE(watched);
  EXPECT_EQ(printed.cells[0].character, 'x');
  EXPECT_EQ(printed.cells[0].foreground, 7);
  EXPECT_EQ(printed.cells[0].background, 0);
  EXPECT_EQ(printed.cursor_row, 2);

  platform::print_to_file(1, "after", true);  // the file was closed
  EXPECT_EQ(platform::pending_error_number(), platform::kBadFileNameOrNumber);
  platform::reset_process_state();
  EXPECT_EQ(std::filesystem::file_size("Ammo.txt"), 0u);
}

}  // namespace
