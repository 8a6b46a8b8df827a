#include "insertion/host_tree.h"

#include "plugin/module_state.h"
#include "reader/thod.h"

namespace host {
namespace {

template <class Entry, class... Args>
void CallIfPresent(Entry entry, Args... args) {
  if (entry) entry(args...);
}

int32_t Ask(THostQuery query) { return query ? query() : 0; }

const THostNode* CurrentNode() { return HostApi.HostCurrentNode ? HostApi.HostCurrentNode() : nullptr; }

}  // namespace

int32_t MoveNumber() { return Ask(HostApi.HostMoveNumber); }

uint8_t SideToMove() {
  const THostNode* node = CurrentNode();
  const bool whiteMoved = node && node->Piece >= pcWhitePawn && node->Piece <= pcWhiteKing;
  return whiteMoved ? sdBlack : sdWhite;
}

bool InSideLine() { return Ask(HostApi.HostInSideLine) != 0; }
int32_t CurrentPly() { return Ask(HostApi.HostCurrentPly); }
int32_t LastPly() { return Ask(HostApi.HostLastPly); }

int32_t CurrentLineId() {
  return HostApi.HostGetStateValue ? int32_t(HostApi.HostGetStateValue(tidCurrentLineId)) : 0;
}

int32_t IndexOfLine(int32_t line) {
  const THostNode* node = CurrentNode();
  if (!node) return 0;
  const HostArray<int32_t>& ids = node->SideLineIds;
  int32_t i = 0;
  while (i < ids.Length() && ids[i] != line) ++i;
  return i;
}

void GoToPly(int32_t ply) { CallIfPresent(HostApi.HostGoToPly, ply); }
void StepBack() { CallIfPresent(HostApi.HostStepBack); }
void StepForward(int32_t continuation) { CallIfPresent(HostApi.HostStepForward, continuation); }

void RefreshViews(uint8_t board, uint8_t notation, uint8_t other) {
  CallIfPresent(HostApi.HostRefreshViews, board, notation, other);
}

void SetComment(const char* text) { CallIfPresent(HostApi.HostSetComment, text); }
void CloseDecisionWindow() { CallIfPresent(HostApi.HostCloseWindow, DecisionWindow); }

bool CanInsertMoves() { return HostApi.HostResolveMove && HostApi.HostAddMove && HostApi.HostStepForward; }

}  // namespace host
