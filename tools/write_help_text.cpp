// Build-time helper: writes the program's own help text, one row a line, for
// the desktop tests, which compare the screen with it, and for bare_window,
// which shows it.
//
//   write_help_text OUTPUT.txt

#include <cstdio>
#include <fstream>
#include <string_view>

#include "calculator/help_text.h"

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: %s OUTPUT.txt\n", argv[0]), 2;
  std::ofstream out(argv[1], std::ios::binary);
  for (std::string_view row : HelpText) out << row << '\n';
  out.close();
  if (!out) return std::fprintf(stderr, "cannot write %s\n", argv[1]), 1;
  return 0;
}
