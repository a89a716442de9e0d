#pragma once
// The listing's steps for one row and for the end of a class. ListingLoop
// takes them only at the places that list a row; its test takes them at
// every place, as the walk before it did, to show that the two agree.
#include <cstddef>

// Copies the row's values into the Cur* values; false when the row does not
// belong to the current class and diameter step.
bool select_row(std::size_t row);

// The empty line that ends a class, on the screen and in the file.
void end_class();
