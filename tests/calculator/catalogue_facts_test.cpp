// The built-in catalogue against everything known about it: the text's form,
// the rows given in full, the counts and ranges of every column, the facts
// about single rows and the listing steps, and what the loader makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "calculator/catalogue_data.h"
#include "calculator/catalogue_loader.h"
#include "calculator/energy_estimator.h"
#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "platform/files/data_reader.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/errors.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

// Row 390 is the end row, named "X" with all its numbers zero; loops over cartridges stop at 389.
constexpr size_t kRows = 390;  // the cartridges and the end row
constexpr size_t kCartridges = 389;
// Each row gives eleven numbers before its quoted name.
constexpr size_t kNumbers = 11;

// One row as it stands in the text and as the readers take it.
struct Row {
  // The row's whole span in the catalogue, from its first number through the comma after the name.
  std::string text;
  // Each number's written form without its comma, kept so that forms with leading zeros or a bare
  // point can be checked.
  std::string number_text[kNumbers];
  float number[kNumbers];
  std::string name;

  // The accessors name the eleven columns by their position in the row.
  float diameter() const { return number[0]; }
  float case_length() const { return number[1]; }
  float cartridge_class() const { return number[2]; }
  float form_code() const { return number[3]; }
  float bullet_type() const { return number[4]; }
  float special_flag() const { return number[5]; }
  float penetration() const { return number[6]; }
  float bullet_factor() const { return number[7]; }
  float velocity() const { return number[8]; }
  float energy() const { return number[9]; }
  float weight() const { return number[10]; }
};

// Rows 1 to 390 at indexes 1 to 390, read with the program's own readers.
std::vector<Row> read_rows(std::string_view text) {
  // Index 0 stays empty so that row n sits at index n.
  std::vector<Row> rows(1);
  int64_t position = 0;
  // Reading stops at the text's end or after the 390th row, so the vector never holds more than
  // kRows + 1 entries.
  while (position < static_cast<int64_t>(text.size()) && rows.size() <= kRows) {
    Row row;
    int64_t row_start = position;
    for (size_t k = 0; k < kNumbers; ++k) {
      int64_t item_start = position;
      // The reader leaves position after the comma that closes the item, so the span less one
      // character is the number's text.
      row.number[k] = platform::read_data_number(text, position);
      row.number_text[k] = std::string(text.substr(item_start, position - item_start - 1));
    }
    row.name = platform::read_data_string(text, position);
    // The name reader has passed the closing quote and comma, so the span reaches the row's final
    // comma.
    row.text = std::string(text.substr(row_start, position - row_start));
    rows.push_back(row);
  }
  return rows;
}

// The listing's diameter step: ten times the diameter rounded to single.
float step_of(float diameter) { return platform::floor_single(10.0f * diameter); }

// Counts cartridge rows 1 to 389 by a key of the row; the end row is left out.
template <typename Key>
std::map<Key, int> count_by(const std::vector<Row>& rows, Key (*key)(const Row&)) {
  std::map<Key, int> counts;
  for (size_t n = 1; n <= kCartridges; ++n) counts[key(rows[n])]++;
  return counts;
}

// Whether a figure printed with `decimals` places, rounded half up on the
// exact value of the single, shows `shown`.
bool prints_as(float value, double shown, int decimals) {
  // With one decimal half is 0.05, so 3.2 shows for every single in [3.15, 3.25); the lower end
  // counts and the upper end does not, as rounding half up requires.
  const double half = 0.5 * std::pow(10.0, -decimals);
  return value >= shown - half && value < shown + half;
}

bool ends_in_year(const std::string& name) {
  // A name shorter than four characters cannot end in a year.
  if (name.size() < 4) return false;
  std::string last = name.substr(name.size() - 4);
  // Only the last four characters are tested, so "1911" counts and a name ending "(1853)" does
  // not.
  return std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class CatalogueFacts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from reset platform state, with no host installed while the readers run.
    testing_support::reset_platform_state(nullptr);
    rows_ = read_rows(CatalogueData);
    // A reader failure shows as a pending platform error, checked once after every row is read.
    ASSERT_FALSE(platform::error_pending());
    // Index 0 plus rows 1 to 390; fewer means the text ended early, while more cannot happen
    // because of the reading loop's bound.
    ASSERT_EQ(rows_.size(), kRows + 1);
  }

  // The catalogue loaded by the run's own steps.
  void load() {
    set_constants();
    run_catalogue_loader();
    // An ASSERT in a helper only returns from the helper, so callers wrap load() in
    // ASSERT_NO_FATAL_FAILURE to stop their test.
    ASSERT_FALSE(platform::error_pending());
  }

  // A row the loader hands to the estimator.
  bool estimated(size_t n) const {
    const Row& r = rows_[n];
    // Row 11 gives velocity 800 and weight 9.80 and is not estimated; row 1 gives neither and is.
    bool complete = r.velocity() > 0 && r.weight() > 0;  // the energy is given or completed
    return !complete;
  }

  std::vector<Row> rows_;
};

TEST_F(CatalogueFacts, TextForm) {
  const std::string_view text = CatalogueData;
  // The same length is the loader's final read position, checked in LoaderStatistics.
  EXPECT_EQ(text.size(), 27622u);
  // Only printable ASCII: no tab or line break separates rows.
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; }));
  // The end row is the text's last 26 characters, so nothing follows it.
  EXPECT_EQ(text.substr(text.size() - 26), R"row(0,0,0,0,0,0,0,0,0,0,0,"X",)row");

  size_t joined = 0, name_bytes = 0, number_characters = 0;
  for (size_t n = 1; n <= kRows; ++n) {
    joined += rows_[n].text.size();
    // Each name adds its two quotes and the comma after them.
    name_bytes += rows_[n].name.size() + 3;  // the quotes and the comma
    for (const std::string& item : rows_[n].number_text) number_characters += item.size();
  }
  EXPECT_EQ(joined, text.size()) << "rows follow each other directly, nothing after the end row";
  // The budget of the length: names 13,378 bytes, number commas 4,290,
  // which leaves 9,954 characters for the numbers.
  EXPECT_EQ(name_bytes, 13378u);
  // number_text holds the numbers without their commas, so the commas are outside this count.
  EXPECT_EQ(number_characters, 9954u);

  // Characters a name may hold besides letters and digits; the comma is among them for the four
  // names that contain one.
  const std::string name_characters = "&()+,-./? ";
  std::map<std::string, int> tags;
  std::vector<size_t> with_comma, with_trailing_blank;
  int leading_blanks = 0;
  for (size_t n = 1; n <= kCartridges; ++n) {
    const Row& r = rows_[n];
    SCOPED_TRACE("row " + std::to_string(n));
    for (const std::string& item : r.number_text) {
      // A number is nonempty, at most twelve characters, digits with at most one point and not a
      // lone point, so forms like "90." and ".9" pass.
      EXPECT_TRUE(!item.empty() && item.size() <= 12 && item != "." &&
                  std::count(item.begin(), item.end(), '.') <= 1 &&
                  std::all_of(item.begin(), item.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
          << item;
      // The stored single is the decimal's nearest single: the reader's
      // step through double changes none of them.
      float nearest = 0;
      // from_chars rounds the decimal to its nearest float, which is then compared bit for bit
      // with what the program's reader stored.
      std::from_chars(item.data(), item.data() + item.size(), nearest);
      // Subtracting the array's start from the item's address gives the item's index, which pairs
      // each text with its number.
      EXPECT_EQ(std::bit_cast<uint32_t>(nearest), std::bit_cast<uint32_t>(r.number[&item - r.number_text]));
    }
    EXPECT_EQ(r.text.back(), ',');
    // The row ends with the name in quotes followed by a comma.
    EXPECT_EQ(r.text.substr(r.text.size() - r.name.size() - 3), "\"" + r.name + "\",");
    // No cartridge row uses the end row's name.
    EXPECT_NE(r.name, "X");
    EXPECT_GE(r.name.size(), 14u);
    EXPECT_LE(r.name.size(), 38u);
    for (char c : r.name)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || name_characters.find(c) != std::string::npos) << c;
    if (r.name.find(',') != std::string::npos) with_comma.push_back(n);
    if (r.name.back() == ' ') with_trailing_blank.push_back(n);
    // rfind from position 0 only tests whether the name starts with four blanks.
    leading_blanks += r.name.rfind("    ", 0) == 0;
    // The first four characters are the tag, so names with four leading blanks gather under a tag
    // of four blanks.
    tags[r.name.substr(0, 4)]++;
  }
  EXPECT_EQ(rows_[kRows].name, "X");
  EXPECT_EQ(with_comma, (std::vector<size_t>{209, 266, 303, 388}));
  EXPECT_EQ(with_trailing_blank, (std::vector<size_t>{5, 377}));
  // Blanks inside the quotes belong to the name as read, trailing ones included.
  EXPECT_EQ(rows_[5].name, "HOST 7.78mm (7.78x52)  ");
  EXPECT_EQ(leading_blanks, 294);
  EXPECT_EQ(tags, (std::map<std::string, int>{{"    ", 294}, {"TRAV", 35}, {"2300", 19}, {"1889", 17}, {"HOST", 8},
                                                {"GURP", 5}, {"DARK", 2}, {"M41 ", 2}, {"BCH ", 2}, {"1861", 2},
                                                {"1863", 1}, {"1865", 1}, {"2000", 1}}));

  // Written forms of numbers that the text uses.
  std::set<std::string> forms;
  // Gathers every distinct written form over all 390 rows, the end row included.
  for (size_t n = 1; n <= kRows; ++n) forms.insert(std::begin(rows_[n].number_text), std::end(rows_[n].number_text));
  // The reader must accept leading zeros, a trailing point and a leading point; the twelve zeros
  // are the longest form the checks above allow.
  for (const char* form : {"0490", "001", "000106", "00", "000000000000", "0.", "00.000", "0.0000000", "90.", ".9",
                           ".200000", "6.600000", "2.700", "1.660"})
    EXPECT_TRUE(forms.count(form)) << form;
}

// Every name in catalogue order, blanks included, with its length as it is
// known independently of the quoted text.
TEST_F(CatalogueFacts, NamesInCatalogueOrder) {
  // Entries are indexed from 0, so row n's entry is names[n - 1]; each length is given separately
  // from the text.
  const struct {
    const char* name;
    size_t length;
  } names[kRows] = {
      {"HOST 10mm Corta (10x22)", 23},
      {"HOST 7.65mm SR Browning (7.65x17)", 33},
      {"HOST .44 Mag (10.9x33)", 22},
      {"HOST 6.50mm (6.50x50)", 21},
      {"HOST 7.78mm (7.78x52)  ", 23},
      {"HOST 8.85mm FSDS Caseless (8.85x25)", 35},
      {"HOST 9mm HE Caseless (9x28)", 27},
      {"HOST 12mm HVADS (12x67)", 23},
      {"    .25 ACP      6.38 x 15.5", 28},
      {"    .32 S&W Long 8.00 x ??", 26},
      {"     7.62 mmN     7.62 x 51 Nato G3", 35},
      {"     HK417 A2/20  7.62 x 51 Nato G3", 35},
      {"     HK417 A2/12  7.62 x 51 Nato G3", 35},
      {"     7.62 mmL     7.62 x 54R Long", 33},
      {"    .22 Claymore Fragment        1956", 37},
      {"    .30-06       7.62 x 63", 26},
      {"    .32 ACP      7.65 x 17 SR", 29},
      {"    .303 British 7.7  x 56R", 27},
      {"     8 mmK        7.92 x 33", 27},
      {"     8 mmM        7.92 x 57 Mauser", 34},
      {"     8 mmP        7.92 x 95 Patronen", 36},
      {"     8 mm Nambu   8.13 x 21 Nambu", 33},
      {"    .416 Rigby   8.58 x 71", 26},
      {"    .380 ACP     9.04 x 17", 26},
      {"    .380 ACP ATOMIC", 19},
      {"     9 x 18mm Ultra", 19},
      {"     9 mmM        9.25 x 18 Makarov", 35},
      {"     9 mm Federal 9.02 x ??", 27},
      {"     9 mm IMI     9.02 x 21", 27},
      {"     9 mm Steyr   9.03 x ??", 27},
      {"     9 mm Police  9.02 x ??", 27},
      {"     9 mm WinMag  9.02 x ??", 27},
      {"     9 mm FMJ     9.02 x 19 Para", 32},
      {"     9 mm FMJ     9.02 x 19 Para", 32},
      {"     9 mm JHP     9.02 x 19 Para", 32},
      {"     9 mm JHP+P   9.02 x 19 Para", 32},
      {"     9 mm JHP+P   9.02 x 19 Para", 32},
      {"     9 mm m/39B   9.02 x 19 Para", 32},
      {"     9 mm 7H31    9.02 x 19 Para", 32},
      {"    .38 S&W      9.17 x ??", 26},
      {"    .38 Special  9.12 x 29R", 27},
      {"    .38 Super    9.04 x 23", 26},
      {"    .357 Magnum  9.12 x 33R", 27},
      {"    .357 Maximum 9.09 x 40.5", 28},
      {"     10 mm ACP   10.16 x 24", 27},
      {"    .41 ActionX 10.42 x ??", 26},
      {"    .41 R-Magnum10.44 x ??", 26},
      {"    .44 Special 10.98 x ??", 26},
      {"    .44 Automag 10.9  x 32.9", 28},
      {"    .44 Magnum  11.2  x 32.8", 28},
      {"    .44 Magnum  S&W M29/10.2", 28},
      {"    .44 Magnum  S&W M29/16.5", 28},
      {"    .44 Magnum  S&W M29/21.3", 28},
      {"    .44 Magnum  S&W M29/29.0", 28},
      {"    .44 Magnum  11.2  x 32.8 1.65", 33},
      {"    .44 Mag/HV  11.2  x 32.8", 28},
      {"GURP.45 Auto Colt Pistol 1.66    1911", 37},
      {"GURP.45 Auto Colt Pistol 1.00    1911", 37},
      {"GURP.45 Auto Colt Pistol 1.66    1911", 37},
      {"    .45 ACP     11.51 x 23", 26},
      {"    .45 ACP-BD", 14},
      {"    .45 ACP-SGD JHP", 19},
      {"    .45 ACP-SGD JHP +P", 22},
      {"    .45 ACP-SUP 11.51 x 23", 26},
      {"    .45 ACP-ATOMIC 15", 21},
      {"    .45 ACP-HydraShok", 21},
      {"    .45 ACP-Golden Saber", 24},
      {"    .45 ACP-ATOMIC 12", 21},
      {"    .45 ACP-Cor Bon", 19},
      {"    .45 ACP-Winchester Silvertip", 32},
      {"    .45 ACP-Winchester Ranger", 29},
      {"    .45 ACP-Remington FMJ", 25},
      {"    .45 ACP-.50 GI SCHP", 23},
      {"    .45 ACP-.50 GI TMJ", 22},
      {"    .45 G.A.P. JHP               2003", 37},
      {"    .45 G.A.P. JHP               2003", 37},
      {"    .45 G.A.P. JHP               2003", 37},
      {"    .45 G.A.P. FMJ-FP            2003", 37},
      {"    .45 AutoRim 11.48 x ??", 26},
      {"    .45 Colt    Lead SWC         1871", 37},
      {"    .45 Colt    XTP 16           1871", 37},
      {"    .45 Colt    Buffalo Bore     1871", 37},
      {"    .45 WinMag  11.48 x ??", 26},
      {"    .451 Detonic11.48 x ??", 26},
      {"    .455         11.5 x 19 Webley", 33},
      {"    .455 Cordite 11.5 x 19 Webley", 33},
      {"    .455 Webley Mk I 11.5 x 19   1887", 37},
      {"    .454 Casull 11.53 x 45", 26},
      {"    .45-70 Govt 11.6  x 54R", 27},
      {"    .45-70 US-GOVERNMENT         1873", 37},
      {"    .45-70 US-GOVERNMENT         1873", 37},
      {"    .45-70 US-GOVERNMENT         1873", 37},
      {"    .45-70 US-GOVERNMENT         1873", 37},
      {"    .475 WM     11.6  x 56 Wildey", 33},
      {"    .475 WM     11.6  x 56 Wildey", 33},
      {"    .475 WM     11.6  x 56 Wildey", 33},
      {"    .458 Winchester Magnum", 26},
      {"    .460 Weatherby Magnum        1957", 37},
      {"DARK 12.5 mm Cls 12.5  x 24", 27},
      {"     12.7 mmB    12.7  x 83 Bloc", 32},
      {"    .50 BMG     12.7  x 99", 26},
      {"    .55 Boys    13.9  x 99", 26},
      {"     14.5 mmB    14.5  x114", 27},
      {"DARK 18mm cls    18    x 34", 27},
      {"     Cobra Crossbow RX           2019", 37},
      {"     6 mm Airsoft                1990", 37},
      {"     4.5 mm diablo               1940", 37},
      {"     3 mm Kolibri                1914", 37},
      {"     2.7 mm Kolibri              1914", 37},
      {"     4.25 mm Lilliput            1913", 37},
      {"     5 mm Bergmann No.2          1894", 37},
      {"     5 mm Charola y Anitua       1897", 37},
      {"     5.5 mm Velo Dog             1894", 37},
      {"     6.35 mm Auto Pistol         1906", 37},
      {"     6.5 mm Bergmann No.3        1894", 37},
      {"     7.62 mm Nagant              1895", 37},
      {"     7.62 mm Soviet Auto Pistol  1930", 37},
      {"     7.63 Mauser                 1896", 37},
      {"     7.63 mm Mannlicher M1900    1900", 37},
      {"     7.65 mm Auto Pistol         1900", 37},
      {"     7.65 mm Borchardt           1893", 37},
      {"     7.65 mm French Long         1925", 37},
      {"     7.65 mm Parabellum          1900", 37},
      {"     8 mm Lebel Revolver         1892", 37},
      {"     8 mm Rast & Gasser          1898", 37},
      {"     8 mm Nambu                  1909", 37},
      {"     9 mm Bergmann-Bayard        1903", 37},
      {"     9 mm Browning Long          1907", 37},
      {"     9 mm Japanese Revolver      1893", 37},
      {"     9 mm Mauser Export          1908", 37},
      {"     9 mm Mauser Revolver        1878", 37},
      {"     9 mm Parabellum             1903", 37},
      {"     9 mm Police                 1976", 37},
      {"     9 mm Short                  1908", 37},
      {"     9 mm Soviet Auto Pistol     1960", 37},
      {"     9 mm Steyr                  1912", 37},
      {"     9 mm Mars                   1903", 37},
      {"     10.4 mm Italian Ordnance    1874", 37},
      {"     10.4 mm Swiss Ordnance      1878", 37},
      {"     10.6 mm German Ordnance     1879", 37},
      {"     11.3 mm Montenegrin         1870", 37},
      {"    .22 Long Rifle               1887", 37},
      {"    .221 Remington Fireball      1963", 37},
      {"    .25 Auto Pistol              1906", 37},
      {"    .256 Winchester Magnum       1962", 37},
      {"    .32 Auto Pistol              1900", 37},
      {"    .32 Colt New Police          1896", 37},
      {"    .32 Smith & Wesson Long      1896", 37},
      {"    .32-20 Winchester            1873", 37},
      {"    .35 Smith & Wesson Auto      1913", 37},
      {"    .357 Magnum                  1935", 37},
      {"    .38 Auto Pistol              1900", 37},
      {"    .38 Col New Police           1905", 37},
      {"    .38 Long Colt                1887", 37},
      {"    .38 Special                  1902", 37},
      {"    .380 Auto Pistol             1908", 37},
      {"    .38-40 Winchester            1873", 37},
      {"    .38 British Revolver         1929", 37},
      {"    .41 Long Colt                1896", 37},
      {"    .41 Magnum                   1964", 37},
      {"    .44 Colt                     1871", 37},
      {"    .44 Colt Walker              1836", 37},
      {"    .454 Colt Walker             1847", 37},
      {"    .44 Henry Rimfire            1860", 37},
      {"    .44 Magnum                   1955", 37},
      {"    .44 Smith & Wesson Russian   1870", 37},
      {"    .44 Smith & Wesson Special   1907", 37},
      {"    .44 Auto Mag                 1970", 37},
      {"    .44-40 Winchester            1873", 37},
      {"    .45 Colt Revolver            1873", 37},
      {"    .45 Mars                     1901", 37},
      {"    .45 Webley                   1875", 37},
      {"    .455 Enfield                 1881", 37},
      {"    .450 Adams (Bulldog)         1881", 37},
      {"    .442 Webley (Bulldog)        1881", 37},
      {"    .460 S&W Magnum              2005", 37},
      {"    .500 S&W Magnum              2003", 37},
      {"    .500 Linebaugh               1986", 37},
      {"    .50 AE JHP 450/19            1988", 37},
      {"    .50 AE JHP 470/19            1988", 37},
      {"    .50 AE JHP 440/21            1988", 37},
      {"    .40 JHP-Reduced Recoil       1990", 37},
      {"    .40 Guardian Gold JHP        1990", 37},
      {"    .40 Remington Golden Saber   1990", 37},
      {"    .40 Magtech FMJ-FP           1990", 37},
      {"    .40 Doubletap FMJ-FP         1990", 37},
      {"     10mm JHP                    1983", 37},
      {"     10mm TMJ                    1983", 37},
      {"     10mm JHP                    1983", 37},
      {"     10mm XTP JHP                1983", 37},
      {"     10mm Hard Cast              1983", 37},
      {"    .455 Enfield & Scott Auto    1912", 37},
      {"    .476 Enfield                 1882", 37},
      {"    .50 Remington Army           1871", 37},
      {"     4.85mm x 49                 1976", 37},
      {"     5.6 mm x 61                 1937", 37},
      {"     5.56 mm x 41                1957", 37},
      {"     6 mm Lee Navy 6x60mm SR     1895", 37},
      {"     6.5 mm GREEK SERVICE        1903", 37},
      {"     6.5 mm DUTCH & ROMANIAN SVC 1892", 37},
      {"     6.5 mm JAPANESE SVC         1905", 37},
      {"     6.5 mm SWEDISH SVC          1894", 37},
      {"     6.5 mm ITALIAN SERVICE      1891", 37},
      {"     6.5 mm x 57 MAUSER          1893", 37},
      {"     7 mm x 57 MAUSER            1892", 37},
      {"     7.35 mm ITALIAN SERVICE     1938", 37},
      {"     7.5 mm SWISS SERVICE        1889", 37},
      {"     7.5 mm FRENCH SERVICE       1929", 37},
      {"     7.62 mm NAGANT, RUSSIAN SVC 1891", 37},
      {"     7.62 mm SOVIET M43 SHORT    1943", 37},
      {"     7.62 mm x 51 NATO           1954", 37},
      {"     7.7 mm JAPANESE SERVICE     1939", 37},
      {"     7.92 mm GERMAN SERVICE      1888", 37},
      {"     7.92 mm GERMAN M43 SHORT    1942", 37},
      {"     7.92 mm .303 British        1888", 37},
      {"     7.92 mm .303 British        1888", 37},
      {"     8 mm FRENCH LEBEL           1886", 37},
      {"     8 mm AUSTRIAN SERVICE       1888", 37},
      {"     8 mm HUNGARIAN SERVICE      1931", 37},
      {"     8 mm DANISH SERVICE         1889", 37},
      {"     9.5 mm TURKISH SERVICE      1887", 37},
      {"    .22 LONG RIFLE               1887", 37},
      {"    .220 SWIFT                   1935", 37},
      {"    .223 REMINGTON               1957", 37},
      {"    .25-35 WINCHESTER            1895", 37},
      {"    .257 WEATHERBY MAGNUM        1944", 37},
      {"    .270 WEATHERBY MAGNUM        1943", 37},
      {"GURPS7mm GURPS                   2014", 37},
      {"GURPS3mm GURPS                   2014", 37},
      {"    .280 ROSS                    1910", 37},
      {"    .280 British EM-2            1945", 37},
      {"    .300 Savage                  1920", 37},
      {"    .300 WINCHESTER MAGNUM       1963", 37},
      {"    .30-06 US-SERVICE            1906", 37},
      {"    .30 CARBINE M1               1941", 37},
      {"    .30-30 WINCHESTER            1895", 37},
      {"    .303 BRITISH SERVICE         1887", 37},
      {"    .308 WINCHESTER              1954", 37},
      {"    .32-20 WINCHESTER            1882", 37},
      {"    .340 WEATHERBY MAGNUM        1962", 37},
      {"    .35 Remington                1908", 37},
      {"    .351 WINCHESTER SELF-LOADER  1907", 37},
      {"    .360 NITRO-EXPRESS           1910", 37},
      {"    .375 WEATHERBY MAGNUM        1945", 37},
      {"    .338 LAPUA MAGNUM            1989", 37},
      {"    .338 LAPUA MAGNUM            1989", 37},
      {"    .38-40 WINCHESTER            1874", 37},
      {"M41  US M309    10    x 24", 26},
      {"    .400 NITRO-EXPRESS           1900", 37},
      {"    .44-40 WINCHESTER            1873", 37},
      {"    .45-70 US-GOVERNMENT         1873", 37},
      {"    .45 MARTINI-HENRY 26         1871", 37},
      {"    .45 MARTINI-HENRY 31         1871", 37},
      {"    .450 NITRO-EXPRESS           1900", 37},
      {"    .500 NITRO-EXPRESS           1892", 37},
      {"    .50 Beowulf                  2001", 37},
      {"    .600 NITRO-EXPRESS           1903", 37},
      {"    .700 NITRO-EXPRESS           1988", 37},
      {"    .577 NITRO-EXPRESS           1898", 37},
      {"    .577 Tyrannosaur             1993", 37},
      {"    .577 SNIDER                  1867", 37},
      {"    .577 SNIDER Lancaster        1867", 37},
      {"    .577 Tranter                 1867", 37},
      {"    .577 Bland-Pryse             1880", 37},
      {"    .577 Bland-Pryse CALC        1880", 37},
      {"    11,51x50 Werder              1869", 37},
      {"     20 x 138mmB                 1930", 37},
      {"     20 x 42 mm Inkunzi PAW      1999", 37},
      {"     20 x 42 mm Inkunzi PAW      1999", 37},
      {"TRAV 4mm Gauss Pistol", 21},
      {"TRAV 4mm Gauss Rifle", 20},
      {"TRAV 4mm VRF Gauss Gun", 22},
      {"TRAV 5 x 22 mm Pistol", 21},
      {"TRAV 5 x 27 mm Body Pistol", 26},
      {"TRAV 5 x 50 mm Imperial", 23},
      {"TRAV 5.5 x 45 mm RC(E)", 22},
      {"TRAV 7 x 23 mm Revolver", 23},
      {"TRAV 7 x 26 mm Carbine", 22},
      {"TRAV 7 x 30 mm Pistol", 21},
      {"TRAV 7 x 30 mm RC(E)", 20},
      {"TRAV 7 x 44 mm Guild", 20},
      {"TRAV 7 x 57 mm Imperial", 23},
      {"TRAV 7 x 64 mm Rotary", 21},
      {"TRAV 7.5 x 50 mm RC(E)", 22},
      {"TRAV 7.6 x 15 mm RC(E)", 22},
      {"TRAV 9 x 20 mm Revolver", 23},
      {"TRAV 9 x 20 mm Imperial", 23},
      {"TRAV 9 x 20 mm Strasser", 23},
      {"TRAV 9 x 24 mm SMG", 18},
      {"TRAV 9 x 33 mm Magnum", 21},
      {"TRAV 9 x 44 mm Rifle", 20},
      {"TRAV 10 x 17.5 Snub", 19},
      {"TRAV 15 x 17.5 Snub", 19},
      {"TRAV 12 x 45mm Rifle", 20},
      {"TRAV 13 x 75 mm HMG", 19},
      {"TRAV 14.5 x 146 mm AAR", 22},
      {"TRAV 15 x 75 mm RC(E)", 21},
      {"TRAV 18 x 70 Slug", 17},
      {"TRAV 18 x 90 mm caseless", 24},
      {"TRAV 20 x 35 mm LAG", 19},
      {"TRAV 18 x 52 Ball in paper 1820", 31},
      {"TRAV 12.7 x 76 conical bullet 1850", 34},
      {"TRAV 15 x100 Ball, loose powder 1800", 36},
      {"TRAV 20 x100 Blunderbuss 1800", 29},
      {"     4.7 mm Cls   4.7  x 33 cls", 31},
      {"     4.6 mm       4.76 x 30", 27},
      {"     4.6 mm       4.76 x 30", 27},
      {"     5.7 mm       5.7  x 28", 27},
      {"     PSM          5.45 x 18", 27},
      {"     5.45 mmB     5.45 x 39", 27},
      {"    .22 Scamp     5.56 x 29", 27},
      {"    .22 Jet       5.65 x ??", 27},
      {"    .221 Fireball 5.70 x 31", 27},
      {"     5.56 mm NATO 5.45 x 45", 27},
      {"     5.8x42mm DBP87              1987", 37},
      {"    .22 LR        5.72 x 17 LR", 30},
      {"    .22 ILLARCO   5.72 x 17 LR", 30},
      {"    .22 W-Magnum  6.53 x 24 Winchester", 38},
      {"    .22 Short     5.72 x ??", 27},
      {"     7.5 mmMAS    7.5  x 50", 27},
      {"     7.5 mm       7.5  x 55", 27},
      {"     7.62mmB      7.62 x 72", 27},
      {"     7.62 mmT     7.62 x 25 Tokarev", 35},
      {"    .30M          7.62 x 25 Mauser", 34},
      {"     7.62 Chin    7.80 x ?? (chin.)", 35},
      {"     7.62 Nagant  7.82 x ??", 27},
      {"    .30 Mauser    7.86 x ??", 27},
      {"    .30 Luger     7.85 x ??", 27},
      {"    .32 H&R Mag.  7.98 x ??", 27},
      {"    .30C          7.62 x 33 Carbine", 35},
      {"     7.62 mmS     7.62 x 39 Short", 33},
      {"     7.62 mm MSP  7.62 x 38 SP-3", 32},
      {"    .30-30        7.62 x 51R", 28},
      {"    .512 Reyffe Mitrailleuse", 28},
      {"2300 MX-11 3 x 22   (   )", 25},
      {"2300 Arno 5 x 15    (0.2)", 25},
      {"2300 Hancock 9 x 23 (0.3)", 25},
      {"2300 Traylor 57     (0.4)", 25},
      {"2300 Stracher P-11  (0.8)", 25},
      {"2300 Modell-6       (   )", 25},
      {"2300 Modell-6       (   )", 25},
      {"2300 6.5x33 mm      (   )", 25},
      {"2300 12-39          (   )", 25},
      {"2300 10x33 BR       (   )", 25},
      {"2300 SK-19 12       (1.0)", 25},
      {"2300 M5A1           (1.0)", 25},
      {"2300 AS89           (0.5)", 25},
      {"2300 12-81          (4.0)", 25},
      {"2300 FTE-10         (4.0)", 25},
      {"2300 FC-68 5  x15   (0.2)", 25},
      {"2300 SG-77 5.5x40   (0.6)", 25},
      {"2300 MG-7  5.5x40   (0.6)", 25},
      {"2300 FC-70 7.5x40   (0.7)", 25},
      {"M41  US M309    10    x 24", 26},
      {"     5.56x45 mm NATO", 20},
      {"     7.62x51 mm NATO", 20},
      {"BCH  7x59 Meunier   (   )", 25},
      {"BCH  7x59 Meunier   (   )", 25},
      {"1889 12.17x42 REM  (1867)", 25},
      {"1889 .577 Enfield  (1853)", 25},
      {"1861 .58 Springfield 300", 24},
      {"1861 .58 Springfield 370", 24},
      {"1863 .58 Springfield 400", 24},
      {"1865 .58-60-500      ???", 24},
      {"1889 .75 Enfield   (1770)", 25},
      {"1889 Sharps .50-90 (1867)", 25},
      {"1889 Sharps .50-90 (1867)", 25},
      {"1889 .41 Derringer (1863)", 25},
      {"1889 .41 Derringer (1863)", 25},
      {"1889 11.15x60Mauser(1880)", 25},
      {"1889 4-bore        (1880)", 25},
      {"1889 .50-110 BLP   (1889)", 25},
      {"1889 .50-110 SMKLS (1899)", 25},
      {"1889 .41 Volcanic  (1848)", 25},
      {"    .44-40 200gr lead 1873", 26},
      {"    .44-40 217gr lead 1873", 26},
      {"    .44-40 Hornady XTP    ", 26},
      {"    .44-40 225gr lead 1873", 26},
      {"    .44-40 200gr lead 1873", 26},
      {"    .44-40 200gr CAT4 1873", 26},
      {"    .44-40 200gr CAT8 1873", 26},
      {"1889 11mm French ORD  1873", 26},
      {"1889 .46 Rimfire 21  1868", 25},
      {"1889 .44 Remington   1875", 25},
      {"    .56-56 Spencer Carbine       1862", 37},
      {"    .56-56 Spencer Rifle         1862", 37},
      {"1889.56-56 Spencer               1862", 37},
      {"1889 16.5 Ferguson, loose powder 1800", 37},
      {"2000 .45 WIN-MAGNUM  1977", 25},
      {"X", 1},
  };
  // The loop runs through kRows, so the end row "X" is checked too.
  for (size_t n = 1; n <= kRows; ++n) {
    EXPECT_EQ(rows_[n].name, names[n - 1].name) << "row " << n;
    EXPECT_EQ(rows_[n].name.size(), names[n - 1].length) << "row " << n;
  }
}

TEST_F(CatalogueFacts, RowsGivenInFull) {
  // Each text is the row's full span, the numbers as written with their commas and the quoted name
  // with its closing comma, compared character for character.
  const std::map<size_t, std::string> given = {
      {1, R"row(10,22,1,2,9,0,0,0,0,0,00000000000,"HOST 10mm Corta (10x22)",)row"},
      {2, R"row(7.65,17,1,2,9,0,0,0,0,0,000000000,"HOST 7.65mm SR Browning (7.65x17)",)row"},
      {4, R"row(6.5,50,2,2,9,0,0,0,700,0,6.600000,"HOST 6.50mm (6.50x50)",)row"},
      {7, R"row(9.00,28,2,2,9,1,0,0,0,0,000000000,"HOST 9mm HE Caseless (9x28)",)row"},
      {8, R"row(9.46,67,2,2,9,0,0,0,1400,0,00000000000,"HOST 12mm HVADS (12x67)",)row"},
      {11, R"row(7.62,51,2,2,6,0,45,0,800,3130,9.80,"     7.62 mmN     7.62 x 51 Nato G3",)row"},
      {15, R"row(5.664,10,1,2,4,0,0,1.6,1200,0,2.5880,"    .22 Claymore Fragment        1956",)row"},
      {24, R"row(9.04,17,1,2,6,0,0,0,300,270,90.000,"    .380 ACP     9.04 x 17",)row"},
      {25, R"row(9.04,17,1,2,6,0,0,1.66,340,327,90.,"    .380 ACP ATOMIC",)row"},
      {55, R"row(10.97,32.8,1,2,6,0,0,1.65,411,1318,15.6,"    .44 Magnum  11.2  x 32.8 1.65",)row"},
      {57, R"row(11.51,10,1,2,4,0,0,1.66,245,00,230,"GURP.45 Auto Colt Pistol 1.66    1911",)row"},
      {73, R"row(12.7,23,1,2,7,0,0,0,370,801,12.00000,"    .45 ACP-.50 GI SCHP",)row"},
      {87, R"row(11.5,19,1,2,4,0,0,0,190,000,000265,"    .455 Webley Mk I 11.5 x 19   1887",)row"},
      {105, R"row(6.00000,10,1,2,7,0,0,0,82,30,00000,"     Cobra Crossbow RX           2019",)row"},
      {106, R"row(6.00000,10,1,2,7,0,0,0,100,0,.2000,"     6 mm Airsoft                1990",)row"},
      {109, R"row(2.700,10,1,2,4,0,0,0,200,4,.200000,"     2.7 mm Kolibri              1914",)row"},
      {137, R"row(9.017,10,1,2,4,0,0,0,503,0,10.1000,"     9 mm Mars                   1903",)row"},
      {228, R"row(7.000,10,2,2,4,0,0,1,0,3600,000000,"GURPS7mm GURPS                   2014",)row"},
      {266, R"row(11.51,10,2,2,4,0,0,0,385,0,21.960000,"    11,51x50 Werder              1869",)row"},
      {272, R"row(4,22,2,2,5,0,0,0,4500,0,000004,"TRAV 4mm VRF Gauss Gun",)row"},
      {280, R"row(7,30,2,2,10,1,49,0,0,0,0000,"TRAV 7 x 30 mm RC(E)",)row"},
      {290, R"row(9,33,1,2,5,0,16,0,0,0,00000,"TRAV 9 x 33 mm Magnum",)row"},
      {294, R"row(12,45,2,2,5,0,0,1,0,0,00000,"TRAV 12 x 45mm Rifle",)row"},
      {297, R"row(15,75,2,2,9,1,0,0,0,0,00000,"TRAV 15 x 75 mm RC(E)",)row"},
      {298, R"row(18,70,3,1,4,0,0,0,0,0,00000,"TRAV 18 x 70 Slug",)row"},
      {301, R"row(18,52,4,2,3,0,0,0,0,1446,0.,"TRAV 18 x 52 Ball in paper 1820",)row"},
      {302, R"row(12.7,76,6,1,3,0,0,1.660,0,2010,00,"TRAV 12.7 x 76 conical bullet 1850",)row"},
      {304, R"row(20,100,4,2,2,0,0,0,0,2021,0,"TRAV 20 x100 Blunderbuss 1800",)row"},
      {371, R"row(26.70,60,002,002,12,001,030,000,0460,0000,2000.0,"1889 4-bore        (1880)",)row"},
      {374, R"row(10.41,10,001,002,12,001,030,000,0150,0076,000106,"1889 .41 Volcanic  (1848)",)row"},
      {375, R"row(10.82,33,001,002,04,000,000,000,0379,0933,200.00,"    .44-40 200gr lead 1873",)row"},
      {380, R"row(10.82,33,001,002,04,000,000,000,0000,0000,013.00,"    .44-40 200gr CAT4 1873",)row"},
      {385, R"row(14.00,22,001,002,04,000,011,000,000,0000,00.0000,"    .56-56 Spencer Carbine       1862",)row"},
      {386, R"row(14.00,22,001,002,04,000,016,000,000,0000,00.0000,"    .56-56 Spencer Rifle         1862",)row"},
      {389, R"row(11.40,30,001,002,08,000,000,000,0490,1772,230.00,"2000 .45 WIN-MAGNUM  1977",)row"},
      {390, R"row(0,0,0,0,0,0,0,0,0,0,0,"X",)row"},
  };
  for (const auto& [n, text] : given) EXPECT_EQ(rows_[n].text, text) << "row " << n;
}

TEST_F(CatalogueFacts, ColumnCountsAndRanges) {
  using Counts = std::map<float, int>;
  // Classes 1 and 2 hold 383 of the 389 rows; there is no class 5 and nothing above 6.
  EXPECT_EQ(count_by<float>(rows_, [](const Row& r) { return r.cartridge_class(); }),
            (Counts{{1, 225}, {2, 158}, {3, 2}, {4, 3}, {6, 1}}));
  EXPECT_EQ(count_by<float>(rows_, [](const Row& r) { return r.form_code(); }), (Counts{{1, 3}, {2, 386}}));
  EXPECT_EQ(count_by<float>(rows_, [](const Row& r) { return r.bullet_type(); }),
            (Counts{{2, 1}, {3, 4}, {4, 181}, {5, 17}, {6, 74}, {7, 41}, {8, 23}, {9, 13}, {10, 3}, {11, 5}, {12, 27}}));
  EXPECT_EQ(count_by<float>(rows_, [](const Row& r) { return r.special_flag(); }), (Counts{{0, 346}, {1, 43}}));
  // Keys that are not whole numbers are written as float literals, the same singles the column
  // holds.
  EXPECT_EQ(count_by<float>(rows_, [](const Row& r) { return r.penetration(); }),
            (Counts{{0, 333}, {2, 1}, {8, 1}, {8.4f, 1}, {9.1f, 1}, {11, 1}, {25, 1}, {49, 1}, {10, 2}, {16, 2},
                    {30, 33}, {45, 3}, {50, 2}, {51, 3}, {54, 4}}));
  // Zero means no factor was given, which holds for 340 rows.
  EXPECT_EQ(count_by<float>(rows_, [](const Row& r) { return r.bullet_factor(); }),
            (Counts{{0, 340}, {.9f, 5}, {1, 8}, {1.2f, 2}, {1.3f, 1}, {1.5f, 10}, {1.6f, 16}, {1.65f, 2}, {1.66f, 5}}));

  // Smallest and largest values, each held by the one row named.
  struct Extreme {
    const char* column;
    // A pointer to one of the accessors, called as (row.*value)().
    float (Row::*value)() const;
    float smallest;
    size_t smallest_row;
    float largest;
    size_t largest_row;
  };
  // Case length has no single smallest row, since 139 rows give 10, so its row is 0 and that check
  // is skipped.
  const Extreme extremes[] = {
      {"diameter", &Row::diameter, 2.7f, 109, 26.7f, 371},
      {"case length", &Row::case_length, 10, 0, 146, 296},
      {"velocity", &Row::velocity, 82, 105, 4500, 272},
      {"energy", &Row::energy, 4, 109, 46986, 267},
  };
  for (const Extreme& e : extremes) {
    SCOPED_TRACE(e.column);
    std::vector<size_t> at_smallest, at_largest;
    for (size_t n = 1; n <= kCartridges; ++n) {
      float v = (rows_[n].*e.value)();
      // Zeros mean a value is absent and stay out of the range, so the smallest velocity is 82 and
      // not 0.
      if (v == 0) continue;
      EXPECT_GE(v, e.smallest) << "row " << n;
      EXPECT_LE(v, e.largest) << "row " << n;
      if (v == e.smallest) at_smallest.push_back(n);
      if (v == e.largest) at_largest.push_back(n);
    }
    if (e.smallest_row) {
      // The smallest value must be held by exactly the one row named.
      EXPECT_EQ(at_smallest, std::vector<size_t>{e.smallest_row});
    }
    EXPECT_EQ(at_largest, std::vector<size_t>{e.largest_row});
  }

  int zero_diameters = 0, zero_case_lengths = 0, case_length_10 = 0, zero_velocities = 0, zero_energies = 0;
  int zero_weights = 0, grams = 0, grains = 0, at_65_grams = 0;
  for (size_t n = 1; n <= kCartridges; ++n) {
    const Row& r = rows_[n];
    zero_diameters += r.diameter() == 0;
    zero_case_lengths += r.case_length() == 0;
    case_length_10 += r.case_length() == 10;
    zero_velocities += r.velocity() == 0;
    zero_energies += r.energy() == 0;
    float w = r.weight();
    zero_weights += w == 0;
    // Weights of 89 or less count as grams and larger ones as grains; grams lie within 0.2 to 65
    // and grains within 90 to 2000, so the two ranges do not meet.
    if (w > 0 && w <= 89) {
      ++grams;
      at_65_grams += w == 65;
      EXPECT_TRUE(w >= 0.2f && w <= 65) << "row " << n << ": " << w << " g";
    }
    if (w > 89) {
      ++grains;
      EXPECT_TRUE(w >= 90 && w <= 2000) << "row " << n << ": " << w << " grains";
    }
  }
  EXPECT_EQ(zero_diameters, 0);
  EXPECT_EQ(zero_case_lengths, 0);
  EXPECT_EQ(case_length_10, 139);
  // 58 rows lack a velocity, and the same number lack a weight.
  EXPECT_EQ(zero_velocities, 58);
  EXPECT_EQ(zero_energies, 222);
  EXPECT_EQ(zero_weights, 58);
  EXPECT_EQ(grams, 307);
  EXPECT_EQ(grains, 24);
  EXPECT_GE(at_65_grams, 1);
  // Row 24's 90 grains and row 371's 2000 grains are the two ends of the grains range.
  EXPECT_EQ(rows_[24].weight(), 90) << "the smallest weight in grains";
  EXPECT_EQ(rows_[371].weight(), 2000) << "the largest weight in grains";
}

// Class and step of the listing, which the file's order shows only in part:
// the tenth of a millimetre of each row, ten times its diameter rounded to
// single, and beside it the step in double precision that the listing does
// not take.
TEST_F(CatalogueFacts, ListingSteps) {
  std::map<float, std::vector<size_t>> class1_steps;
  std::vector<size_t> single_rounding;
  std::set<float> single_rounding_diameters;
  for (size_t n = 1; n <= kCartridges; ++n) {
    const Row& r = rows_[n];
    // step_of rounds the product to single before flooring; std::floor(10.0 * d) below floors the
    // product taken in double.
    float step = step_of(r.diameter());
    // Steps run from 27, row 109 at 2.7 mm, to 267, row 371 at 26.7 mm.
    EXPECT_TRUE(step >= 27 && step <= 267) << "row " << n;
    if (r.cartridge_class() == 1) class1_steps[step].push_back(n);
    // Where the two floors differ: for 10.9f the single product comes out as 109 while the double
    // product lies just below it, so the double floor gives 108.
    if (step != std::floor(10.0 * r.diameter())) {
      single_rounding.push_back(n);
      single_rounding_diameters.insert(r.diameter());
    }
  }
  // Row 3 at 10.9 mm stands in step 109 with the other rows of that step, which it reaches only by
  // the single rounding.
  EXPECT_EQ(class1_steps[109], (std::vector<size_t>{3, 48, 49, 50, 51, 52, 53, 54, 55, 56, 139, 140, 165, 166, 167, 168}));
  EXPECT_EQ(class1_steps[108], (std::vector<size_t>{169, 250, 375, 376, 377, 378, 379, 380, 381}));
  std::set<float> step108_diameters;
  for (size_t n : class1_steps[108]) step108_diameters.insert(rows_[n].diameter());
  // Step 108 holds only the diameters 10.82 and 10.846 mm, so nothing of 10.9 mm falls back into
  // it.
  EXPECT_EQ(step108_diameters, (std::set<float>{10.82f, 10.846f}));

  EXPECT_EQ(single_rounding.size(), 30u);
  EXPECT_EQ(single_rounding_diameters, (std::set<float>{4.7f, 5.7f, 7.2f, 7.6f, 10.2f, 10.9f, 11.4f, 12.7f, 13.9f,
                                                        14.9f, 15.7f, 17.8f}));

  // With a double-precision product 43 places of the file would hold
  // another row.
  auto listing_order = [&](bool single) {
    // Sorting by class, then step, then row number keeps catalogue order within a step.
    std::vector<std::tuple<float, double, size_t>> order;
    for (size_t n = 1; n <= kCartridges; ++n) {
      float d = rows_[n].diameter();
      order.emplace_back(rows_[n].cartridge_class(), single ? step_of(d) : std::floor(10.0 * d), n);
    }
    std::sort(order.begin(), order.end());
    return order;
  };
  auto single = listing_order(true), twice = listing_order(false);
  int moved = 0;
  // Counts places in the order, not rows, at which the two orders list different rows.
  for (size_t k = 0; k < kCartridges; ++k) moved += std::get<2>(single[k]) != std::get<2>(twice[k]);
  EXPECT_EQ(moved, 43);
}

TEST_F(CatalogueFacts, FactsAboutSingleRows) {
  ASSERT_NO_FATAL_FAILURE(load());
  struct Fact {
    size_t row;
    const char* what;
    bool holds;
  };
  auto d = [&](size_t n) { return rows_[n].diameter(); };
  // Weight, velocity and energy as the result file prints them.
  auto prints = [](size_t n, double grams, double velocity, double joules) {
    return prints_as(Catalogue.AmmoBulletWeight[n], grams, 1) && prints_as(Catalogue.AmmoVelocity[n], velocity, 0) &&
           prints_as(Catalogue.AmmoWorkEnergy[n], joules, 1);
  };
  // Each fact is evaluated as the array is built, after load; the loop below only reports the
  // false ones with their row.
  const Fact facts[] = {
      {3, "class 1, 10.9 mm", rows_[3].cartridge_class() == 1 && d(3) == 10.9f},
      {49, "class 1, 10.9 mm", rows_[49].cartridge_class() == 1 && d(49) == 10.9f},
      {285, "class 1, 7.6 mm", rows_[285].cartridge_class() == 1 && d(285) == 7.6f},
      {100, "class 2, 12.7 mm", rows_[100].cartridge_class() == 2 && d(100) == 12.7f},
      {229, "class 2, prints 3.00 mm", rows_[229].cartridge_class() == 2 && d(229) >= 3 && d(229) < 3.005},
      {229, "two of velocity, energy, weight", Catalogue.AmmoDataCount[229] == 2},
      {229, "prints 3.2 g 1505 m/s 3,590.1 J", prints(229, 3.2, 1505, 3590.1)},
      {267, "energy 46986 J, weight 1847 grains", rows_[267].energy() == 46986 && rows_[267].weight() == 1847},
      {267, "all three given, weight held 119.683578 g",
       Catalogue.AmmoDataCount[267] == 3 && Catalogue.AmmoBulletWeight[267] == 119.683578f},
      {267, "prints 20.00 mm 119.7 g 900 m/s 46,986.0 J", prints_as(d(267), 20, 2) && prints(267, 119.7, 900, 46986)},
      {18, "7.925 mm, two given", d(18) == 7.925f && Catalogue.AmmoDataCount[18] == 2},
      {18, "prints 7.93 mm 11.3 g 745 m/s 3,124.0 J", prints_as(d(18), 7.93, 2) && prints(18, 11.3, 745, 3124)},
      {29, "7.45 g, all three given", rows_[29].weight() == 7.45f && Catalogue.AmmoDataCount[29] == 3},
      {29, "prints 9.03 mm 7.4 g 390 m/s 570.0 J", prints_as(d(29), 9.03, 2) && prints(29, 7.4, 390, 570)},
      {296, "case length 146", rows_[296].case_length() == 146},
      {299, "class 3, form 1, no flag, estimated",
       rows_[299].cartridge_class() == 3 && rows_[299].form_code() == 1 && rows_[299].special_flag() == 0 &&
           estimated(299)},
      {303, "class 4, form 2, 15 mm", rows_[303].cartridge_class() == 4 && rows_[303].form_code() == 2 && d(303) == 15},
      {259, "bullet factor 1.6", rows_[259].bullet_factor() == 1.6f},
      {271, "4 mm, 4500 J", d(271) == 4 && Catalogue.AmmoWorkEnergy[271] == 4500},
      {103, "14.5 mm, 27107.732 J", d(103) == 14.5f && Catalogue.AmmoWorkEnergy[103] == 27107.732421875f},
      {104, "18 mm, 15227.427 J", d(104) == 18 && Catalogue.AmmoWorkEnergy[104] == 15227.4267578125f},
  };
  for (const Fact& fact : facts) EXPECT_TRUE(fact.holds) << "row " << fact.row << ": " << fact.what;

  int without_factor = 0;
  for (size_t n = 1; n <= kCartridges; ++n) {
    const Row& r = rows_[n];
    float factor = r.bullet_factor();
    // AmmoYear is the year ending the name, or 2000 when the name has none, so this test covers
    // the 93 rows before 1900.
    if (Catalogue.AmmoYear[n] < 1900) {
      without_factor += factor == 0;
      EXPECT_TRUE(factor == 0 || factor == 1 || factor == 1.6f || factor == 1.65f || factor == 1.66f) << "row " << n;
    }
    // No row has form code 1 together with the special flag.
    EXPECT_FALSE(r.form_code() == 1 && r.special_flag() == 1) << "row " << n;
    // Every estimated row has a diameter of at least 5 and a case length of at least 10.
    if (estimated(n)) {
      EXPECT_GE(r.diameter(), 5) << "estimated row " << n;
      EXPECT_GE(r.case_length(), 10) << "estimated row " << n;
    }
  }
  EXPECT_EQ(without_factor, 78) << "of the 93 rows before 1900";
}

// Whether storing x as a single meets an exact tie between two neighbours.
bool stores_a_tie(long double x) {
  // When x is exact as a single nothing is rounded, so there is no tie.
  const float nearest = static_cast<float>(x);
  if (nearest == x) return false;
  // The neighbouring single on the far side of x from the nearest one.
  const float other = std::nextafter(nearest, x > nearest ? INFINITY : -INFINITY);
  // A tie means x lies exactly midway: with neighbours 1 and 1 + 2^-23, x = 1 + 2^-24 gives 2x
  // equal to their sum.
  return static_cast<long double>(nearest) + other == 2 * x;  // both sides exact
}

// The estimator's three extended-precision products of every estimated row:
// where their stores meet a tie, and that the same products carried in
// double store the same singles. Both facts are about the products before
// their stores and about another precision than the estimator's, so this is
// the one place where they are formed again; each is checked first against
// the single the estimator stored. The table factors are the estimator's
// own, taken from its scratch values after it has run on the row again.
TEST_F(CatalogueFacts, EstimatorStores) {
  ASSERT_NO_FATAL_FAILURE(load());
  std::map<size_t, std::string> ties;
  for (size_t n = 1; n <= kCartridges; ++n) {
    if (!estimated(n)) continue;
    SCOPED_TRACE("row " + std::to_string(n));
    // Running the estimator again on the row leaves this row's factors and stores in its scratch
    // values.
    EnergyEstimator(static_cast<float>(n));
    const float d = Catalogue.AmmoDiameter[n], cl = Catalogue.AmmoCaseLength[n];
    // t and u are formed in single; only their product with the squared radius is carried in long
    // double, and the ASSERTs below confirm this gives the estimator's stored singles.
    const float t = Estimator.PowderFactor * cl * RunSequence.Pi;
    const float u = Estimator.BulletTypeFactor * Estimator.ClassEnergyFactor * cl * RunSequence.Pi;
    const long double radius_squared = static_cast<long double>(Estimator.BulletRadius) * Estimator.BulletRadius;
    const long double powder_mass = radius_squared * t;
    const long double energy_estimate = radius_squared * u;
    // Uses the stored energy estimate, not the long double one, over the squared diameter.
    const long double pen_estimate =
        Estimator.EnergyEstimate / (static_cast<long double>(d) * d) * Estimator.FormPenFactor;
    // A mismatch stops the test, since the tie and double checks rest on these same products.
    ASSERT_EQ(static_cast<float>(powder_mass), Estimator.PowderMass);
    ASSERT_EQ(static_cast<float>(energy_estimate), Estimator.EnergyEstimate);
    ASSERT_EQ(static_cast<float>(pen_estimate), Estimator.PenEstimate);
    // Names are appended, so a row where several products tie would list them all together.
    if (stores_a_tie(powder_mass)) ties[n] += "PowderMass";
    if (stores_a_tie(energy_estimate)) ties[n] += "EnergyEstimate";
    if (stores_a_tie(pen_estimate)) ties[n] += "PenEstimate";

    // The same products with the squared radius in double must round to the same singles.
    const double radius_squared_double = static_cast<double>(Estimator.BulletRadius) * Estimator.BulletRadius;
    EXPECT_EQ(static_cast<float>(radius_squared_double * t), Estimator.PowderMass);
    EXPECT_EQ(static_cast<float>(radius_squared_double * u), Estimator.EnergyEstimate);
    EXPECT_EQ(static_cast<float>(Estimator.EnergyEstimate / (static_cast<double>(d) * d) * Estimator.FormPenFactor),
              Estimator.PenEstimate);
  }
  // Only three estimated rows meet a tie, each on a single product.
  EXPECT_EQ(ties, (std::map<size_t, std::string>{{294, "EnergyEstimate"}, {385, "PowderMass"}, {386, "PowderMass"}}));
}

TEST_F(CatalogueFacts, LoaderStatistics) {
  ASSERT_NO_FATAL_FAILURE(load());
  // 389 cartridges; the end row is not counted.
  EXPECT_EQ(Catalogue.AmmoCount, 389);
  // The read position ends at the text's full length, the same 27622 that TextForm checks.
  EXPECT_EQ(RunSequence.CatalogueReadPosition, 27622);

  int completed = 0, converted_from_grains = 0;
  int estimated_rows = 0, estimated_without_weight = 0, estimated_without_velocity = 0;
  int estimated_with_energy_without_velocity = 0;
  std::map<std::string, int> estimated_by_given;  // which of velocity, energy, weight the row gives
  std::map<float, int> data_counts;
  int years = 0, years_before_1900 = 0, years_in_parentheses = 0;
  for (size_t n = 1; n <= kCartridges; ++n) {
    const Row& r = rows_[n];
    SCOPED_TRACE("row " + std::to_string(n));
    // Rows giving velocity and weight but no energy, whose energy the loader completes.
    completed += r.energy() == 0 && r.velocity() > 0 && r.weight() > 0;
    // A nonzero weight that the loader changed; all 24 are the weights above 89 that count as
    // grains.
    converted_from_grains += r.weight() > 0 && Catalogue.AmmoBulletWeight[n] != r.weight();
    if (estimated(n)) {
      ++estimated_rows;
      estimated_without_weight += r.weight() == 0;
      estimated_without_velocity += r.velocity() == 0;
      estimated_with_energy_without_velocity += r.energy() > 0 && r.velocity() == 0;
      // Letters in the fixed order v, E, w: a row giving only energy and weight counts under "Ew".
      std::string given = std::string(r.velocity() > 0 ? "v" : "") + (r.energy() > 0 ? "E" : "") +
                          (r.weight() > 0 ? "w" : "");
      estimated_by_given[given.empty() ? "none" : given]++;
    }
    // 48 rows have a data count of 0, as many as the estimated rows that give none of the three.
    data_counts[Catalogue.AmmoDataCount[n]]++;
    EXPECT_EQ(Catalogue.AmmoName[n], r.name) << "no name is cut";
    if (ends_in_year(r.name)) {
      int year = 0;
      // The year is parsed from the name's last four characters, which ends_in_year has just found
      // to be digits.
      std::from_chars(r.name.data() + r.name.size() - 4, r.name.data() + r.name.size(), year);
      EXPECT_TRUE(year >= 1800 && year <= 2019);
      EXPECT_EQ(Catalogue.AmmoYear[n], year);
      ++years;
      years_before_1900 += year < 1900;
    } else {
      // A name without a trailing year gets 2000.
      EXPECT_EQ(Catalogue.AmmoYear[n], 2000);
    }
    // Names ending like "(1853)": ends_in_year is false for the whole name, so these rows keep the
    // year 2000 checked above.
    years_in_parentheses += r.name.size() >= 6 && r.name.back() == ')' && r.name[r.name.size() - 6] == '(' &&
                            ends_in_year(r.name.substr(0, r.name.size() - 1));
    // Every numeric column of the catalogue must be zero or more at row n.
    for (const auto* array : catalogue_number_arrays())
      EXPECT_GE((*array)[n], 0) << "no negative value";
  }
  EXPECT_EQ(completed, 166);
  EXPECT_EQ(converted_from_grains, 24);
  EXPECT_EQ(estimated_rows, 63);
  EXPECT_EQ(estimated_without_weight, 58);
  EXPECT_EQ(estimated_without_velocity, 58);
  EXPECT_EQ(estimated_with_energy_without_velocity, 6);
  EXPECT_EQ(estimated_by_given,
            (std::map<std::string, int>{{"none", 48}, {"v", 4}, {"E", 5}, {"w", 4}, {"vE", 1}, {"Ew", 1}}));
  EXPECT_EQ(data_counts, (std::map<float, int>{{0, 48}, {1, 13}, {2, 168}, {3, 160}}));
  EXPECT_EQ(years, 200);
  EXPECT_EQ(years_before_1900, 93);
  EXPECT_EQ(years_in_parentheses, 12);
}

}  // namespace
