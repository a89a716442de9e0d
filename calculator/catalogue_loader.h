#pragma once
// Reads the built-in catalogue into the catalogue arrays, row by row up to
// the end row named "X", completing each row: grains to grams, the year from
// the end of the name, a missing energy from velocity and weight, the rest
// by estimate. The screen shows the running count of rows meanwhile.

// Set by the loader.
struct LoaderValues {
  float FileOutput = 0;      // 1 once the loader begins: the lines go to the result file
  float CatalogueLimit = 0;  // the last row number read
  float CatalogueMax = 0;    // the row counter once the end row is met
  float NameWidth = 0;       // the longest name left uncut; the result file's name column
  float RowIndex = 0;        // the row being read
  float NameYear = 0;        // the number at the end of the current name

  bool operator==(const LoaderValues&) const = default;
};
extern LoaderValues Loader;

void CatalogueLoader();
