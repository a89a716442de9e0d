// The formatter against a reference that knows nothing of decimal digit
// strings: it rounds by integer arithmetic on the single's significand and
// binary exponent, and lays the field out as "right-aligned, or whole behind a
// '%' when it does not fit".
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/numbers/exact_decimal.h"
#include "platform/numbers/picture_template.h"
#include "platform/run/errors.h"

namespace {

using u128 = unsigned __int128;

// |v| = significand * 2^exponent.
struct Single {
  bool negative;
  uint32_t significand;
  int exponent;
};

Single decompose(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const uint32_t biased = bits >> 23 & 0xFF;
  const uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0) return {v < 0, fraction, -149};
  return {v < 0, fraction | 0x800000, static_cast<int>(biased) - 150};
}

float compose(bool negative, uint32_t biased, uint32_t fraction) {
  const uint32_t bits = (negative ? 0x80000000u : 0) | biased << 23 | fraction;
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string decimal(u128 n) {
  std::string text;
  for (; n; n /= 10) text += static_cast<char>('0' + static_cast<int>(n % 10));
  return {text.rbegin(), text.rend()};
}

// Groups of three from the right, joined by ','.
std::string with_separators(std::string digits) {
  std::string groups;
  for (; digits.size() > 3; digits.resize(digits.size() - 3)) groups = std::string(",").append(digits, digits.size() - 3, 3).append(groups);
  return digits + groups;
}

u128 power_of_ten(int n) {
  u128 p = 1;
  while (n--) p *= 10;
  return p;
}

// The magnitude rounded half up to `places` (at most 2) places: the integer
// part and the places as one integer below 10^places.
struct Rounded {
  u128 integer;
  u128 places;
};

Rounded round_half_up(const Single& s, int places) {
  if (s.exponent >= 0) return {u128{s.significand} << s.exponent, 0};
  const int k = -s.exponent;
  // Below 2^24 * 2^-64 = 2^-40 the value is far under half of 0.01.
  if (k >= 64) return {0, 0};
  const u128 one = u128{1} << k;
  const u128 scale = power_of_ten(places);
  u128 integer = u128{s.significand} >> k;
  const u128 scaled = (u128{s.significand} & (one - 1)) * scale;
  u128 shown = scaled >> k;
  if (2 * (scaled & (one - 1)) >= one) ++shown;
  if (shown == scale) {
    shown = 0;
    ++integer;
  }
  return {integer, shown};
}

struct Field {
  const char* picture;
  int integer_positions;
  int places;  // the fields here have a point exactly when they have places
  bool grouped;
  bool plus;
};

std::string reference(const Field& f, float v) {
  const Single s = decompose(v);
  const Rounded r = round_half_up(s, f.places);
  const std::string digits = f.grouped ? with_separators(decimal(r.integer)) : decimal(r.integer);
  std::string places;
  if (f.places > 0) {
    const std::string shown = decimal(r.places);
    places = std::string(".").append(f.places - shown.size(), '0').append(shown);
  }
  const std::string minus = s.negative && !f.plus ? "-" : "";
  const std::string sign = f.plus ? (s.negative ? "-" : "+") : "";
  const size_t room = f.integer_positions + f.places + (f.places > 0 ? 1 : 0);
  std::string number = minus + digits + places;
  if (number.size() > room) return "%" + sign + number;
  if (digits.empty() && number.size() < room) number = minus + "0" + places;
  return sign + std::string(room - number.size(), ' ') + number;
}

// Every binary exponent of both signs with the extreme and random significands,
// and the singles nearest to each side of halves of the last place shown.
std::vector<float> sample_values() {
  std::mt19937 random(20240605);
  std::vector<float> values;
  for (bool negative : {false, true}) {
    for (uint32_t biased = 0; biased <= 254; ++biased) {
      values.push_back(compose(negative, biased, 0));
      values.push_back(compose(negative, biased, 1));
      values.push_back(compose(negative, biased, 0x7FFFFF));
      for (int i = 0; i < 12; ++i) values.push_back(compose(negative, biased, random() & 0x7FFFFF));
    }
  }
  std::uniform_real_distribution<double> log_magnitude(0.0, 9.0);
  for (int places = 0; places <= 2; ++places) {
    std::vector<double> units;
    for (int j = 0; j < 1000; ++j) units.push_back(j);
    for (int j = 0; j < 1000; ++j) units.push_back(std::floor(std::pow(10.0, log_magnitude(random))));
    for (double j : units) {
      const float boundary = static_cast<float>((j + 0.5) / std::pow(10.0, places));
      for (float v : {boundary, std::nextafter(boundary, 0.0f), std::nextafter(boundary, FLT_MAX)}) {
        values.push_back(v);
        values.push_back(-v);
      }
    }
  }
  return values;
}

TEST(PictureTemplateDifferentialTest, EveryFieldOfTheProgramMatchesTheReference) {
  const Field fields[] = {
      {"##.##", 2, 2, false, false}, {"###.#", 3, 1, false, false}, {"####", 4, 0, false, false},
      {"######,.#", 7, 1, true, false}, {"#####", 5, 0, false, false}, {"+#", 1, 0, false, true},
  };
  const std::vector<float> values = sample_values();
  for (const Field& field : fields) {
    int failures = 0;
    for (float v : values) {
      platform::reset_error_state();
      std::string out;
      EXPECT_EQ(platform::print_single_with_template(field.picture, v, 0, out), 0);
      ASSERT_FALSE(platform::error_pending());
      const std::string expected = reference(field, v);
      if (out != expected && ++failures <= 10)
        ADD_FAILURE() << '"' << field.picture << "\" with " << std::hexfloat << v << ": \"" << out
                      << "\", expected \"" << expected << '"';
    }
    EXPECT_EQ(failures, 0) << field.picture;
  }
}

// The exact digits of m * 2^-k: m followed by k zeros, halved k times.
std::string exact_places(uint32_t significand, int k) {
  std::string digits = std::to_string(significand) + std::string(k, '0');
  for (int i = 0; i < k; ++i) {
    int remainder = 0;
    for (char& d : digits) {
      const int current = remainder * 10 + (d - '0');
      d = static_cast<char>('0' + current / 2);
      remainder = current % 2;
    }
  }
  return digits.substr(digits.size() - k);
}

TEST(PictureTemplateDifferentialTest, PlacesDownToTheSmallestSubnormalAreExact) {
  const std::string field = "#." + std::string(149, '#');
  std::mt19937 random(7);
  for (int k = 24; k <= 149; ++k) {
    for (int i = 0; i < 4; ++i) {
      // Below 2^24 times 2^-k (k >= 24, k <= 149) is below 1 and exact as a single.
      const uint32_t significand = (random() & 0xFFFFFF) | 1;
      const float v = std::ldexp(static_cast<float>(significand), -k);
      std::string out;
      platform::print_single_with_template(field, v, 0, out);
      EXPECT_EQ(out, "0." + exact_places(significand, k) + std::string(149 - k, '0')) << std::hexfloat << v;
    }
  }
}

std::string text_of(const platform::ExactDecimal& d) {
  std::string integer(d.digits, d.integer_digits);
  std::string places(d.digits + d.integer_digits, d.length - d.integer_digits);
  std::string text = d.negative ? "-" : "";
  text += integer.empty() ? "0" : integer;
  if (!places.empty()) text.append(".").append(places);
  return text;
}

TEST(PictureTemplateDifferentialTest, ExactDecimalOfStoredValues) {
  struct Case {
    float value;
    const char* exact;
  };
  const Case cases[] = {
      {7.45f, "7.44999980926513671875"},
      {7.925f, "7.92500019073486328125"},
      {0.15f, "0.1500000059604644775390625"},
      {441.58801f, "441.5880126953125"},
      {99.995f, "99.99500274658203125"},
      {1234.56f, "1234.56005859375"},
      {999999.95f, "999999.9375"},
      {-2.5f, "-2.5"},
      {FLT_MAX, "340282346638528859811704183484516925440"},
      {0.0f, "0"},
      {-0.0f, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(text_of(platform::exact_decimal(c.value)), c.exact) << c.exact;
  EXPECT_EQ(platform::exact_decimal(FLT_TRUE_MIN).length, 149);
}

// The integer digits and the first `places` places, as a field would show them.
std::string shown(const platform::ExactDecimal& d, int places) {
  std::string text(d.digits, d.integer_digits);
  text += '.';
  for (int place = 1; place <= places; ++place) text += d.decimal_place(place);
  return text;
}

// The expansion cut after some places keeps every digit of the whole one up
// to there, so that rounding one place shorter comes out the same.
TEST(PictureTemplateDifferentialTest, CutExpansionIsTheWholeOneUpToItsPlaces) {
  for (float v : sample_values()) {
    const platform::ExactDecimal whole = platform::exact_decimal(v);
    for (int places = 0; places <= 14; ++places) {
      const platform::ExactDecimal cut = platform::exact_decimal(v, places);
      ASSERT_EQ(cut.negative, whole.negative) << std::hexfloat << v;
      ASSERT_EQ(std::string(cut.digits, cut.integer_digits), std::string(whole.digits, whole.integer_digits))
          << std::hexfloat << v << " cut after " << places;
      for (int place = 1; place <= places; ++place)
        ASSERT_EQ(cut.decimal_place(place), whole.decimal_place(place))
            << std::hexfloat << v << " cut after " << places << ", place " << place;
      if (places >= 1) {
        ASSERT_EQ(shown(platform::round_half_up(cut, places - 1), places - 1),
                  shown(platform::round_half_up(whole, places - 1), places - 1))
            << std::hexfloat << v << " rounded to " << places - 1;
      }
    }
  }
}

// Rounded in the whole number where 64 bits hold it, or through the whole
// expansion: the same sign, digits and places either way.
TEST(PictureTemplateDifferentialTest, RoundedDecimalIsTheWholeExpansionRounded) {
  for (float v : sample_values()) {
    const platform::ExactDecimal whole = platform::exact_decimal(v);
    for (int places = 0; places <= 14; ++places) {
      const platform::ExactDecimal rounded = platform::rounded_decimal(v, places);
      const platform::ExactDecimal expected = platform::round_half_up(whole, places);
      ASSERT_EQ(rounded.negative, expected.negative) << std::hexfloat << v << " to " << places;
      ASSERT_EQ(shown(rounded, places), shown(expected, places)) << std::hexfloat << v << " to " << places;
    }
  }
}

}  // namespace
