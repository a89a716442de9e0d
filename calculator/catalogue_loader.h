#pragma once
// Reads the built-in catalogue into the catalogue arrays, row by row up to
// the end row named "X", completing each row: grains to grams, the year from
// the end of the name, a missing energy from velocity and weight, the rest
// by estimate. The screen shows the running count of rows meanwhile.

// Set by the loader.
extern float CatalogueLimit;  // the last row number read
extern float CatalogueMax;    // the row counter once the end row is met
extern float NameWidth;       // the longest name left uncut; the result file's name column
extern float RowIndex;        // the row being read
extern float NameYear;        // the number at the end of the current name

// Back to 0 or empty, as in a new process; reset_program_values() calls it.
void reset_catalogue_loader_values();

void CatalogueLoader();
