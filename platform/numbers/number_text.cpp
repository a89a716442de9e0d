#include "platform/numbers/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/run/errors.h"

namespace platform {
namespace {

constexpr int kMaxExponentDigits = 18;
constexpr int kItemDigits = 7;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

int digit_in_base(char c, int base) {
  int value = -1;
  if (is_digit(c)) value = c - '0';
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

int radix_of(char letter) {
  switch (letter) {
    case 'H': case 'h': return 16;
    case 'O': case 'o': return 8;
    case 'B': case 'b': return 2;
    default: return 0;
  }
}

// The digits behind "&H", "&O" or "&B"; wraps beyond 64 bits.
long double radix_number(std::string_view text) {
  if (text.size() < 2) return 0;
  int base = radix_of(text[0]);
  if (base == 0) return 0;
  uint64_t value = 0;
  for (char c : text.substr(1)) {
    int digit = digit_in_base(c, base);
    if (digit < 0) break;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  return static_cast<long double>(value);
}

}  // namespace

long double text_to_number(std::string_view text) {
  if (error_pending()) return 0;
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  if (i < text.size() && text[i] == '&') return radix_number(text.substr(i + 1));

  bool negative = false;
  bool anything_taken = false;
  std::string digits;  // the significant digits
  int64_t scale = 0;   // the value is digits * 10^(scale + exponent)
  bool point = false;
  bool exponent_letter = false;
  bool after_exponent_letter = false;  // the exponent's sign may come here
  bool exponent_negative = false;
  int exponent_digits = 0;
  int64_t exponent = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (is_blank(c)) continue;
    bool sign = c == '+' || c == '-';
    if (sign && !anything_taken) {
      negative = c == '-';
    } else if (sign && after_exponent_letter) {
      exponent_negative = c == '-';
    } else if (is_digit(c) && exponent_letter) {
      bool leading_zero = c == '0' && exponent_digits == 0;
      if (!leading_zero && ++exponent_digits > kMaxExponentDigits) break;
      if (!leading_zero) exponent = exponent * 10 + (c - '0');
    } else if (is_digit(c)) {
      if (c != '0' || !digits.empty()) digits += c;
      if (point) --scale;  // a zero before the first significant digit still moves the point
    } else if (c == '.' && !point && !exponent_letter) {
      point = true;
    } else if (is_exponent_letter(c) && !exponent_letter) {
      exponent_letter = true;
    } else {
      break;
    }
    after_exponent_letter = is_exponent_letter(c);
    anything_taken = true;
  }
  if (digits.empty()) return 0;
  int64_t power_of_ten = scale + (exponent_negative ? -exponent : exponent);
  std::string decimal = digits + "e" + std::to_string(power_of_ten);
  long double value = std::strtold(decimal.c_str(), nullptr);
  return negative ? -value : value;
}

std::string single_to_text(float value) {
  if (error_pending()) return {};
  std::string text = value < 0 ? "-" : " ";
  if (value == 0) return text + "0";
  if (!std::isfinite(value)) return text + (std::isnan(value) ? "NaN" : "Inf");
  // A whole number below 10^7 is its own digits, whatever the rules below
  // make of them; it is the common case (the loader's running count).
  const float magnitude = std::fabs(value);
  if (magnitude < 1e7f && magnitude == std::floor(magnitude))
    return text + std::to_string(static_cast<long>(magnitude));

  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.*e", kItemDigits - 1, std::fabs(static_cast<double>(value)));
  std::string digits(1, scientific[0]);
  digits += std::string(scientific + 2, kItemDigits - 1);
  int exponent = std::atoi(scientific + kItemDigits + 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int digit_count = static_cast<int>(digits.size());
  if (exponent >= kItemDigits || exponent < -kItemDigits) {
    text.append(digits, 0, 1);
    if (digit_count > 1) text.append(".").append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text.append(tail);
  }
  if (exponent < 0) return text.append(".").append(-exponent - 1, '0').append(digits);
  if (digit_count <= exponent + 1) return text.append(digits).append(exponent + 1 - digit_count, '0');
  return text.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
}

}  // namespace platform
