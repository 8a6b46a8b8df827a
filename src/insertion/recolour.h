#pragma once
// The reader cannot always tell whose move an entry is; the host's side to
// move decides. Both convert a piece code in place and leave codes of the
// target colour (and 0) alone. A castling written without a side (a king from
// the e-file to the c- or g-file) gets the ranks of that colour in `entry`.

#include <cstdint>

#include "reader/thod.h"

void RecolourToBlack(uint8_t& code, thod& entry);
void RecolourToWhite(uint8_t& code, thod& entry);

// Whichever of the two fits the side to move (sdWhite or sdBlack).
void RecolourToSide(uint8_t& code, thod& entry, uint8_t side);
