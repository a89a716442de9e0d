#include "platform/screen/line_editor.h"

#include <locale.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <optional>

#include "platform/run/errors.h"
#include "platform/run/run_control.h"
#include "platform/screen/text_screen.h"

namespace platform {
namespace {

constexpr unsigned char kEnter = 13;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kTab = 9;
constexpr unsigned char kBell = 7;
// Ctrl+Space and Ctrl+@ type it; keys without a byte never reach the queue.
constexpr unsigned char kNul = 0;

// The decimal exponent of the largest and smallest single, counted as the
// number of digits before the point, and their leading significant digits.
constexpr int kLargestScale = 39;
constexpr std::string_view kLargestDigits = "3402823";
constexpr int kSmallestScale = -44;
constexpr std::string_view kSmallestDigits = "1401298";
constexpr size_t kMaxZerosAfterPoint = 43;
constexpr size_t kMaxSignificantDigits = 8;
constexpr size_t kMaxHexDigits = 16;
constexpr size_t kMaxOctalDigits = 22;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }

std::string_view take_while(std::string_view& s, bool (*wanted)(char)) {
  size_t n = 0;
  while (n < s.size() && wanted(s[n])) ++n;
  std::string_view taken = s.substr(0, n);
  s.remove_prefix(n);
  return taken;
}

// The pieces of a decimal entry as typed.
struct Decimal {
  bool negative = false;
  std::string_view integer_digits;
  bool point = false;
  std::string_view fraction_digits;
  bool exponent = false;
  bool exponent_negative = false;
  std::string_view exponent_digits;
};

std::optional<Decimal> split_decimal(std::string_view s) {
  Decimal d;
  if (!s.empty() && s.front() == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  d.integer_digits = take_while(s, is_digit);
  if (!s.empty() && s.front() == '.') {
    d.point = true;
    s.remove_prefix(1);
    d.fraction_digits = take_while(s, is_digit);
  }
  if (!s.empty() && (s.front() == 'E' || s.front() == 'e')) {
    d.exponent = true;
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
      d.exponent_negative = s.front() == '-';
      s.remove_prefix(1);
    }
    d.exponent_digits = take_while(s, is_digit);
  }
  if (!s.empty()) return std::nullopt;
  return d;
}

// A lone integer digit 0 is a leading zero, not a significant digit.
std::string_view significant_integer_digits(const Decimal& d) {
  return d.integer_digits == "0" ? std::string_view{} : d.integer_digits;
}

size_t zeros_after_point(const Decimal& d) {
  size_t n = 0;
  while (n < d.fraction_digits.size() && d.fraction_digits[n] == '0') ++n;
  return n;
}

long exponent_value(const Decimal& d) {
  long value = 0;
  for (char c : d.exponent_digits) value = std::min(value * 10 + (c - '0'), 1000000L);
  return d.exponent_negative ? -value : value;
}

bool within_digit_limits(const Decimal& d) {
  std::string_view integer = significant_integer_digits(d);
  std::string_view fraction = d.fraction_digits == "0" ? std::string_view{} : d.fraction_digits;
  if (fraction.empty()) return true;
  size_t significant = integer.empty() ? fraction.size() - zeros_after_point(d) : integer.size() + fraction.size();
  return significant <= kMaxSignificantDigits;
}

// Compares the typed leading digits with as many digits of the bound.
int compare_leading(std::string_view digits, std::string_view bound) {
  size_t n = std::min(digits.size(), bound.size());
  return digits.substr(0, n).compare(bound.substr(0, n));
}

bool within_range(const Decimal& d) {
  if (zeros_after_point(d) > kMaxZerosAfterPoint) return false;
  std::string digits = std::string(significant_integer_digits(d)) + std::string(d.fraction_digits);
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  std::string_view leading = std::string_view(digits).substr(first);
  long exponent = exponent_value(d);
  long scale = significant_integer_digits(d).empty() ? exponent - static_cast<long>(zeros_after_point(d))
                                                     : static_cast<long>(d.integer_digits.size()) + exponent;
  if (scale > kLargestScale || scale < kSmallestScale) return false;
  if (scale == kLargestScale && compare_leading(leading, kLargestDigits) > 0) return false;
  if (scale == kSmallestScale && compare_leading(leading, kSmallestDigits) < 0) return false;
  return true;
}

bool accepted_decimal(std::string_view s) {
  auto d = split_decimal(s);
  if (!d) return false;
  if (d->integer_digits.size() > 1 && d->integer_digits.front() == '0') return false;
  if (d->exponent) {
    std::string mantissa = std::string(d->integer_digits) + std::string(d->fraction_digits);
    if (mantissa.find_first_not_of('0') == std::string::npos) return false;
    if (d->point && d->fraction_digits.empty()) return false;
    if (d->exponent_digits.size() > 1 && d->exponent_digits.front() == '0') return false;
  }
  return within_digit_limits(*d) && within_range(*d);
}

bool accepted_radix(std::string_view s) {
  s.remove_prefix(1);  // '&'
  if (s.empty()) return true;
  char radix = s.front();
  s.remove_prefix(1);
  if (radix == 'H' || radix == 'h') return s.size() <= kMaxHexDigits && std::all_of(s.begin(), s.end(), is_hex_digit);
  if (radix == 'O' || radix == 'o') {
    if (s.size() > kMaxOctalDigits || !std::all_of(s.begin(), s.end(), is_octal_digit)) return false;
    return s.size() < kMaxOctalDigits || s.front() <= '1';
  }
  return false;
}

// The entry inside its quotes; nullopt when something follows the closing one.
std::optional<std::string_view> unquoted(std::string_view line) {
  if (line.empty() || line.front() != '"') return line;
  line.remove_prefix(1);
  size_t close = line.find('"');
  if (close == std::string_view::npos) return line;
  if (close + 1 != line.size()) return std::nullopt;
  return line.substr(0, close);
}

float radix_value(std::string_view s) {
  s.remove_prefix(1);  // '&'
  if (s.empty()) return 0.0f;
  unsigned base = (s.front() == 'H' || s.front() == 'h') ? 16 : 8;
  uint64_t value = 0;
  for (char c : s.substr(1)) {
    unsigned digit = is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value * base + digit;
  }
  return static_cast<float>(value);  // the one rounding
}

float decimal_value(std::string_view s) {
  auto d = split_decimal(s);
  if (!d || (d->integer_digits.empty() && d->fraction_digits.empty())) return 0.0f;
  std::string text = d->negative ? "-" : "";
  text += d->integer_digits.empty() ? "0" : std::string(d->integer_digits);
  text += "." + std::string(d->fraction_digits);
  if (!d->exponent_digits.empty())
    text += (d->exponent_negative ? "e-" : "e") + std::string(d->exponent_digits);
  // strtof rounds the exact decimal once; the C locale keeps '.' the point.
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtof_l(text.c_str(), nullptr, c_locale);
}

bool is_ignored_key(unsigned char key) {
  return key == kNul || key == kEnter || key == kTab || key == kBell || key == 10 || key == 11 ||
         key == 12 || (key >= 28 && key <= 31);
}

}  // namespace

float entry_value(std::string_view line) {
  auto entry = unquoted(line);
  if (!entry || entry->empty()) return 0.0f;
  return entry->front() == '&' ? radix_value(*entry) : decimal_value(*entry);
}

bool is_accepted_entry(std::string_view line) {
  auto entry = unquoted(line);
  if (!entry) return false;
  if (entry->empty()) return true;
  bool accepted = entry->front() == '&' ? accepted_radix(*entry) : accepted_decimal(*entry);
  // The digit rule at the top of the range still lets through a few lines
  // just above the largest single; they would round to infinity.
  return accepted && std::isfinite(entry_value(line));
}

std::string edit_line(std::string_view line, unsigned char key) {
  std::string edited(line);
  if (key == kBackspace) {
    if (!edited.empty()) edited.pop_back();
    return edited;
  }
  if (is_ignored_key(key)) return edited;
  edited.push_back(static_cast<char>(key));
  if (!is_accepted_entry(edited)) edited.pop_back();
  return edited;
}

void input_values(float& target) {
  if (error_pending()) return;
  std::string line;
  auto next_key = [] {
    unsigned char key;
    while (!wait_key(key, std::chrono::milliseconds(100)))
      if (end_requested()) halt_program_thread(kExitNormal);
    return key;
  };
  while (true) {
    unsigned char key = next_key();
    if (key == kEnter) break;
    if (key == kBell) {
      print_string(std::string_view("\a", 1), false);
      continue;
    }
    std::string edited = edit_line(line, key);
    if (edited.size() < line.size())
      erase_back();
    else if (edited.size() > line.size())
      print_string(std::string_view(&edited.back(), 1), false);
    line = std::move(edited);
  }
  target = entry_value(line);
  print_string("", true);
}

}  // namespace platform
