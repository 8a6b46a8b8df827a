#pragma once
// PGN tag pairs ([Name "value"]) at the head of a pasted text, which copygame-insert
// writes as the game's tags instead of walking them in as an opening comment.

#include <cstddef>
#include <string_view>
#include <vector>

#include "hostsim/core/pgn_writer.h"

struct TTagHeader {
  std::vector<hostsim::PgnTag> Tags;  // values unescaped, in the order of the text
  size_t Length = 0;                  // the text's bytes up to the end of the last tag pair
};

// The tag pairs the text starts with, blanks and line breaks between them; it ends at the
// first thing that is not a whole tag pair. A text that starts otherwise has none.
TTagHeader ReadTagHeader(std::string_view text);

// A name given again keeps its first place and takes the new value.
void SetTag(std::vector<hostsim::PgnTag>& tags, const hostsim::PgnTag& tag);
