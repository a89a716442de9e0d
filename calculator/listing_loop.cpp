#include "calculator/listing_loop.h"
// Placeholder until the listing lands.
void ListingLoop() {}
