#include "reader_invariants.h"

#include <cstdlib>
#include <sstream>

#include "reader/read_game_text.h"

namespace {

bool IsBlank(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '\xA0'; }

// A result's text with its dash, any of hyphen, en dash and em dash, made a hyphen.
std::string WithHyphen(std::string text) {
  for (char& c : text) {
    if (c == '\x96' || c == '\x97') c = '-';
  }
  return text;
}

bool IsPromotionPiece(uint8_t code) { return (code >= 2 && code <= 5) || (code >= 8 && code <= 11); }

bool InColourOfSide(uint8_t code, uint8_t side) { return (code >= 7) == (side == sdBlack); }

// The bishop reading an entry carries is what the same text reads as with a Latin "B" in place
// of its lowercase Cyrillic "с" (the first "с" or "С" of the text: a move number holds none).
std::string CheckAltBishopReading(const std::string& GameText, const thod& m) {
  std::string latin = EntryText(GameText, m);
  const size_t letter = latin.find_first_of("\xD1\xF1");
  if (letter == std::string::npos || latin[letter] != '\xF1') return "bishop alternative without a lowercase Cyrillic c";
  latin[letter] = 'B';
  const thody reread = ReadGameText(latin + '\0');
  if (reread.size() != 1 || reread[0].Kind != rkMove) return "bishop alternative does not read as a move";
  thod expected = m;
  expected.Piece = m.AltPiece;
  expected.FromFile = 0;
  const thod& bishop = reread[0];
  const bool same = bishop.Piece == expected.Piece && bishop.FromFile == expected.FromFile &&
                    bishop.FromRank == expected.FromRank && bishop.ToFile == expected.ToFile &&
                    bishop.ToRank == expected.ToRank && bishop.Capture == expected.Capture &&
                    bishop.Check == expected.Check && bishop.Mate == expected.Mate &&
                    bishop.Promotion == expected.Promotion && bishop.Nag == expected.Nag &&
                    bishop.Side == expected.Side && bishop.MoveNo == expected.MoveNo;
  return same ? "" : "bishop alternative differs from the bishop reading";
}

std::string CheckMoveFields(const std::string& GameText, const thod& m) {
  const bool shortPawnCapture = m.ToRank == 0 && IsPawn(m.Piece) && m.FromFile && !m.FromRank &&
                                std::abs(m.FromFile - m.ToFile) == 1 && !m.Promotion;
  if (m.ToFile < 1 || m.ToFile > 8 || (!shortPawnCapture && (m.ToRank < 1 || m.ToRank > 8))) {
    return "destination out of range";
  }
  if (m.FromFile > 8 || m.FromRank > 8) return "from-square out of range";
  if (m.Piece < 1 || m.Piece > 12) return "piece out of range";
  if (m.Side > sdBlack) return "side out of range";
  if (!InColourOfSide(m.Piece, m.Side)) return "piece colour differs from side";
  if (m.MoveNo < 0) return "negative move number";
  if (m.Promotion != 0) {
    if (!IsPromotionPiece(m.Promotion)) return "promotion is no knight, bishop, rook or queen";
    if (!IsPawn(m.Piece) || (m.ToRank != 1 && m.ToRank != 8)) return "promotion without pawn to last rank";
    if (!InColourOfSide(m.Promotion, m.Side)) return "promotion colour differs from side";
  }
  if (m.Nag > 6) return "nag out of range";
  if (m.Check && m.Mate) return "check and mate together";
  if (m.EqualMark && (m.Check || m.Mate)) return "equal mark with check or mate";
  if (m.Capture > 1 || m.Check > 1 || m.Mate > 1 || m.EqualMark > 1) return "flag beyond 1";
  if (m.AltPiece != 0) {
    if (m.AltPiece != PieceOfSide(pcWhiteBishop, m.Side)) return "alternative is no bishop of the side";
    if (!IsPawn(m.Piece) || m.FromFile != 3 || std::abs(m.ToFile - 3) > 1) return "bishop alternative to no c-pawn move";
    return CheckAltBishopReading(GameText, m);
  }
  return "";
}

std::string CheckText(const std::string& GameText, const thod& m) {
  if (m.Kind == rkComment) return "";
  const std::string text = EntryText(GameText, m);
  if (text.empty()) return "move or result with no text";
  if (size_t(m.EndPos) <= GameText.size() && IsBlank(GameText[size_t(m.EndPos) - 1])) {
    return "blanks left after the range";
  }
  const std::string result = WithHyphen(text);
  if (m.Kind == rkResult && result != "1-0" && result != "0-1" && result != "1/2-1/2") {
    return "result text is no result";
  }
  return "";
}

std::string CheckEntry(const std::string& GameText, const thody& Moves, size_t i) {
  const thod& m = Moves[i];
  const int32_t expectedStart = i == 0 ? 1 : Moves[i - 1].EndPos;
  if (m.StartPos != expectedStart) return "ranges do not tile the text";
  if (m.EndPos <= m.StartPos) return "empty range";
  if (size_t(m.EndPos) > GameText.size() + 1) return "range past the end of the text";
  if (m.Kind > rkResult) return "kind out of range";
  if (m.Kind == rkComment && i > 0 && Moves[i - 1].Kind == rkComment) return "adjacent comments";
  const std::string text = CheckText(GameText, m);
  if (!text.empty() || m.Kind != rkMove) return text;
  return CheckMoveFields(GameText, m);
}

}  // namespace

std::string CheckReaderInvariants(const std::string& GameText, const thody& Moves,
                                  int32_t CurMove, int32_t pos) {
  const int32_t end = int32_t(GameText.size()) + 1;
  if (GameText.empty()) return Moves.empty() ? "" : "entries from an empty text";
  if (Moves.empty()) return "no entries";
  if (CurMove != int32_t(Moves.size())) return "CurMove differs from the number of entries";
  if (pos != end) return "pos not left after the text";
  for (size_t i = 0; i < Moves.size(); ++i) {
    const std::string problem = CheckEntry(GameText, Moves, i);
    if (!problem.empty()) {
      std::ostringstream out;
      out << "entry " << i << " (" << Moves[i].StartPos << "-" << Moves[i].EndPos << "): " << problem;
      return out.str();
    }
  }
  if (Moves.back().EndPos != end) return "last entry does not end the text";
  return "";
}
