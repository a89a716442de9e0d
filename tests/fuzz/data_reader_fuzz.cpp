// Whatever the text, the readers keep the read position within it, move it
// forward on every read that succeeds, never move it back past the item's
// start, and give only finite numbers. The first byte chooses, bit by bit,
// which reader takes each item.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/files/data_reader.h"
#include "platform/run/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned pattern = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int64_t end = static_cast<int64_t>(text.size());
  int64_t position = 0;
  platform::reset_error_state();
  for (size_t read = 0; read < 2 * text.size() + 4; ++read) {
    const int64_t before = position;
    if (pattern >> (read % 8) & 1u) {
      (void)platform::read_data_string(text, position);
      if (platform::error_pending() ? position < before : position <= before) std::abort();
    } else {
      float value = platform::read_data_number(text, position);
      if (!std::isfinite(value)) std::abort();
      if (platform::error_pending() ? position != before : position <= before) std::abort();
    }
    if (position < 0 || position > end) std::abort();
    platform::reset_error_state();
  }
  return 0;
}
