#include "hostsim/core/host_entries.h"

#include "hostsim/core/move_match.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/core/sim_game_state.h"

namespace hostsim {
namespace {

TRefreshLog Refreshes;
THostManners Manners;

bool IsCoordinate(uint8_t v) { return v >= 1 && v <= 8; }
bool IsCoordinateOrUnknown(uint8_t v) { return v <= 8; }

TResolveStatus KindOf(const Move& m) {
  if (m.Flags & mfPromotion) return rsPromotion;
  if (m.Flags & mfCastling) return rsCastling;
  if (m.Flags & mfEnPassant) return rsEnPassant;
  return (m.Flags & mfCapture) ? rsCapture : rsQuiet;
}

// A rude host's rejection: the caller's origin and promotion overwritten.
uint8_t Reject(uint8_t* promotion, uint8_t* fromFile, uint8_t* fromRank, uint8_t status) {
  if (Manners.WritesOnRejection && promotion && fromFile && fromRank) {
    *fromFile = 8;
    *fromRank = 8;
    *promotion = 5;
  }
  return status;
}

}  // namespace

void SetHostManners(const THostManners& manners) { Manners = manners; }

void ClearRefreshLog() { Refreshes = TRefreshLog{}; }
const TRefreshLog& RefreshLog() { return Refreshes; }

uint8_t HOSTCALL HostAddMove(uint8_t fromFile, uint8_t fromRank, uint8_t toFile, uint8_t toRank, uint8_t promotion,
                             uint8_t /*mode*/, uint8_t nag) {
  if (!IsCoordinate(fromFile) || !IsCoordinate(fromRank) || !IsCoordinate(toFile) || !IsCoordinate(toRank))
    return NoContinuation;
  Move m{uint8_t(Square(fromFile - 1, fromRank - 1)), uint8_t(Square(toFile - 1, toRank - 1)), promotion, 0};
  int k = SimGame().AddMove(m, nag);
  return k < 0 ? NoContinuation : uint8_t(k);
}

void HOSTCALL HostStepForward(int32_t continuation) { SimGame().StepForward(continuation); }
void HOSTCALL HostStepBack() {
  if (!Manners.NavigationStays) SimGame().StepBack();
}
const THostNode* HOSTCALL HostCurrentNode() { return &SimGame().CurrentRecord(); }

void HOSTCALL HostRefreshViews(uint8_t board, uint8_t notation, uint8_t other) {
  ++Refreshes.Calls;
  Refreshes.Last[0] = board;
  Refreshes.Last[1] = notation;
  Refreshes.Last[2] = other;
}

void HOSTCALL HostGoToPly(int32_t ply) {
  if (!Manners.NavigationStays) SimGame().GoToPly(ply);
}
int32_t HOSTCALL HostInSideLine() { return SimGame().InSideLine() ? 1 : 0; }
int32_t HOSTCALL HostLastPly() { return SimGame().LastPly(); }
int32_t HOSTCALL HostCurrentPly() { return SimGame().CurrentPly(); }
int32_t HOSTCALL HostMoveNumber() { return SimGame().MoveNumber(); }
void HOSTCALL HostSetComment(const char* text) { SimGame().SetComment(text ? text : ""); }

uint8_t HOSTCALL HostResolveMove(uint8_t piece, uint8_t* promotion, uint8_t* fromFile, uint8_t* fromRank,
                                 uint8_t toFile, uint8_t toRank) {
  if (!promotion || !fromFile || !fromRank || !IsCoordinate(toFile) || !IsCoordinate(toRank) ||
      !IsCoordinateOrUnknown(*fromFile) || !IsCoordinateOrUnknown(*fromRank))
    return Reject(promotion, fromFile, fromRank, rsNoSuchMove);
  MoveQuery q;
  q.Piece = piece;
  q.ToSquare = Square(toFile - 1, toRank - 1);
  q.FromFile = *fromFile - 1;
  q.FromRank = *fromRank - 1;
  q.Promotion = *promotion;
  MatchResult r = MatchMove(SimGame().CurrentBoard(), q);
  if (r.Outcome == MatchOutcome::NoMatch) return Reject(promotion, fromFile, fromRank, rsNoSuchMove);
  if (r.Outcome == MatchOutcome::Ambiguous) return Reject(promotion, fromFile, fromRank, rsAmbiguous);
  SimGame().NoteLegal(r.Found);
  *fromFile = uint8_t(FileOf(r.Found.From) + 1);
  *fromRank = uint8_t(RankOf(r.Found.From) + 1);
  *promotion = r.Found.Promotion;
  return KindOf(r.Found);
}

intptr_t HOSTCALL HostGetStateValue(int32_t id) { return CoreStateValue(id); }

}  // namespace hostsim

intptr_t CoreStateValue(int32_t id) { return id == tidCurrentLineId ? hostsim::SimGame().CurrentLineId() : 0; }

const THostApi& CoreEntries() {
  static const THostApi entries = [] {
    using namespace hostsim;
    THostApi api;
    api.HostAddMove = HostAddMove;
    api.HostStepForward = HostStepForward;
    api.HostStepBack = HostStepBack;
    api.HostCurrentNode = HostCurrentNode;
    api.HostRefreshViews = HostRefreshViews;
    api.HostGoToPly = HostGoToPly;
    api.HostInSideLine = HostInSideLine;
    api.HostLastPly = HostLastPly;
    api.HostCurrentPly = HostCurrentPly;
    api.HostMoveNumber = HostMoveNumber;
    api.HostSetComment = HostSetComment;
    api.HostResolveMove = HostResolveMove;
    api.HostGetStateValue = HostGetStateValue;
    return api;
  }();
  return entries;
}

intptr_t HOSTCALL CoreLookup(int32_t id) { return HostApiEntry(CoreEntries(), id); }
