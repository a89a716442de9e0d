#include "calculator/result_file.h"

#include <string>

#include "calculator/program_values.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/numbers/picture_template.h"

static int result_file_number() { return platform::round_to_int16(OutFileNumber); }

void write_result_piece(std::string_view text, bool line_end) {
  platform::print_to_file(result_file_number(), text, line_end);
}

void write_result_formatted(const platform::PictureTemplate& picture, std::initializer_list<float> values) {
  std::string out;
  int position = 0;
  for (float value : values) position = platform::print_single_with_template(picture, value, position, out);
  write_result_piece(out);
}
