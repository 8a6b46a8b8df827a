#include "hostsim/core/fen.h"

#include <cstring>
#include <sstream>

namespace hostsim {
namespace {

constexpr char PieceLetters[] = " PNBRQKpnbrqk";

uint8_t PieceFromLetter(char c) {
  const char* at = c ? std::strchr(PieceLetters + 1, c) : nullptr;
  return at ? uint8_t(at - PieceLetters) : 0;
}

bool ParsePlacement(const std::string& field, Position& p) {
  int rank = 7, file = 0;
  for (char c : field) {
    if (c == '/') {
      if (file != 8 || rank == 0) return false;
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else {
      uint8_t piece = PieceFromLetter(c);
      if (!piece || file > 7) return false;
      if (TypeOf(piece) == ptKing && p.KingSquare(ColourOf(piece)) != NoSquare) return false;
      p.Put(Square(file++, rank), piece);
    }
  }
  return rank == 0 && file == 8;
}

bool ParseCastling(const std::string& field, uint8_t& rights) {
  rights = 0;
  if (field == "-") return true;
  for (char c : field) {
    const char* at = std::strchr("KQkq", c);
    if (!c || !at) return false;
    rights |= uint8_t(1 << (at - "KQkq"));
  }
  return !field.empty();
}

uint8_t SoundCastling(const Position& p, uint8_t rights) {
  struct Need {
    uint8_t Right;
    int King;
    int Rook;
    Colour Side;
  };
  const Need needs[] = {{crWhiteKing, Square(4, 0), Square(7, 0), cWhite},
                        {crWhiteQueen, Square(4, 0), Square(0, 0), cWhite},
                        {crBlackKing, Square(4, 7), Square(7, 7), cBlack},
                        {crBlackQueen, Square(4, 7), Square(0, 7), cBlack}};
  for (const Need& n : needs)
    if (p.At(n.King) != MakePiece(n.Side, ptKing) || p.At(n.Rook) != MakePiece(n.Side, ptRook))
      rights &= uint8_t(~n.Right);
  return rights;
}

bool ParseSquareName(const std::string& s, int& square) {
  if (s.size() != 2 || s[0] < 'a' || s[0] > 'h' || s[1] < '1' || s[1] > '8') return false;
  square = Square(s[0] - 'a', s[1] - '1');
  return true;
}

// Only a square a pawn of the side that just moved skipped over, with that
// pawn in front of it.
uint8_t SoundEpSquare(const Position& p, int square) {
  Colour mover = Opponent(p.SideToMove());
  int expectedRank = mover == cWhite ? 2 : 5;
  int forward = mover == cWhite ? 16 : -16;
  if (RankOf(square) != expectedRank || p.At(square) || p.At(square - forward) ||
      p.At(square + forward) != MakePiece(mover, ptPawn))
    return NoSquare;
  return uint8_t(square);
}

bool ParseCounter(const std::string& s, long max, long& value) {
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stol(s);
  return value <= max;
}

bool PawnsOffEdgeRanks(const Position& p) {
  for (int file = 0; file < 8; ++file)
    for (int rank : {0, 7})
      if (TypeOf(p.At(Square(file, rank))) == ptPawn) return false;
  return true;
}

// Every piece beyond a side's first army stands for one of its pawns that
// promoted, so no side has more than 16 pieces or 8 pawns.
bool MaterialCouldBe(const Position& p, Colour side) {
  int count[7] = {};
  for (int rank = 0; rank < 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      uint8_t piece = p.At(Square(file, rank));
      if (piece && ColourOf(piece) == side) ++count[TypeOf(piece)];
    }
  auto beyond = [&count](PieceType t, int first) { return count[t] > first ? count[t] - first : 0; };
  int promoted = beyond(ptQueen, 1) + beyond(ptRook, 2) + beyond(ptBishop, 2) + beyond(ptKnight, 2);
  return count[ptPawn] + promoted <= 8;
}

}  // namespace

bool ParseFen(const std::string& fen, Position& out) {
  std::istringstream in(fen);
  std::string placement, side, castling, ep, halfmoves = "0", fullmove = "1";
  if (!(in >> placement >> side >> castling >> ep)) return false;
  in >> halfmoves >> fullmove;
  std::string rest;
  if (in >> rest) return false;

  Position p = Position::Empty();
  uint8_t rights = 0;
  long half = 0, full = 0;
  if (!ParsePlacement(placement, p) || (side != "w" && side != "b") || !ParseCastling(castling, rights) ||
      !ParseCounter(halfmoves, 0xFFFF, half) || !ParseCounter(fullmove, 1000000, full) || full < 1)
    return false;
  p.SetSideToMove(side == "w" ? cWhite : cBlack);
  if (p.KingSquare(cWhite) == NoSquare || p.KingSquare(cBlack) == NoSquare || !PawnsOffEdgeRanks(p) ||
      !MaterialCouldBe(p, cWhite) || !MaterialCouldBe(p, cBlack) ||
      p.IsAttacked(p.KingSquare(Opponent(p.SideToMove())), p.SideToMove()))
    return false;
  p.SetCastling(SoundCastling(p, rights));
  int epSquare = 0;
  if (ep != "-") {
    if (!ParseSquareName(ep, epSquare)) return false;
    p.SetEpSquare(SoundEpSquare(p, epSquare));
  }
  p.SetCounters(uint16_t(half), int32_t(full));
  out = p;
  return true;
}

std::string ToFen(const Position& p) {
  std::string fen;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      uint8_t piece = p.At(Square(file, rank));
      if (!piece) {
        ++empty;
        continue;
      }
      if (empty) fen += char('0' + empty);
      empty = 0;
      fen += PieceLetters[piece];
    }
    if (empty) fen += char('0' + empty);
    if (rank) fen += '/';
  }
  fen += p.SideToMove() == cWhite ? " w " : " b ";
  std::string rights;
  for (int i = 0; i < 4; ++i)
    if (p.Castling() & (1 << i)) rights += "KQkq"[i];
  fen += rights.empty() ? "-" : rights;
  fen += ' ';
  if (p.EpSquare() == NoSquare) {
    fen += '-';
  } else {
    fen += char('a' + FileOf(p.EpSquare()));
    fen += char('1' + RankOf(p.EpSquare()));
  }
  fen += ' ' + std::to_string(p.Halfmoves()) + ' ' + std::to_string(p.Fullmove());
  return fen;
}

}  // namespace hostsim
