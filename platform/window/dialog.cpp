/*
 * Builds message boxes, lays them out in pixels, paints them into a frame and maps clicks and keys
 * back to button indices. Every measure derives from the built-in font, one 8-pixel cell per byte.
 * paint_dialog and dialog_button_at each call layout_dialog with the same frame size, so the
 * rectangles hit-tested are the ones painted.
 */
#include "platform/window/dialog.h"

#include <algorithm>

#include "platform/window/builtin_font.h"
#include "platform/window/glyph_set.h"

namespace platform {
namespace {

constexpr int kCharWidth = kBuiltInFontWidth;
constexpr int kCharHeight = kBuiltInFontHeight;
constexpr int kPadding = 12;
constexpr int kCaptionHeight = kCharHeight + 8;
constexpr int kLineHeight = kCharHeight + 2;
constexpr int kButtonHeight = kCharHeight + 10;
constexpr int kButtonMinWidth = 72;
constexpr int kButtonGap = 10;
constexpr int kMinBoxWidth = 240;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kFace = 0xFFC0C0C0;
constexpr uint32_t kCaptionColour = 0xFF000080;

// "OK" is 16 pixels wide.
int text_width(const std::string& text) { return static_cast<int>(text.size()) * kCharWidth; }

// "Yes" gives 24 + 24 = 48, so the 72-pixel minimum applies.
int button_width(const DialogButton& button) {
  return std::max(kButtonMinWidth, text_width(button.label) + 2 * kPadding);
}

// Clipped to the frame; a rectangle partly outside is drawn only where it overlaps, and a zero or
// negative size draws nothing.
void fill(Frame& frame, const Rect& r, uint32_t colour) {
  for (int y = std::max(0, r.y); y < std::min(frame.height, r.y + r.height); ++y)
    for (int x = std::max(0, r.x); x < std::min(frame.width, r.x + r.width); ++x) frame.at(x, y) = colour;
}

// A one-pixel border on the rectangle's own outermost pixels.
void outline(Frame& frame, const Rect& r, uint32_t colour) {
  fill(frame, {r.x, r.y, r.width, 1}, colour);
  fill(frame, {r.x, r.y + r.height - 1, r.width, 1}, colour);
  fill(frame, {r.x, r.y, 1, r.height}, colour);
  fill(frame, {r.x + r.width - 1, r.y, 1, r.height}, colour);
}

// In the built-in font, whatever font the screen has.
void draw_text(Frame& frame, int x0, int y0, const std::string& text, uint32_t colour) {
  // Built once on first use; only ink pixels are written, so the box colour shows through, and
  // each pixel is clipped to the frame.
  static const GlyphSet glyphs = GlyphSet::builtin();
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    for (int y = 0; y < kCharHeight; ++y)
      for (int x = 0; x < kCharWidth; ++x) {
        const int px = x0 + static_cast<int>(i) * kCharWidth + x;
        const int py = y0 + y;
        if (glyphs.ink(byte, x, y) && px >= 0 && px < frame.width && py >= 0 && py < frame.height)
          frame.at(px, py) = colour;
      }
  }
}

}  // namespace

Dialog yes_no_dialog(const std::string& caption, const std::string& text) {
  // Yes answers to 'Y' or 'y' and No to 'N' or 'n'. A trailing '\n' gives an empty last line, and
  // an empty text gives one empty line.
  Dialog dialog{caption, {}, {{"Yes", "Yy"}, {"No", "Nn"}}};
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    dialog.lines.push_back(text.substr(start, end - start));
  dialog.lines.push_back(text.substr(start));
  return dialog;
}

Dialog ok_dialog(const std::string& caption, const std::string& message) {
  // The message stays one line even if it holds '\n'; only the carriage-return byte presses OK.
  return Dialog{caption, {message}, {{"OK", "\r"}}};
}

DialogLayout layout_dialog(const Dialog& dialog, int frame_width, int frame_height) {
  int buttons_width = 0;
  for (const DialogButton& b : dialog.buttons) buttons_width += button_width(b) + kButtonGap;
  // A gap is counted after every button, then the last one is taken off: Yes and No give 72 + 10 +
  // 72 = 154.
  buttons_width -= dialog.buttons.empty() ? 0 : kButtonGap;

  int content = std::max(text_width(dialog.caption), buttons_width);
  for (const std::string& line : dialog.lines) content = std::max(content, text_width(line));

  DialogLayout layout;
  Rect& box = layout.box;
  // Yes/No with short text gives 154 + 24 = 178, which is raised to 240. The height is 86 plus 18
  // per line, so 104 for one line.
  box.width = std::max(kMinBoxWidth, content + 2 * kPadding);
  box.height = kCaptionHeight + kPadding + static_cast<int>(dialog.lines.size()) * kLineHeight + kPadding +
               kButtonHeight + kPadding;
  // A box larger than the frame is pinned at 0 and runs past the right or bottom edge, where fill
  // clips it.
  box.x = std::max(0, (frame_width - box.width) / 2);
  box.y = std::max(0, (frame_height - box.height) / 2);

  // One pixel inside the outline on each side.
  layout.caption_bar = {box.x + 1, box.y + 1, box.width - 2, kCaptionHeight};
  layout.text_x = box.x + kPadding;
  layout.text_y = box.y + kCaptionHeight + kPadding;

  // The button row is centred in the box: 240 wide with 154 of buttons starts 43 pixels in.
  int x = box.x + (box.width - buttons_width) / 2;
  const int y = box.y + box.height - kPadding - kButtonHeight;
  for (const DialogButton& b : dialog.buttons) {
    layout.buttons.push_back({x, y, button_width(b), kButtonHeight});
    x += button_width(b) + kButtonGap;
  }
  return layout;
}

void paint_dialog(const Dialog& dialog, Frame& frame) {
  const DialogLayout layout = layout_dialog(dialog, frame.width, frame.height);
  fill(frame, layout.box, kFace);
  outline(frame, layout.box, kBlack);
  fill(frame, layout.caption_bar, kCaptionColour);
  // caption_bar.x + 11 is box.x + 12, the same left edge as the text lines, and 4 pixels down
  // centres 16 in 24.
  draw_text(frame, layout.caption_bar.x + kPadding - 1, layout.caption_bar.y + 4, dialog.caption, kWhite);
  for (size_t i = 0; i < dialog.lines.size(); ++i)
    draw_text(frame, layout.text_x, layout.text_y + static_cast<int>(i) * kLineHeight, dialog.lines[i], kBlack);
  for (size_t i = 0; i < dialog.buttons.size(); ++i) {
    const Rect& r = layout.buttons[i];
    outline(frame, r, kBlack);
    const std::string& label = dialog.buttons[i].label;
    // "Yes" sits 24 pixels into its 72-wide button and (26 - 16) / 2 = 5 pixels down.
    draw_text(frame, r.x + (r.width - text_width(label)) / 2, r.y + (r.height - kCharHeight) / 2, label, kBlack);
  }
}

int dialog_button_at(const Dialog& dialog, int frame_width, int frame_height, int x, int y) {
  const DialogLayout layout = layout_dialog(dialog, frame_width, frame_height);
  // The first button containing the point wins.
  for (size_t i = 0; i < layout.buttons.size(); ++i)
    if (layout.buttons[i].contains(x, y)) return static_cast<int>(i);
  return -1;
}

int dialog_button_for_key(const Dialog& dialog, unsigned char byte) {
  // The first button whose keys include the byte wins.
  for (size_t i = 0; i < dialog.buttons.size(); ++i)
    if (dialog.buttons[i].keys.find(static_cast<char>(byte)) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
