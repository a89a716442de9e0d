#pragma once
// Writes every cartridge's line to the result file, class by class.
void ListingLoop();
