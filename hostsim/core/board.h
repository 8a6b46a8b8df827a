#pragma once
// A chess position on a 0x88 board: square = rank * 16 + file (both 0..7),
// so a single mask test tells whether a step left the board.

#include <cstdint>

#include "host/chess_codes.h"

namespace hostsim {

// Squares hold the piece codes the host shares with its plug-ins; a piece's
// type is its White code.
enum PieceType : uint8_t {
  ptNone = pcNone,
  ptPawn = pcWhitePawn,
  ptKnight = pcWhiteKnight,
  ptBishop = pcWhiteBishop,
  ptRook = pcWhiteRook,
  ptQueen = pcWhiteQueen,
  ptKing = pcWhiteKing,
};
enum Colour : uint8_t { cWhite = 0, cBlack = 1 };

constexpr bool IsPiece(uint8_t piece) { return IsWhitePiece(piece) || IsBlackPiece(piece); }
constexpr uint8_t MakePiece(Colour c, PieceType t) {
  return t == ptNone ? uint8_t(pcNone) : uint8_t(t + BlackCodeOffset * c);
}
constexpr PieceType TypeOf(uint8_t piece) {
  return IsPiece(piece) ? PieceType((piece - pcWhitePawn) % BlackCodeOffset + pcWhitePawn) : ptNone;
}
constexpr Colour ColourOf(uint8_t piece) { return IsBlackPiece(piece) ? cBlack : cWhite; }
constexpr Colour Opponent(Colour c) { return Colour(c ^ 1); }

constexpr int Square(int file, int rank) { return rank * 16 + file; }
constexpr bool OnBoard(int square) { return (square & ~0x77) == 0; }
constexpr int FileOf(int square) { return square & 7; }
constexpr int RankOf(int square) { return square >> 4; }
constexpr uint8_t NoSquare = 0x88;

inline constexpr int KnightSteps[8] = {33, 31, 18, 14, -14, -18, -31, -33};
inline constexpr int KingSteps[8] = {1, 15, 16, 17, -1, -15, -16, -17};
inline constexpr int DiagonalSteps[4] = {15, 17, -15, -17};
inline constexpr int StraightSteps[4] = {1, 16, -1, -16};

enum MoveFlag : uint8_t { mfCapture = 1, mfEnPassant = 2, mfCastling = 4, mfDoublePush = 8, mfPromotion = 16 };

struct Move {
  uint8_t From = 0;
  uint8_t To = 0;
  uint8_t Promotion = 0;  // piece code of the mover's colour, 0 unless a promotion
  uint8_t Flags = 0;
  bool operator==(const Move& o) const { return From == o.From && To == o.To && Promotion == o.Promotion; }
  bool operator!=(const Move& o) const { return !(*this == o); }
};

enum CastlingRight : uint8_t { crWhiteKing = 1, crWhiteQueen = 2, crBlackKing = 4, crBlackQueen = 8 };

// What Make overwrites and Unmake needs back.
struct Undo {
  uint8_t Captured;
  uint8_t Castling;
  uint8_t EpSquare;
  uint16_t Halfmoves;
};

class Position {
 public:
  static Position Initial();
  static Position Empty();

  uint8_t At(int square) const { return board_[square]; }
  Colour SideToMove() const { return side_; }
  uint8_t Castling() const { return castling_; }
  uint8_t EpSquare() const { return ep_; }  // NoSquare when none
  uint16_t Halfmoves() const { return halfmoves_; }
  int32_t Fullmove() const { return fullmove_; }
  int KingSquare(Colour c) const { return king_[c]; }

  // Setup; the FEN reader checks the result is a sound position.
  void Put(int square, uint8_t piece);
  void SetSideToMove(Colour c) { side_ = c; }
  void SetCastling(uint8_t rights) { castling_ = rights; }
  void SetEpSquare(uint8_t square) { ep_ = square; }
  void SetCounters(uint16_t halfmoves, int32_t fullmove) {
    halfmoves_ = halfmoves;
    fullmove_ = fullmove;
  }

  // The move must come from this position's move generator.
  void Make(const Move& m, Undo& undo);
  void Unmake(const Move& m, const Undo& undo);

  bool IsAttacked(int square, Colour by) const;
  bool InCheck() const { return IsAttacked(king_[side_], Opponent(side_)); }

 private:
  uint8_t board_[128] = {};
  Colour side_ = cWhite;
  uint8_t castling_ = 0;
  uint8_t ep_ = NoSquare;
  uint16_t halfmoves_ = 0;
  int32_t fullmove_ = 1;
  uint8_t king_[2] = {NoSquare, NoSquare};
};

}  // namespace hostsim
