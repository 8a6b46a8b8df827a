#pragma once
// The game tree as PGN: the opening comment, then the main line with each side
// line in parentheses after the move it replaces; comments are written as the
// host holds them (a line break in one as a space), NAGs as $n.

#include <string>
#include <vector>

#include "hostsim/core/game_tree.h"

namespace hostsim {

// Where a move's SAN stands in the movetext, and the node it leads to.
struct TMoveSpan {
  size_t Offset;
  size_t Length;
  const Node* At;
};

// A comment's line breaks (CR LF, LF or CR) as single spaces: the host holds
// a comment on one line, whether read or written.
std::string OnOneLine(const std::string& comment);

// The movetext on one line, ending in "*"; spans, when given,, receives every move in the order written.
std::string WritePgnMovetext(const GameTree& tree, std::vector<TMoveSpan>* spans = nullptr);

// Movetext preceded by SetUp and FEN tags when the game does not start from
// the initial position.
std::string WritePgn(const GameTree& tree);

// A tag pair as it reads; the writer escapes the value.
struct PgnTag {
  std::string Name;
  std::string Value;
};

// How the main line ends on the board: "1-0" or "0-1" in checkmate, "1/2-1/2"
// in stalemate, "*" otherwise.
std::string ResultOnTheBoard(const GameTree& tree);

// Export format: the seven-tag roster (the given values; "?" or "????.??.??"
// where none is given; the given Result, else ResultOnTheBoard), SetUp and FEN
// when the game does not start from the initial position, the other given tags
// in their order, a blank line, and the movetext in lines of at most 79
// characters (longer only for a word longer than that), ending in the result.
std::string WritePgnExport(const GameTree& tree, const std::vector<PgnTag>& tags);

}  // namespace hostsim
