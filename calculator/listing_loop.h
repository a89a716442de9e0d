#pragma once
// Writes every cartridge's line to the result file: by class 1 to 6, within
// a class by diameter in tenths of a millimetre, within a step in catalogue
// order; an empty line after each class.
void ListingLoop();

// The loop counters, whole numbers held as singles.
struct ListingValues {
  float ClassIndex = 0;
  float DiameterStep = 0;
  float CartIndex = 0;

  bool operator==(const ListingValues&) const = default;
};
extern ListingValues Listing;
