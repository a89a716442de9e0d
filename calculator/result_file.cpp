#include "calculator/result_file.h"

#include <string>

#include "calculator/program_values.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/numbers/picture_template.h"

static int result_file_number() { return platform::round_to_int16(RunSequence.OutFileNumber); }

void write_result_piece(std::string_view text, bool line_end) {
  platform::print_to_file(result_file_number(), text, line_end);
}

void write_result_formatted(const platform::PictureTemplate& picture, std::initializer_list<float> values) {
  // One text for every statement, so that the lines' some 1,500 statements
  // do not each take memory of their own; only the routine's thread writes.
  static std::string out;
  out.clear();
  int position = 0;
  for (float value : values) position = platform::print_single_with_template(picture, value, position, out);
  write_result_piece(out);
}
