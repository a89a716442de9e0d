// The window's parts that need no display: the dialog handshake between the
// routine's thread and the main thread, the dialog's keys and buttons, the
// glyphs, and the special keys.

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/screen/fonts.h"
#include "platform/window/dialog.h"
#include "platform/window/glyph_set.h"
#include "platform/window/keyboard.h"
#include "platform/window/window_host.h"
#include "platform/window_seam.h"

namespace platform {
namespace {

// The three "\n"-separated parts must come out as the yes/no dialog's three lines, in order.
const std::string kErrorText = "Line: 5 (in main module)\nInvalid handle\nContinue?";

// Polls as the window's timer does, until the routine's question is open.
Dialog wait_for_open_dialog(const WindowHost& host) {
  // Up to 2000 polls 1 ms apart: a dialog must open within about two seconds, or the test records
  // a failure and gets an empty Dialog.
  for (int i = 0; i < 2000; ++i) {
    if (auto dialog = host.open_dialog()) return *dialog;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ADD_FAILURE() << "no dialog opened";
  return {};
}

TEST(WindowHost, TheRoutineWaitsForTheAnswerGivenOnTheMainThread) {
  struct Case {
    int button;
    bool yes;
  };
  // Each case asks from a thread of its own and answers from the test's thread: button 0 must make
  // ask_to_continue return true, button 1 false.
  for (Case c : {Case{0, true}, Case{1, false}}) {
    WindowHost host;
    const uint64_t before = host.serial();
    auto asked = std::async(std::launch::async,
                            [&] { return host.ask_to_continue("Unhandled Error #258", kErrorText); });
    const Dialog dialog = wait_for_open_dialog(host);
    EXPECT_TRUE(host.asking());
    // Opening the dialog must change the serial taken before asking.
    EXPECT_NE(host.serial(), before);
    EXPECT_EQ(dialog.caption, "Unhandled Error #258");
    EXPECT_EQ(dialog.lines, (std::vector<std::string>{"Line: 5 (in main module)", "Invalid handle", "Continue?"}));
    ASSERT_EQ(dialog.buttons.size(), 2u);
    // The 50 ms wait must time out, because ask_to_continue stays blocked until an answer is
    // given.
    EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    host.answer(c.button);
    EXPECT_EQ(asked.get(), c.yes);
    // After the answer the dialog is gone and asking is false, so each case leaves the host idle.
    EXPECT_FALSE(host.open_dialog());
    EXPECT_FALSE(host.asking());
  }
}

// show_critical_error blocks until answered, with a single OK button; shown.get() would not return
// unless answer(0) released it.
TEST(WindowHost, TheCriticalBoxWaitsForOk) {
  WindowHost host;
  auto shown = std::async(std::launch::async, [&] { host.show_critical_error("Critical Error", "Out of memory"); });
  const Dialog dialog = wait_for_open_dialog(host);
  EXPECT_EQ(dialog.caption, "Critical Error");
  EXPECT_EQ(dialog.lines, std::vector<std::string>{"Out of memory"});
  ASSERT_EQ(dialog.buttons.size(), 1u);
  EXPECT_EQ(dialog.buttons[0].label, "OK");
  host.answer(0);
  shown.get();
}

// close() answers the pending question with No. After it, ask_to_continue returns false at once
// and show_critical_error returns without opening a dialog.
TEST(WindowHost, AClosedWindowAnswersNoToTheOpenDialogAndEveryLaterOne) {
  WindowHost host;
  auto asked = std::async(std::launch::async, [&] { return host.ask_to_continue("Unhandled Error #70", kErrorText); });
  wait_for_open_dialog(host);
  host.close();
  EXPECT_FALSE(asked.get());
  EXPECT_FALSE(host.ask_to_continue("Unhandled Error #52", kErrorText));
  host.show_critical_error("Critical Error", "Out of memory");  // returns at once
  EXPECT_FALSE(host.open_dialog());
}

// The second answer is ignored: No came first, so the result stays false even though Yes follows.
TEST(WindowHost, OnlyTheFirstAnswerCounts) {
  WindowHost host;
  auto asked = std::async(std::launch::async, [&] { return host.ask_to_continue("Unhandled Error #5", kErrorText); });
  wait_for_open_dialog(host);
  host.answer(1);
  host.answer(0);
  EXPECT_FALSE(asked.get());
}

TEST(Dialog, KeysPressTheirButtons) {
  const Dialog yes_no = yes_no_dialog("Unhandled Error #258", kErrorText);
  const Dialog ok = ok_dialog("Critical Error", "Division by zero");
  struct Case {
    const Dialog* dialog;
    unsigned char key;
    int button;
  };
  // -1 means the key presses no button. Y and N in either case work on the yes/no dialog, while
  // Enter presses OK only on the OK dialog; digits, space and Enter do nothing on the yes/no
  // dialog.
  for (Case c : {Case{&yes_no, 'Y', 0}, Case{&yes_no, 'y', 0}, Case{&yes_no, 'N', 1}, Case{&yes_no, 'n', 1},
                 Case{&yes_no, '\r', -1}, Case{&yes_no, '7', -1}, Case{&yes_no, ' ', -1}, Case{&ok, '\r', 0},
                 Case{&ok, 'y', -1}, Case{&ok, 'n', -1}})
    EXPECT_EQ(dialog_button_for_key(*c.dialog, c.key), c.button) << c.dialog->caption << " key " << int(c.key);
}

TEST(Dialog, ClicksFindTheButtonUnderThePointerInsideTheFrame) {
  // Two window sizes check that the layout keeps the box inside the window at each.
  for (auto [width, height] : {std::pair{640, 400}, std::pair{1040, 550}}) {
    const Dialog dialog = yes_no_dialog("Unhandled Error #258", kErrorText);
    const DialogLayout layout = layout_dialog(dialog, width, height);
    EXPECT_GE(layout.box.x, 0);
    EXPECT_GE(layout.box.y, 0);
    EXPECT_LE(layout.box.x + layout.box.width, width);
    EXPECT_LE(layout.box.y + layout.box.height, height);
    for (int i = 0; i < 2; ++i) {
      const Rect& r = layout.buttons[i];
      // A click at a button's centre or its top-left corner hits it; one at x + width lies just
      // past its right edge and misses.
      EXPECT_EQ(dialog_button_at(dialog, width, height, r.x + r.width / 2, r.y + r.height / 2), i);
      EXPECT_EQ(dialog_button_at(dialog, width, height, r.x, r.y), i);
      EXPECT_EQ(dialog_button_at(dialog, width, height, r.x + r.width, r.y), -1);  // the gap, or past No
    }
    // The text origin and the window corner are on no button.
    EXPECT_EQ(dialog_button_at(dialog, width, height, layout.text_x, layout.text_y), -1);
    EXPECT_EQ(dialog_button_at(dialog, width, height, 0, 0), -1);
  }
}

// After painting onto a 640 by 400 frame, no pixel outside the layout box may differ from
// 0xFF000000, and at least one inside must equal it, which the test counts as text.
TEST(Dialog, PaintsOnlyInsideItsBox) {
  Frame frame;
  frame.resize(640, 400);
  const Dialog dialog = yes_no_dialog("Unhandled Error #258", kErrorText);
  paint_dialog(dialog, frame);
  const Rect box = layout_dialog(dialog, 640, 400).box;
  int changed_outside = 0, text_pixels = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) {
      if (!box.contains(x, y)) changed_outside += frame.at(x, y) != 0xFF000000u;
      else text_pixels += frame.at(x, y) == 0xFF000000u;
    }
  EXPECT_EQ(changed_outside, 0);
  EXPECT_GT(text_pixels, 0);
}

TEST(GlyphSet, TheBuiltInFontIsEightBySixteenWithInkForEveryVisibleCharacter) {
  const GlyphSet glyphs = GlyphSet::builtin();
  ASSERT_EQ(glyphs.width(), 8);
  ASSERT_EQ(glyphs.height(), 16);
  auto has_ink = [&](uint8_t byte) {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x)
        if (glyphs.ink(byte, x, y)) return true;
    return false;
  };
  // Every byte from 1 to 255 must have ink except 0x20 (space) and 0xFF; byte 0 is checked apart
  // and must be blank.
  for (int byte = 1; byte < 256; ++byte)
    EXPECT_EQ(has_ink(static_cast<uint8_t>(byte)), byte != 0x20 && byte != 0xFF) << "byte " << byte;
  EXPECT_FALSE(has_ink(0));
}

TEST(GlyphSet, ATrueTypeFontIsRenderedIntoCellsOfItsSize) {
  // Loading the test font at size 22 must give cells 13 wide and 22 high, which the loops below
  // rely on.
  const int handle = load_font(BORVANE_TEST_FONT, 22, "MONOSPACE, BOLD, ITALIC");
  const ScreenFont* font = find_screen_font(handle);
  ASSERT_NE(font, nullptr);
  const GlyphSet glyphs = GlyphSet::from_font(*font);
  ASSERT_EQ(glyphs.width(), 13);
  ASSERT_EQ(glyphs.height(), 22);
  auto ink_rows = [&](uint8_t byte, int& top, int& bottom) {
    top = 22, bottom = -1;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 13; ++x)
        if (glyphs.ink(byte, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  };
  int top, bottom;
  // Each printable ASCII byte from 0x21 to 0x7E must leave ink; bottom stays -1 only when no pixel
  // was inked, as for the space.
  for (int byte = 0x21; byte < 0x7F; ++byte) {
    ink_rows(static_cast<uint8_t>(byte), top, bottom);
    EXPECT_GE(bottom, 0) << "no ink for '" << char(byte) << "'";
  }
  ink_rows(' ', top, bottom);
  EXPECT_EQ(bottom, -1);
  // Capitals and descenders both fit: the cap stands clear of the top edge
  // and the descender of "g" goes below the foot of "x".
  int x_top, x_bottom, g_top, g_bottom;
  ink_rows('E', top, bottom);
  ink_rows('x', x_top, x_bottom);
  ink_rows('g', g_top, g_bottom);
  // 'E' must have a blank row above it and end on the same row as 'x', while 'g' must go lower
  // than both yet stay within the 22 rows.
  EXPECT_GT(top, 0);
  EXPECT_EQ(bottom, x_bottom);
  EXPECT_GT(g_bottom, x_bottom);
  EXPECT_LT(g_bottom, 22);

  // With its file bytes replaced by 100 zeros the copy cannot be rendered, and from_font must then
  // give an empty set.
  ScreenFont broken = *font;
  broken.file_bytes.assign(100, 0);
  EXPECT_TRUE(GlyphSet::from_font(broken).empty());
}

// Every special key is a key to the routine, but for Alt+F4 and Ctrl+Num
// Lock, which the window handles, and the modifiers and locks pressed alone.
TEST(Keyboard, SpecialKeysAreKeysButForTheWindowsOwnAndModifiersAlone) {
  struct Case {
    int key;
    int modifiers;
    KeyMeaning meaning;
  };
  // Adding Shift to Alt+F4 still ends the run, while F4 with Ctrl and F1 with Alt stay ordinary
  // keys; Num Lock without Ctrl and each modifier key pressed alone mean nothing.
  for (Case c : {Case{GLUT_KEY_F4, GLUT_ACTIVE_ALT, KeyMeaning::kEnd},
                 Case{GLUT_KEY_F4, GLUT_ACTIVE_ALT | GLUT_ACTIVE_SHIFT, KeyMeaning::kEnd},
                 Case{GLUT_KEY_NUM_LOCK, GLUT_ACTIVE_CTRL, KeyMeaning::kPause},
                 Case{GLUT_KEY_F4, 0, KeyMeaning::kKey}, Case{GLUT_KEY_F4, GLUT_ACTIVE_CTRL, KeyMeaning::kKey},
                 Case{GLUT_KEY_F1, GLUT_ACTIVE_ALT, KeyMeaning::kKey}, Case{GLUT_KEY_F12, 0, KeyMeaning::kKey},
                 Case{GLUT_KEY_LEFT, 0, KeyMeaning::kKey}, Case{GLUT_KEY_DOWN, GLUT_ACTIVE_SHIFT, KeyMeaning::kKey},
                 Case{GLUT_KEY_PAGE_UP, 0, KeyMeaning::kKey}, Case{GLUT_KEY_HOME, 0, KeyMeaning::kKey},
                 Case{GLUT_KEY_INSERT, 0, KeyMeaning::kKey}, Case{GLUT_KEY_DELETE, 0, KeyMeaning::kKey},
                 Case{GLUT_KEY_BEGIN, 0, KeyMeaning::kKey},
                 Case{GLUT_KEY_NUM_LOCK, 0, KeyMeaning::kNone},
                 Case{GLUT_KEY_SHIFT_L, GLUT_ACTIVE_SHIFT, KeyMeaning::kNone},
                 Case{GLUT_KEY_SHIFT_R, GLUT_ACTIVE_SHIFT, KeyMeaning::kNone},
                 Case{GLUT_KEY_CTRL_L, GLUT_ACTIVE_CTRL, KeyMeaning::kNone},
                 Case{GLUT_KEY_CTRL_R, GLUT_ACTIVE_CTRL, KeyMeaning::kNone},
                 Case{GLUT_KEY_ALT_L, GLUT_ACTIVE_ALT, KeyMeaning::kNone},
                 Case{GLUT_KEY_ALT_R, GLUT_ACTIVE_ALT, KeyMeaning::kNone},
                 Case{GLUT_KEY_SUPER_L, 0, KeyMeaning::kNone}, Case{GLUT_KEY_SUPER_R, 0, KeyMeaning::kNone}})
    EXPECT_EQ(special_key_meaning(c.key, c.modifiers), c.meaning) << "key " << c.key << " modifiers " << c.modifiers;
}

}  // namespace
}  // namespace platform
