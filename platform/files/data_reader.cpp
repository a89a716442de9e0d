#include "platform/files/data_reader.h"

#include <cmath>
#include <cstdlib>

#include "platform/run/errors.h"

namespace platform {
namespace {

constexpr int kMaxSignificantDigits = 256;
constexpr size_t kCountedDigits = 17;
constexpr int kMaxExponentDigits = 18;
constexpr int kMaxHexDigits = 16;
constexpr int kMaxOctalDigits = 22;
// The decimal bound, a little below the largest single: what lies above it
// cannot be stored in a single.
constexpr double kSingleBound = 3.402823466e38;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

int octal_digit_value(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

struct Parsed {
  int error = 0;  // 0, kSyntaxError or kOverflow
  double value = 0;
};

Parsed failure(int error) { return {error, 0}; }

// "&H..." or "&O...": a whole number, as unsigned 64 bits. `item` begins
// after the ampersand.
Parsed parse_radix_item(std::string_view item) {
  if (item.empty()) return {};
  char base = item[0];
  bool hex = base == 'H' || base == 'h';
  bool octal = base == 'O' || base == 'o';
  if (!hex && !octal) return failure(kSyntaxError);
  std::string_view digits = item.substr(1);
  uint64_t value = 0;
  for (char c : digits) {
    int digit = hex ? hex_digit_value(c) : octal_digit_value(c);
    if (digit < 0) return failure(kSyntaxError);
    value = value * (hex ? 16 : 8) + static_cast<uint64_t>(digit);
  }
  // 22 octal digits hold 66 bits: only a first digit of 0 or 1 fits in 64.
  if (hex && digits.size() > kMaxHexDigits) return failure(kOverflow);
  if (octal && (digits.size() > kMaxOctalDigits || (digits.size() == kMaxOctalDigits && digits[0] > '1')))
    return failure(kOverflow);
  return {0, static_cast<double>(value)};
}

// A decimal item in one pass: sign, digits with one point, exponent.
Parsed parse_decimal_item(std::string_view item) {
  size_t i = 0;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';

  std::string counted;        // the first 17 significant digits
  int significant = 0;        // all significant digits met
  int64_t scale = 0;          // the value is counted * 10^scale (before the exponent)
  bool point = false;
  bool exponent_letter = false;
  for (; i < item.size(); ++i) {
    char c = item[i];
    if (is_digit(c)) {
      if (c == '0' && significant == 0) {
        if (point) --scale;
        continue;
      }
      if (++significant > kMaxSignificantDigits) return failure(kOverflow);
      if (counted.size() < kCountedDigits) {
        counted += c;
        if (point) --scale;
      } else if (!point) {
        ++scale;  // a dropped integer digit still moves the point
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      exponent_letter = true;
      ++i;
      break;
    } else {
      return failure(kSyntaxError);
    }
  }

  int64_t exponent = 0;
  if (exponent_letter) {
    bool exponent_negative = false;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) exponent_negative = item[i++] == '-';
    int exponent_digits = 0;
    for (; i < item.size(); ++i) {
      char c = item[i];
      if (!is_digit(c)) return failure(kSyntaxError);
      if (c == '0' && exponent_digits == 0) continue;
      if (++exponent_digits > kMaxExponentDigits) return failure(kOverflow);
      exponent = exponent * 10 + (c - '0');
    }
    if (exponent_negative) exponent = -exponent;
  }

  if (significant == 0) return {};
  int64_t power_of_ten = scale + exponent;
  // The exponent of the number written as d.ddd: beyond the double range it
  // overflows, below it the number is 0.
  int64_t leading = power_of_ten + static_cast<int64_t>(counted.size()) - 1;
  if (leading > 308) return failure(kOverflow);
  if (leading < -324) return {};
  std::string decimal = counted + "e" + std::to_string(power_of_ten);
  double value = std::strtod(decimal.c_str(), nullptr);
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
