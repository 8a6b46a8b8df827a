#include "insertion/host_tree.h"

#include "host/chess_codes.h"

namespace {

template <class Entry, class... Args>
void CallIfPresent(Entry entry, Args... args) {
  if (entry) entry(args...);
}

int32_t Ask(THostQuery query) { return query ? query() : 0; }

}  // namespace

const THostNode* THostTree::CurrentNode() const { return api_.HostCurrentNode ? api_.HostCurrentNode() : nullptr; }

int32_t THostTree::MoveNumber() const { return Ask(api_.HostMoveNumber); }

uint8_t THostTree::SideToMove() const {
  const THostNode* node = CurrentNode();
  return node && IsWhitePiece(node->Piece) ? sdBlack : sdWhite;
}

bool THostTree::InSideLine() const { return Ask(api_.HostInSideLine) != 0; }
int32_t THostTree::CurrentPly() const { return Ask(api_.HostCurrentPly); }
int32_t THostTree::LastPly() const { return Ask(api_.HostLastPly); }

int32_t THostTree::CurrentLineId() const {
  return api_.HostGetStateValue ? int32_t(api_.HostGetStateValue(tidCurrentLineId)) : 0;
}

int32_t THostTree::IndexOfLine(int32_t line) const {
  const THostNode* node = CurrentNode();
  if (!node) return 0;
  const HostArray<int32_t>& ids = node->SideLineIds;
  int32_t i = 0;
  while (i < ids.Length() && ids[i] != line) ++i;
  return i;
}

int32_t THostTree::SideLineCount() const {
  const THostNode* node = CurrentNode();
  return node ? node->SideLineIds.Length() : 0;
}

void THostTree::GoToPly(int32_t ply) const { CallIfPresent(api_.HostGoToPly, ply); }
void THostTree::StepBack() const { CallIfPresent(api_.HostStepBack); }
void THostTree::StepForward(int32_t continuation) const { CallIfPresent(api_.HostStepForward, continuation); }

void THostTree::RefreshViews(const TRefreshViews& views) const {
  CallIfPresent(api_.HostRefreshViews, views.Board, views.Notation, views.Other);
}

void THostTree::SetComment(const char* text) const { CallIfPresent(api_.HostSetComment, text); }

bool THostTree::CanInsertMoves() const { return api_.HostResolveMove && api_.HostAddMove && api_.HostStepForward; }

bool THostTree::Resolve(uint8_t piece, uint8_t& promotion, uint8_t& fromFile, uint8_t& fromRank, uint8_t toFile,
                        uint8_t toRank) const {
  return api_.HostResolveMove(piece, &promotion, &fromFile, &fromRank, toFile, toRank) <= HostLastAcceptedStatus;
}

void THostTree::AddAndEnter(uint8_t fromFile, uint8_t fromRank, uint8_t toFile, uint8_t toRank, uint8_t promotion,
                            uint8_t nag) const {
  const uint8_t continuation = api_.HostAddMove(fromFile, fromRank, toFile, toRank, promotion, AddMoveMode, nag);
  api_.HostStepForward(continuation);
}
