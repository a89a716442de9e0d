#include "platform/files/data_reader.h"

#include <algorithm>
#include <optional>

#include "platform/numbers/number_reading.h"
#include "platform/run/errors.h"

namespace platform {
namespace {

constexpr size_t kMaxSignificantDigits = 256;
constexpr size_t kCountedDigits = 17;
// The decimal bound, a little below the largest single: what lies above it
// cannot be stored in a single.
constexpr double kSingleBound = 3.402823466e38;

struct Parsed {
  int error = 0;  // 0, kSyntaxError or kOverflow
  double value = 0;
};

Parsed failure(int error) { return {error, 0}; }

// Nearly every item is digits with at most one point: read up to its comma
// as one whole number and its places, to the value that parse_decimal_item
// gives it, without a DecimalNumber and its text of digits. None for any
// other item, and for one with more digits or places than
// double_of_short_decimal takes.
struct PlainItem {
  double value;
  size_t length;  // up to the comma or the end of the text
};

std::optional<PlainItem> read_plain_item(std::string_view text) {
  uint64_t whole = 0;
  size_t i = 0;
  // The digits from `i` on into `whole`; false once they pass what it takes.
  const auto take_digits = [&] {
    for (; i < text.size() && is_digit(text[i]); ++i) {
      if (whole > kLargestExactWhole / 10) return false;
      whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    return true;
  };
  if (!take_digits()) return std::nullopt;
  int64_t places = 0;
  if (i < text.size() && text[i] == '.') {
    const size_t point = ++i;
    if (!take_digits()) return std::nullopt;
    places = static_cast<int64_t>(i - point);
  }
  if (i < text.size() && text[i] != ',') return std::nullopt;
  std::optional<double> value = double_of_short_decimal(whole, -places);
  if (!value) return std::nullopt;
  return PlainItem{*value, i};
}

// "&H..." or "&O...": a whole number, as unsigned 64 bits. `item` begins
// after the ampersand.
Parsed parse_radix_item(std::string_view item) {
  if (item.empty()) return {};
  int base = radix_of(item[0]);
  if (base != 16 && base != 8) return failure(kSyntaxError);
  std::string_view digits = item.substr(1);
  RadixDigits read = read_radix_digits(digits, base);
  if (read.count != digits.size()) return failure(kSyntaxError);
  if (!radix_digits_fit_64_bits(digits, base)) return failure(kOverflow);
  return {0, static_cast<double>(read.value)};
}

// A decimal item in one pass: sign, digits with one point, exponent.
Parsed parse_decimal_item(std::string_view item) {
  size_t i = 0;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';

  DecimalNumber number(kCountedDigits);
  bool exponent_letter = false;
  for (; i < item.size(); ++i) {
    char c = item[i];
    if (is_digit(c)) {
      number.take_digit(c);
      if (number.significant_digits() > kMaxSignificantDigits) return failure(kOverflow);
    } else if (c == '.' && !number.has_point()) {
      number.take_point();
    } else if (is_exponent_letter(c)) {
      exponent_letter = true;
      ++i;
      break;
    } else {
      return failure(kSyntaxError);
    }
  }

  if (exponent_letter) {
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) number.set_exponent_negative(item[i++] == '-');
    for (; i < item.size(); ++i) {
      if (!is_digit(item[i])) return failure(kSyntaxError);
      if (!number.take_exponent_digit(item[i])) return failure(kOverflow);
    }
  }

  if (number.digits().empty()) return {};
  // Beyond the double range the number overflows, below it it is 0.
  int64_t leading = number.leading_exponent();
  if (leading > 308) return failure(kOverflow);
  if (leading < -324) return {};
  double value = number.to_double();
  if (value > kSingleBound) return failure(kOverflow);
  return {0, negative ? -value : value};
}

}  // namespace

float read_data_number(std::string_view text, int64_t& position) {
  if (error_pending()) return 0;
  if (position < 0 || position >= static_cast<int64_t>(text.size())) {
    raise_error(kOutOfData);
    return 0;
  }
  size_t start = static_cast<size_t>(position);
  if (std::optional<PlainItem> plain = read_plain_item(text.substr(start))) {
    const size_t end = start + plain->length;
    position = static_cast<int64_t>(end < text.size() ? end + 1 : end);
    return static_cast<float>(plain->value);
  }
  size_t comma = text.find(',', start);
  std::string_view item = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
  Parsed parsed = !item.empty() && item[0] == '&' ? parse_radix_item(item.substr(1)) : parse_decimal_item(item);
  if (parsed.error != 0) {
    raise_error(parsed.error);
    return 0;  // the position stays at the start of the item
  }
  position = comma == std::string_view::npos ? static_cast<int64_t>(text.size()) : static_cast<int64_t>(comma) + 1;
  return static_cast<float>(parsed.value);
}

std::string read_data_string(std::string_view text, int64_t& position) {
  if (error_pending()) return {};
  if (position < 0 || position >= static_cast<int64_t>(text.size())) {
    raise_error(kOutOfData);
    return {};
  }
  const size_t start = static_cast<size_t>(position);
  const auto past = [&](size_t end) { return static_cast<int64_t>(end < text.size() ? end + 1 : end); };
  // Unquoted, the item is all up to its comma, quotes and blanks included.
  if (text[start] != '"') {
    const size_t comma = std::min(text.find(',', start), text.size());
    position = past(comma);
    return std::string(text.substr(start, comma - start));
  }
  // Quoted, it holds commas too, and runs to the end of an unclosed text;
  // behind the closing quote only its comma may follow.
  const size_t close = std::min(text.find('"', start + 1), text.size());
  const std::string_view taken = text.substr(start + 1, close - start - 1);
  const size_t after = std::min(close + 1, text.size());
  if (after < text.size() && text[after] != ',') {
    position = static_cast<int64_t>(after);
    raise_error(kOutOfData);
    return {};
  }
  position = past(after);
  return std::string(taken);
}

}  // namespace platform
