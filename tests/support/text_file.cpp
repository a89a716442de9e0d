#include "support/text_file.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::optional<std::string> read_file(const std::filesystem::path& path) {
  // A device such as /dev/full in place of the file would never end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
    lines.emplace_back(text.substr(start, end - start));
  return lines;
}

}  // namespace testing_support
