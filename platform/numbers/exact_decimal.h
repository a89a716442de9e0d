// The exact decimal expansion of a single-precision number. Every finite
// single is an integer times a power of two, so its expansion ends: at most
// 39 integer digits (below 2^128) or at most 7 integer digits and 149 places
// behind the point (2^-149 is the smallest step).
#pragma once

namespace platform {

struct ExactDecimal {
  static constexpr int kMaxDigits = 160;

  bool negative = false;
  // The digits before the point, without leading zeros: 0 for a value below 1.
  int integer_digits = 0;
  // The integer digits and then the places behind the point as ASCII digits;
  // every place beyond `length` reads as a zero (and is one, unless the
  // expansion was cut).
  int length = 0;
  char digits[kMaxDigits];

  // The digit at `place` places behind the point (1 is the first), '0' past the end.
  char decimal_place(int place) const {
    int index = integer_digits + place - 1;
    return index < length ? digits[index] : '0';
  }
};

// The value of a finite single, exactly; `negative` only for a value below 0,
// so that -0 reads as 0.
ExactDecimal exact_decimal(float value);

// The same cut after `places` places behind the point: the digits it keeps
// are those of the whole expansion, and the places after them are left out
// (read as zeros). Rounding to places - 1 places needs no more.
ExactDecimal exact_decimal(float value, int places);

// The magnitude rounded to `places` places behind the point, halves up: one
// more integer digit when the carry runs through the first one.
ExactDecimal round_half_up(const ExactDecimal& value, int places);

// The value rounded so, as round_half_up(exact_decimal(value), places) gives
// it (places behind its length read as zeros there too), without the whole
// expansion where 64 bits hold the digits it needs.
ExactDecimal rounded_decimal(float value, int places);

}  // namespace platform
