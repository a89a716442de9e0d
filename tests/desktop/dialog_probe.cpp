// Tells whether a screenshot shows a given dialog, pixel for pixel, by
// painting that dialog over the screenshot with the window's own painter and
// comparing. The step number of an error dialog's first line is whatever
// step failed, so every number a step can have is tried and the one that
// matches is printed, with the centre of each button for a mouse click.
//
//   convert shot.png -depth 8 ppm:- | dialog_probe yes-no CAPTION MESSAGE
//   convert shot.png -depth 8 ppm:- | dialog_probe ok CAPTION MESSAGE
// Exit 0 when it matches, 1 when not.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "calculator/step_numbers.h"
#include "platform/window/dialog.h"

namespace {

bool read_ppm(std::istream& in, platform::Frame& frame) {
  std::string magic;
  int width, height, max_value;
  if (!(in >> magic >> width >> height >> max_value) || magic != "P6" || max_value != 255) return false;
  in.get();
  frame.resize(width, height);
  for (uint32_t& pixel : frame.pixels) {
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return false;
    pixel = 0xFF000000u | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
  }
  return true;
}

// Paints into `work` (a copy of `shot`) and puts the box back afterwards, so
// that trying many dialogs costs only their boxes.
bool shows(const platform::Frame& shot, platform::Frame& work, const platform::Dialog& dialog) {
  const platform::Rect box = platform::layout_dialog(dialog, shot.width, shot.height).box;
  platform::paint_dialog(dialog, work);
  bool same = true;
  for (int y = box.y; y < box.y + box.height && y < shot.height; ++y)
    for (int x = box.x; x < box.x + box.width && x < shot.width; ++x) {
      same = same && work.at(x, y) == shot.at(x, y);
      work.at(x, y) = shot.at(x, y);
    }
  return same;
}

void print_buttons(const platform::Frame& shot, const platform::Dialog& dialog) {
  const platform::DialogLayout layout = platform::layout_dialog(dialog, shot.width, shot.height);
  for (size_t i = 0; i < dialog.buttons.size(); ++i) {
    const platform::Rect& r = layout.buttons[i];
    std::printf("button %s %d %d\n", dialog.buttons[i].label.c_str(), r.x + r.width / 2, r.y + r.height / 2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s yes-no|ok CAPTION MESSAGE < shot.ppm\n", argv[0]);
    return 2;
  }
  const std::string kind = argv[1], caption = argv[2], message = argv[3];
  platform::Frame shot;
  if (!read_ppm(std::cin, shot)) {
    std::fprintf(stderr, "not a binary PPM on standard input\n");
    return 2;
  }
  platform::Frame work = shot;
  if (kind == "ok") {
    const platform::Dialog dialog = platform::ok_dialog(caption, message);
    if (!shows(shot, work, dialog)) return 1;
    print_buttons(shot, dialog);
    return 0;
  }
  // The ranges come in order, so the last one ends past every step.
  const unsigned steps_end = std::rbegin(step_numbers::kAllRanges)->end;
  for (unsigned step = 0; step < steps_end; ++step) {
    const std::string text = "Line: " + std::to_string(step) + " (in main module)\n" + message + "\nContinue?";
    const platform::Dialog dialog = platform::yes_no_dialog(caption, text);
    if (!shows(shot, work, dialog)) continue;
    std::printf("step %u\n", step);
    print_buttons(shot, dialog);
    return 0;
  }
  return 1;
}
