#include "hostsim/core/board.h"

#include <initializer_list>

namespace hostsim {
namespace {

// Castling rights that survive a move from or to each square.
struct CastlingMask {
  uint8_t Keep[128];
  constexpr CastlingMask() : Keep() {
    for (uint8_t& k : Keep) k = 0xF;
    Keep[Square(4, 0)] = uint8_t(~(crWhiteKing | crWhiteQueen) & 0xF);
    Keep[Square(0, 0)] = uint8_t(~crWhiteQueen & 0xF);
    Keep[Square(7, 0)] = uint8_t(~crWhiteKing & 0xF);
    Keep[Square(4, 7)] = uint8_t(~(crBlackKing | crBlackQueen) & 0xF);
    Keep[Square(0, 7)] = uint8_t(~crBlackQueen & 0xF);
    Keep[Square(7, 7)] = uint8_t(~crBlackKing & 0xF);
  }
};
constexpr CastlingMask Castle;

constexpr PieceType BackRank[8] = {ptRook, ptKnight, ptBishop, ptQueen, ptKing, ptBishop, ptKnight, ptRook};

// Where the rook of a castling move starts and lands.
struct CastlingRook {
  explicit CastlingRook(const Move& king)
      : From(king.To > king.From ? king.From + 3 : king.From - 4),
        To(king.To > king.From ? king.From + 1 : king.From - 1) {}
  int From;
  int To;
};

bool SlidesTo(const uint8_t* board, int square, const int (&steps)[4], uint8_t slider, uint8_t queen) {
  for (int step : steps) {
    for (int s = square + step; OnBoard(s); s += step) {
      uint8_t p = board[s];
      if (p == 0) continue;
      if (p == slider || p == queen) return true;
      break;
    }
  }
  return false;
}

}  // namespace

Position Position::Empty() { return Position(); }

Position Position::Initial() {
  Position p;
  for (int f = 0; f < 8; ++f) {
    p.Put(Square(f, 0), MakePiece(cWhite, BackRank[f]));
    p.Put(Square(f, 1), MakePiece(cWhite, ptPawn));
    p.Put(Square(f, 6), MakePiece(cBlack, ptPawn));
    p.Put(Square(f, 7), MakePiece(cBlack, BackRank[f]));
  }
  p.castling_ = crWhiteKing | crWhiteQueen | crBlackKing | crBlackQueen;
  return p;
}

void Position::Put(int square, uint8_t piece) {
  if (!OnBoard(square)) return;
  if (TypeOf(board_[square]) == ptKing && king_[ColourOf(board_[square])] == square)
    king_[ColourOf(board_[square])] = NoSquare;
  board_[square] = IsPiece(piece) ? piece : 0;
  if (TypeOf(piece) == ptKing) king_[ColourOf(piece)] = uint8_t(square);
}

void Position::Make(const Move& m, Undo& undo) {
  uint8_t piece = board_[m.From];
  undo = Undo{board_[m.To], castling_, ep_, halfmoves_};
  board_[m.To] = m.Promotion ? m.Promotion : piece;
  board_[m.From] = 0;
  if (m.Flags & mfEnPassant) {
    int victim = Square(FileOf(m.To), RankOf(m.From));
    undo.Captured = board_[victim];
    board_[victim] = 0;
  } else if (m.Flags & mfCastling) {
    CastlingRook rook(m);
    board_[rook.To] = board_[rook.From];
    board_[rook.From] = 0;
  }
  if (TypeOf(piece) == ptKing) king_[side_] = m.To;
  castling_ &= Castle.Keep[m.From] & Castle.Keep[m.To];
  ep_ = (m.Flags & mfDoublePush) ? uint8_t((m.From + m.To) / 2) : NoSquare;
  halfmoves_ = (TypeOf(piece) == ptPawn || undo.Captured) ? 0 : uint16_t(halfmoves_ + 1);
  if (side_ == cBlack) ++fullmove_;
  side_ = Opponent(side_);
}

void Position::Unmake(const Move& m, const Undo& undo) {
  side_ = Opponent(side_);
  if (side_ == cBlack) --fullmove_;
  uint8_t piece = m.Promotion ? MakePiece(side_, ptPawn) : board_[m.To];
  board_[m.From] = piece;
  if (m.Flags & mfEnPassant) {
    board_[m.To] = 0;
    board_[Square(FileOf(m.To), RankOf(m.From))] = undo.Captured;
  } else {
    board_[m.To] = undo.Captured;
  }
  if (m.Flags & mfCastling) {
    CastlingRook rook(m);
    board_[rook.From] = board_[rook.To];
    board_[rook.To] = 0;
  }
  if (TypeOf(piece) == ptKing) king_[side_] = m.From;
  castling_ = undo.Castling;
  ep_ = undo.EpSquare;
  halfmoves_ = undo.Halfmoves;
}

bool Position::IsAttacked(int square, Colour by) const {
  if (!OnBoard(square)) return false;
  // Pawns attack forward diagonally: look one rank behind the square, seen from the attacker.
  int back = by == cWhite ? -16 : 16;
  uint8_t pawn = MakePiece(by, ptPawn);
  for (int side : {-1, 1}) {
    int s = square + back + side;
    if (OnBoard(s) && board_[s] == pawn) return true;
  }
  uint8_t knight = MakePiece(by, ptKnight);
  for (int step : KnightSteps) {
    int s = square + step;
    if (OnBoard(s) && board_[s] == knight) return true;
  }
  uint8_t king = MakePiece(by, ptKing);
  for (int step : KingSteps) {
    int s = square + step;
    if (OnBoard(s) && board_[s] == king) return true;
  }
  uint8_t queen = MakePiece(by, ptQueen);
  return SlidesTo(board_, square, DiagonalSteps, MakePiece(by, ptBishop), queen) ||
         SlidesTo(board_, square, StraightSteps, MakePiece(by, ptRook), queen);
}

}  // namespace hostsim
