#pragma once
// The host's game-tree entries as the engine calls them. A host may lack any
// of them: a missing query answers 0 and a missing action does nothing, so
// such a host merely rejects moves instead of being called through nil.

#include <cstdint>

namespace host {

int32_t MoveNumber();
// sdBlack after a White move, sdWhite otherwise (also at the start of the game).
uint8_t SideToMove();
bool InSideLine();
int32_t CurrentPly();
int32_t LastPly();
int32_t CurrentLineId();
// Where `line` stands among the side lines branching beside the current move:
// the array index in the current node's record, or the array's length.
int32_t IndexOfLine(int32_t line);

void GoToPly(int32_t ply);
void StepBack();
void StepForward(int32_t continuation);
void RefreshViews(uint8_t board, uint8_t notation, uint8_t other);
void SetComment(const char* text);
void CloseDecisionWindow();

// Resolving, adding and entering a move all present.
bool CanInsertMoves();

}  // namespace host
