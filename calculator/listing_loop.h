#pragma once
// Writes every cartridge's line to the result file: by class 1 to 6, within
// a class by diameter in tenths of a millimetre, within a step in catalogue
// order; an empty line after each class.
void ListingLoop();

// The loop counters, whole numbers held as singles.
extern float ClassIndex;
extern float DiameterStep;
extern float CartIndex;

// Back to 0 or empty, as in a new process; reset_program_values() calls it.
void reset_listing_loop_values();
