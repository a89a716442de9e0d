#include "platform/files/data_reader.h"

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
  enum class State { kOutside, kInside, kClosed } state = State::kOutside;
  std::string taken;
  size_t i = static_cast<size_t>(position);
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (state == State::kClosed && c != ',') {
      position = static_cast<int64_t>(i);
      raise_error(kOutOfData);
      return {};
    }
    if (c == ',' && state != State::kInside) {
      ++i;
      break;
    }
    if (c == '"' && state == State::kInside) {
      state = State::kClosed;
    } else if (c == '"' && state == State::kOutside && taken.empty()) {
      state = State::kInside;
    } else {
      taken += c;
    }
  }
  position = static_cast<int64_t>(i);
  return taken;
}

}  // namespace platform
