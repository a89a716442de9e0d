/*
 * Compares a text with the checked-in golden file byte for byte. On a mismatch it finds the first
 * differing byte, reports its line number and that line from both texts, and writes the actual
 * text to the temporary folder. The golden file is read once per process and kept in a static, so
 * every later call compares against the same content.
 */
#include "support/golden_file.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/text_file.h"

namespace testing_support {

namespace {

// The line of `text` that holds byte `at`, without its CR LF.
std::string_view line_at(std::string_view text, std::size_t at) {
  // Searches backward from the byte before `at` for the line's start; at 0 the line starts at 0.
  // Example: in "ab\r\ncd", at 4 finds '\n' at 3, so start is 4 and the line is "cd".
  std::size_t start = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
  start = start == std::string_view::npos ? 0 : start + 1;
  // When one text is a prefix of the other and ends in a line break, the mismatch lies past its
  // last line, so a note is returned instead of a line.
  if (start >= text.size()) return "(no such line: the text ends before it)";
  std::size_t end = text.find("\r\n", start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

::testing::AssertionResult is_golden_file(std::string_view text) {
  const std::filesystem::path path = std::filesystem::path(BORVANE_SOURCE_DIR) / "tests/golden/Ammo_10.5.txt";
  // A missing golden file stays nullopt for every later call in the process too.
  static const std::optional<std::string> golden = read_file(path);
  if (!golden) return ::testing::AssertionFailure() << "no golden file at " << path;
  if (text == *golden) return ::testing::AssertionSuccess();

  const std::string_view reference = *golden;
  const std::size_t common = std::min(text.size(), reference.size());
  // Only the shared prefix is compared; if all of it matches, `at` is the shorter text's length,
  // so a text cut short is reported at the byte just after its end.
  const std::size_t at = std::mismatch(text.begin(), text.begin() + common, reference.begin()).first - text.begin();
  // Both numbers are 1-based: the line counts the '\n' bytes before `at`, and the byte is reported
  // as at + 1.
  const std::size_t line = std::count(text.begin(), text.begin() + at, '\n') + 1;
  const std::filesystem::path kept = std::filesystem::temp_directory_path() / "Ammo_10.5.actual.txt";
  std::ofstream(kept, std::ios::binary) << text;
  return ::testing::AssertionFailure() << "differs from tests/golden/Ammo_10.5.txt first in line " << line
                                       << " (byte " << at + 1 << "; the text is kept as " << kept
                                       << ")\n  golden: \"" << line_at(reference, at) << "\"\n  actual: \""
                                       << line_at(text, at) << "\"";
}

}  // namespace testing_support
