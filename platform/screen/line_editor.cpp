#include "platform/screen/line_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/numbers/number_reading.h"
#include "platform/run/errors.h"
#include "platform/run/step_control.h"
#include "platform/screen/screen_detail.h"
#include "platform/screen/text_screen.h"

namespace platform {
namespace {

constexpr unsigned char kEnter = 13;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kTab = 9;
constexpr unsigned char kBell = 7;
// Ctrl+Space and Ctrl+@ type it: a key of its own, unlike the keys that give
// no byte, which never reach edit_line.
constexpr unsigned char kNul = 0;

// The decimal exponents of the leading digits of the largest and the
// smallest single, and their leading significant digits.
constexpr int64_t kLargestExponent = 38;
constexpr std::string_view kLargestDigits = "3402823";
constexpr int64_t kSmallestExponent = -45;
constexpr std::string_view kSmallestDigits = "1401298";
constexpr size_t kMaxZerosAfterPoint = 43;
constexpr size_t kMaxSignificantDigits = 8;

std::string_view take_digits(std::string_view& s) {
  size_t n = 0;
  while (n < s.size() && is_digit(s[n])) ++n;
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
  d.integer_digits = take_digits(s);
  if (!s.empty() && s.front() == '.') {
    d.point = true;
    s.remove_prefix(1);
    d.fraction_digits = take_digits(s);
  }
  if (!s.empty() && (s.front() == 'E' || s.front() == 'e')) {
    d.exponent = true;
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
      d.exponent_negative = s.front() == '-';
      s.remove_prefix(1);
    }
    d.exponent_digits = take_digits(s);
  }
  if (!s.empty()) return std::nullopt;
  return d;
}

// The number the pieces spell, without its sign. Beyond eighteen exponent
// digits it is far outside the range already.
DecimalNumber number_of(const Decimal& d) {
  DecimalNumber number;
  for (char c : d.integer_digits) number.take_digit(c);
  if (d.point) number.take_point();
  for (char c : d.fraction_digits) number.take_digit(c);
  number.set_exponent_negative(d.exponent_negative);
  for (char c : d.exponent_digits)
    if (!number.take_exponent_digit(c)) break;
  return number;
}

size_t zeros_after_point(const Decimal& d) {
  size_t n = 0;
  while (n < d.fraction_digits.size() && d.fraction_digits[n] == '0') ++n;
  return n;
}

// A fraction that is the single digit 0 counts as none.
bool within_digit_limits(const Decimal& d, const DecimalNumber& number) {
  bool fraction = !d.fraction_digits.empty() && d.fraction_digits != "0";
  return !fraction || number.significant_digits() <= kMaxSignificantDigits;
}

// Compares the typed leading digits with as many digits of the bound.
int compare_leading(std::string_view digits, std::string_view bound) {
  size_t n = std::min(digits.size(), bound.size());
  return digits.substr(0, n).compare(bound.substr(0, n));
}

bool within_range(const Decimal& d, const DecimalNumber& number) {
  if (zeros_after_point(d) > kMaxZerosAfterPoint) return false;
  if (number.digits().empty()) return true;
  int64_t leading = number.leading_exponent();
  if (leading > kLargestExponent || leading < kSmallestExponent) return false;
  if (leading == kLargestExponent && compare_leading(number.digits(), kLargestDigits) > 0) return false;
  if (leading == kSmallestExponent && compare_leading(number.digits(), kSmallestDigits) < 0) return false;
  return true;
}

bool accepted_decimal(std::string_view s) {
  auto d = split_decimal(s);
  if (!d) return false;
  if (d->integer_digits.size() > 1 && d->integer_digits.front() == '0') return false;
  DecimalNumber number = number_of(*d);
  if (d->exponent) {
    if (number.digits().empty()) return false;
    if (d->point && d->fraction_digits.empty()) return false;
    if (d->exponent_digits.size() > 1 && d->exponent_digits.front() == '0') return false;
  }
  return within_digit_limits(*d, number) && within_range(*d, number);
}

bool accepted_radix(std::string_view s) {
  s.remove_prefix(1);  // '&'
  if (s.empty()) return true;
  int base = radix_of(s.front());
  if (base != 16 && base != 8) return false;
  std::string_view digits = s.substr(1);
  return read_radix_digits(digits, base).count == digits.size() && radix_digits_fit_64_bits(digits, base);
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
  return static_cast<float>(read_radix_digits(s.substr(1), radix_of(s.front())).value);  // the one rounding
}

// Rounded once from the exact decimal, not through a double.
float decimal_value(std::string_view s) {
  auto d = split_decimal(s);
  if (!d || (d->integer_digits.empty() && d->fraction_digits.empty())) return 0.0f;
  float value = number_of(*d).to_single();
  return d->negative ? -value : value;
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
  while (true) {
    const KeyEvent typed = wait_for_key();
    if (typed.special) continue;  // arrows, function keys: they type nothing
    const unsigned char key = typed.byte;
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
