// A modal message box drawn in front of the text screen: a caption, lines of
// text and a row of buttons, answered by mouse or by a button's keys.
#pragma once

#include <string>
#include <vector>

#include "platform/window/frame.h"

namespace platform {

struct DialogButton {
  std::string label;
  std::string keys;  // the bytes that press it
  bool operator==(const DialogButton&) const = default;
};

struct Dialog {
  std::string caption;
  std::vector<std::string> lines;
  std::vector<DialogButton> buttons;
  bool operator==(const Dialog&) const = default;
};

// The error dialog: the text's lines (split at '\n'), Yes (button 0) and No.
Dialog yes_no_dialog(const std::string& caption, const std::string& text);
// The fatal box: the message and OK.
Dialog ok_dialog(const std::string& caption, const std::string& message);

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct DialogLayout {
  Rect box;
  Rect caption_bar;
  int text_x = 0;
  int text_y = 0;
  std::vector<Rect> buttons;
};

// Centred on a frame of the given size, kept inside it where it fits.
DialogLayout layout_dialog(const Dialog& dialog, int frame_width, int frame_height);

void paint_dialog(const Dialog& dialog, Frame& frame);

// The button under a point of the frame, or under a key; -1 for none.
int dialog_button_at(const Dialog& dialog, int frame_width, int frame_height, int x, int y);
int dialog_button_for_key(const Dialog& dialog, unsigned char byte);

}  // namespace platform
