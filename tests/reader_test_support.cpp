#include "reader_test_support.h"

#include <gtest/gtest.h>

#include "reader/read_game_text.h"
#include "reader/text_decode.h"
#include "reader_invariants.h"

std::string Cp1251(const std::string& utf8) { return Utf8ToCp1251(utf8); }

thody ReadChecked(const std::string& cp1251Text) {
  const std::string GameText = cp1251Text + '\0';
  thody Moves{thod{}, thod{}};  // stale entries must not survive
  int32_t CurMove = -5;
  int32_t pos = 1;
  ReadGameText(GameText, Moves, CurMove, pos);
  EXPECT_EQ(CheckReaderInvariants(GameText, Moves, CurMove, pos), "") << "text: " << cp1251Text;
  return Moves;
}

namespace {

char PieceLetter(uint8_t piece) { return "-PNBRQKpnbrqk"[piece <= 12 ? piece : 0]; }

std::string Square(uint8_t file, uint8_t rank) {
  std::string s;
  if (file) s += char('a' + file - 1);
  if (rank) s += char('0' + rank);
  return s;
}

}  // namespace

std::string DescribeMove(const thod& m) {
  std::string s(1, PieceLetter(m.Piece));
  s += Square(m.FromFile, m.FromRank) + "-" + Square(m.ToFile, m.ToRank);
  if (m.Promotion) s += std::string("=") + PieceLetter(m.Promotion);
  if (m.Capture) s += " x";
  if (m.Check) s += " +";
  if (m.Mate) s += " #";
  if (m.EqualMark) s += " =";
  if (m.Nag) s += " nag=" + std::to_string(m.Nag);
  if (m.MoveNo) s += " no=" + std::to_string(m.MoveNo);
  if (m.Side == sdWhite) s += " white";
  if (m.Side == sdBlack) s += " black";
  if (m.AltPiece) s += std::string(" alt=") + PieceLetter(m.AltPiece) + Square(m.AltFromFile, 0);
  return s;
}

std::string DescribeEntry(const thod& m) {
  std::string s = std::to_string(m.StartPos) + "-" + std::to_string(m.EndPos);
  switch (m.Kind) {
    case rkMove: return s + " move " + DescribeMove(m);
    case rkComment: return s + " comment";
    default: return s + " result";
  }
}

std::vector<std::string> DescribeAll(const thody& Moves) {
  std::vector<std::string> out;
  for (const thod& m : Moves) out.push_back(DescribeEntry(m));
  return out;
}

std::vector<std::string> DescribeMoves(const thody& Moves) {
  std::vector<std::string> out;
  for (const thod& m : Moves) {
    if (m.Kind == rkMove) out.push_back(DescribeMove(m));
  }
  return out;
}
