// Reading back what a run wrote: a file's whole content, and a result file's
// lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The whole content of a file; nullopt when there is no regular file there.
std::optional<std::string> read_file(const std::filesystem::path& path);

// The lines of a text whose lines end in CR LF, without their ends; a last
// piece without CR LF is no line.
std::vector<std::string> lines_of(std::string_view text);

}  // namespace testing_support
