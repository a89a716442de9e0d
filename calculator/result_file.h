// The result file as the line pieces see it: every piece goes to the file
// the moment it is formed, so that a run ended at any point leaves a prefix
// of the complete file.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/numbers/picture_template.h"

// One write of `text` to the result file, CR LF behind it when asked.
void write_result_piece(std::string_view text, bool line_end = false);

// One formatting statement: the values through `picture` in order, into one
// text written as one piece without line end.
void write_result_formatted(const platform::PictureTemplate& picture, std::initializer_list<float> values);
