// One line of the result file for the current cartridge, written piece by
// piece from left to right; the last piece carries the line's CR LF.
#pragma once

#include "platform/numbers/picture_template.h"

// Diameter, weight, velocity, energy and data count of a line.
inline const platform::PictureTemplate FiguresTemplate{" ##.##mm###.#g####m/s######,.#J #"};

// Reads the Cur* values set by the listing.
void FileRowWriter();
