#pragma once
// The host's game-tree entries as the walk calls them. A host may lack any of
// them: a missing query answers 0 and a missing action does nothing, so such
// a host merely rejects moves instead of being called through nil.

#include <cstdint>

#include "host/host_api.h"
#include "host/host_constants.h"

// A position as the host names it: a line and a ply in it.
struct THostPlace {
  int32_t Line = 0;
  int32_t Ply = 0;
  bool operator==(const THostPlace& o) const { return Line == o.Line && Ply == o.Ply; }
  bool operator!=(const THostPlace& o) const { return !(*this == o); }
};

class THostTree {
 public:
  explicit THostTree(const THostApi& api) : api_(api) {}

  int32_t MoveNumber() const;
  // sdBlack after a White move, sdWhite otherwise (also at the start of the game).
  uint8_t SideToMove() const;
  bool InSideLine() const;
  int32_t CurrentPly() const;
  int32_t LastPly() const;
  int32_t CurrentLineId() const;
  THostPlace Place() const { return {CurrentLineId(), CurrentPly()}; }
  // Where `line` stands among the side lines branching beside the current
  // move: the array index in the current node's record, or the array's length.
  int32_t IndexOfLine(int32_t line) const;
  // How many side lines branch beside the current move.
  int32_t SideLineCount() const;

  void GoToPly(int32_t ply) const;
  void StepBack() const;
  void StepForward(int32_t continuation) const;
  void RefreshViews(const TRefreshViews& views) const;
  void SetComment(const char* text) const;

  // Resolving, adding and entering a move all present.
  bool CanInsertMoves() const;
  // Both only when CanInsertMoves(). Resolve answers whether the host accepts.
  bool Resolve(uint8_t piece, uint8_t& promotion, uint8_t& fromFile, uint8_t& fromRank, uint8_t toFile,
               uint8_t toRank) const;
  // Adds the move at the current position and steps into it.
  void AddAndEnter(uint8_t fromFile, uint8_t fromRank, uint8_t toFile, uint8_t toRank, uint8_t promotion,
                   uint8_t nag) const;

 private:
  const THostNode* CurrentNode() const;

  const THostApi& api_;
};
