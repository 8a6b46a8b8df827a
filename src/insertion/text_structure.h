#pragma once
// Where the game text's own brackets put each entry: brace comments, the
// side lines that parentheses and square brackets open and close, and the
// result that ends the game. Worked out once per walk from
// the text and its entries; the entries themselves stay as the reader made them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reader/thod.h"

// How proposals are worked out: from the text's brackets where it has them,
// or from move numbers and sides alone.
enum class TProposals : uint8_t { Brackets, Numbers };

// For a move outside brace comments: the brackets between it and the
// previous such move, after "()" pairs with no move between cancel out.
struct TBracketStep {
  int32_t Closes = 0;
  int32_t Opens = 0;
  // The move the text goes on from: with no Opens the move continues after
  // it, with Opens the move is an alternative to it. -1 when the text names
  // none (the first move, a side line opened before any move).
  int32_t Anchor = -1;
};

class TTextStructure {
 public:
  // No structure: every entry is taken as the reader made it.
  TTextStructure() = default;
  TTextStructure(const std::string& text, const thody& entries);

  // The brackets outside brace comments pair up, and there is at least one pair.
  bool BracketMode() const { return bracketMode_; }
  // The first result outside brace comments and side lines (or words saying
  // a side resigned), or the number of entries: what follows it is the
  // game's closing commentary.
  size_t GameEnd() const { return gameEnd_; }
  // The entry lies inside a "{...}" comment that closes; its text is comment text.
  bool InBraces(size_t entry) const { return entry < inBraces_.size() && inBraces_[entry]; }
  // Meaningful only in bracket mode, for moves outside braces.
  const TBracketStep& Step(size_t entry) const { return steps_[entry]; }
  // A bracket after a later move goes on from this entry's move.
  bool ComeBackTo(size_t entry) const { return entry < comeBackTo_.size() && comeBackTo_[entry]; }
  // Calls take(from, to) for the pieces of the text's range [from, to) that
  // are comment text: in bracket mode the brackets outside brace comments
  // that open and close side lines are the text's structure and are left out.
  template <class Take>
  void ForEachCommentPiece(size_t from, size_t to, Take take) const {
    for (auto paren = std::lower_bound(parens_.begin(), parens_.end(), from); paren != parens_.end() && *paren < to;
         ++paren) {
      if (*paren > from) take(from, *paren);
      from = *paren + 1;
    }
    if (from < to) take(from, to);
  }

 private:
  static std::vector<size_t> FindSideLineSquares(const std::string& text, const thody& entries);

  bool bracketMode_ = false;
  size_t gameEnd_ = SIZE_MAX;
  std::vector<bool> inBraces_;
  std::vector<TBracketStep> steps_;
  std::vector<bool> comeBackTo_;
  // Positions of the side lines' brackets outside brace comments, in bracket mode.
  std::vector<size_t> parens_;
};
