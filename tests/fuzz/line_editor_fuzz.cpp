// Whatever keys arrive, the line editor's line stays an accepted entry whose
// value is a finite single.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/screen/line_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string line;
  for (size_t i = 0; i < size; ++i) {
    line = platform::edit_line(line, data[i]);
    if (!platform::is_accepted_entry(line) || !std::isfinite(platform::entry_value(line))) std::abort();
  }
  return 0;
}
