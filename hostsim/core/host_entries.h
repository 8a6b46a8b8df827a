#pragma once
// The stand-in host's numbered game-tree entries, bound to the one simulated
// game of sim_game.h. Every entry accepts any argument values: what makes no
// sense is rejected or ignored, never trusted.

#include <cstdint>

#include "host/host_api.h"

namespace hostsim {

// Statuses of HostResolveMove: the kind of the one legal move found, or why
// none was taken.
enum TResolveStatus : uint8_t {
  rsQuiet = 0,    // a piece or pawn moves to an empty square
  rsCapture = 1,  // an ordinary capture
  rsCastling = 2,
  rsEnPassant = 3,
  rsPromotion = 4,  // with or without a capture
  rsNoSuchMove = 5,
  rsAmbiguous = 6,  // more than one legal move fits what was given
};

// HostAddMove's answer when the move is not legal at the current position;
// no continuation carries this number, so stepping into it does nothing.
constexpr uint8_t NoContinuation = 255;

// mode: the stand-in host knows only one way of adding (1, as a continuation)
// and treats every value so.
uint8_t HOSTCALL HostAddMove(uint8_t fromFile, uint8_t fromRank, uint8_t toFile, uint8_t toRank, uint8_t promotion,
                             uint8_t mode, uint8_t nag);
void HOSTCALL HostStepForward(int32_t continuation);
void HOSTCALL HostStepBack();
const THostNode* HOSTCALL HostCurrentNode();
void HOSTCALL HostRefreshViews(uint8_t board, uint8_t notation, uint8_t other);
void HOSTCALL HostGoToPly(int32_t ply);
int32_t HOSTCALL HostInSideLine();
int32_t HOSTCALL HostLastPly();
int32_t HOSTCALL HostCurrentPly();
int32_t HOSTCALL HostMoveNumber();
void HOSTCALL HostSetComment(const char* text);
// Piece codes carry the colour; files and ranks 1..8, origin parts 0 when not
// given. On acceptance fills the origin and, for a promotion given without a
// piece, a queen of the mover's colour; on rejection writes nothing
// (unless its manners say otherwise).
uint8_t HOSTCALL HostResolveMove(uint8_t piece, uint8_t* promotion, uint8_t* fromFile, uint8_t* fromRank,
                                 uint8_t toFile, uint8_t toRank);
// Answers tidCurrentLineId; 0 for every other id.
intptr_t HOSTCALL HostGetStateValue(int32_t id);

// How the entries behave where a real host may be less careful than this one;
// polite (all false) unless a test asks otherwise.
struct THostManners {
  // HostResolveMove writes an origin (h8) and a promotion (a queen) even when
  // it rejects the move.
  bool WritesOnRejection = false;
  // HostStepBack and HostGoToPly leave the current position where it is
  // (HostStepForward still moves).
  bool NavigationStays = false;
};
void SetHostManners(const THostManners& manners);

// What HostRefreshViews has been asked since the game was last reset.
struct TRefreshLog {
  int32_t Calls = 0;
  uint8_t Last[3] = {};
};
const TRefreshLog& RefreshLog();

}  // namespace hostsim

// The game-tree entries in a host table (with HostGetStateValue); the others
// are nil, so a windowed host can copy it and add its own.
const THostApi& CoreEntries();

// A lookup function over CoreEntries().
intptr_t HOSTCALL CoreLookup(int32_t id);

// The game-tree state values a windowed host forwards: tidCurrentLineId, the
// current line's id; 0 for any other id.
intptr_t CoreStateValue(int32_t id);
