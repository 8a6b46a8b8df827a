#include "reader/move_reader.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "reader/char_classes.h"
#include "reader/game_text.h"
#include "reader/scanner.h"

using namespace reader_chars;

namespace {

// Looks at the character at pos without reading past the end of the text; it keeps the
// text's bytes at hand, as the reader's hot path looks at them through it.
struct Cursor {
  const unsigned char* bytes;  // bytes[0] is the character at position 1
  int32_t& pos;
  int32_t len;

  Cursor(const std::string& GameText, int32_t& p)
      : bytes(reinterpret_cast<const unsigned char*>(GameText.data())), pos(p), len(TextLength(GameText)) {}
  // The character at position p, which is within the text.
  unsigned char CharAt(int32_t p) const {
    assert(p >= 1 && p <= len);
    return bytes[p - 1];
  }
  bool Ended() const { return pos > len; }
  unsigned char Peek() const { return Ended() ? 0 : CharAt(pos); }
  // The character after the one at pos; 0 past the end.
  unsigned char PeekNext() const { return pos + 1 > len ? 0 : CharAt(pos + 1); }
  bool At(unsigned char c) const { return !Ended() && CharAt(pos) == c; }
  // The class value of the character at pos (file, rank), stepping over it when non-zero.
  uint8_t Take(uint8_t (*valueOf)(unsigned char)) {
    const uint8_t value = valueOf(Peek());
    if (value) ++pos;
    return value;
  }
};

// The reading position in a local of its own, written back when the reading is done: a
// caller's variable could be an alias of the entry's byte fields, and every write to them
// would make the position be read from memory again.
struct TLocalPos {
  int32_t& where;
  int32_t pos;
  explicit TLocalPos(int32_t& p) : where(p), pos(p) {}
  ~TLocalPos() { where = pos; }
  TLocalPos(const TLocalPos&) = delete;
  TLocalPos& operator=(const TLocalPos&) = delete;
};

void ClearMoveFields(thod& m) {
  m.FromFile = m.FromRank = m.ToFile = m.ToRank = 0;
  m.Capture = m.Promotion = m.Check = m.Mate = m.EqualMark = m.Nag = 0;
}

bool IsPawnToLastRank(const thod& m) { return IsPawn(m.Piece) && (m.ToRank == 1 || m.ToRank == 8); }

// A promotion tells the side when no move number did.
void SettleSide(thod& m) {
  if (m.Side != sdNone) return;
  if (m.ToRank == 8) {
    m.Side = sdWhite;
  } else {
    m.Side = sdBlack;
    m.Piece = pcBlackPawn;
  }
}

bool TakePromotion(Cursor& c, thod& m) {
  if (c.Ended() || !IsPawnToLastRank(m)) return false;
  SettleSide(m);
  return true;
}

inline bool ReadPromotion(Cursor& c, thod& m) {
  if (c.Ended()) return true;
  const unsigned char ch = c.Peek();
  if (PromotionOf(ch) != 0) {
    if (!TakePromotion(c, m)) return false;
    m.Promotion = PieceOfSide(PromotionOf(ch), m.Side);
    ++c.pos;
  } else if (ch == '(' && IsPawnToLastRank(m) && PromotionOf(c.PeekNext()) != 0) {
    // Any other "(" opens a side line and ends the move.
    SettleSide(m);
    m.Promotion = PieceOfSide(PromotionOf(c.PeekNext()), m.Side);
    c.pos += 2;
    if (!c.At(')')) return false;
    ++c.pos;
  } else if (ch == '=') {
    ++c.pos;
    if (!TakePromotion(c, m)) return false;
    // Only a promotion letter belongs to the "="; anything else is left to the marks and the
    // end check, so "e8= Nf6" and "e8=+" are judged by what really follows.
    if (PromotionOf(c.Peek()) != 0) {
      m.Promotion = PieceOfSide(PromotionOf(c.Peek()), m.Side);
      ++c.pos;
    } else {
      m.EqualMark = 1;
    }
  }
  return true;
}

inline bool ReadCheckMateEqual(Cursor& c, thod& m) {
  if (c.At('+')) {
    m.Check = 1;
    if (m.EqualMark) return false;
    ++c.pos;
    if (c.At('+')) ++c.pos;
  }
  if (c.At('#')) {
    m.Mate = 1;
    if (m.Check || m.EqualMark) return false;
    ++c.pos;
  }
  if (c.At('=')) {
    m.EqualMark = 1;
    if (m.Check || m.Mate) return false;
    ++c.pos;
  }
  return true;
}

// «Qf6mate»: the word glued to the move is its mate sign.
void ReadMateWord(Cursor& c, thod& m) {
  static const char word[] = "mate";
  const int32_t length = int32_t(sizeof word - 1);
  if (m.Check || m.Mate || m.EqualMark || c.pos + length - 1 > c.len) return;
  for (int32_t i = 0; i < length; ++i)
    if (c.CharAt(c.pos + i) != uint8_t(word[i])) return;
  const unsigned char after = c.pos + length <= c.len ? c.CharAt(c.pos + length) : 0;
  if (after != 0 && !IsMoveEnd(after) && after != '!' && after != '?') return;
  m.Mate = 1;
  c.pos += length;
}

// "!" and "?" in pairs or alone; the "!" step comes last and overrides ("e4?!!" is "!").
[[gnu::always_inline]] inline void ReadNag(Cursor& c, thod& m) {
  m.Nag = 0;
  if (c.At('?')) {
    ++c.pos;
    m.Nag = c.At('!') ? 6 : c.At('?') ? 4 : 2;
    if (m.Nag != 2) ++c.pos;
  }
  if (c.At('!')) {
    ++c.pos;
    m.Nag = c.At('!') ? 3 : c.At('?') ? 5 : 1;
    if (m.Nag != 1) ++c.pos;
  }
}

// Spaces, not a line's end.
void SkipSpaces(Cursor& c) {
  while (c.At(' ') || c.At(NoBreakSpace)) ++c.pos;
}

bool IsMoveComplete(const Cursor& c) { return c.Ended() || IsMoveEnd(c.Peek()); }

// The length of an evaluation sign at pos: "+/-", "-/+", "+/=", "=/+", "+-", "-+", "+=", "=+"
// (any dash for "-"), "±" or "~"; 0 for none.
int32_t EvaluationLength(const Cursor& c) {
  const unsigned char first = c.Peek();
  if (first == 0xB1 || first == '~') return 1;
  // What may follow the first character: after "+" a dash or "=", after a dash or "=" a "+".
  const auto closes = [first](unsigned char next) {
    return first == '+' ? IsCastlingHyphen(next) || next == '=' : next == '+';
  };
  const unsigned char second = c.PeekNext();
  if (second == '/') return c.pos + 2 <= c.len && closes(c.CharAt(c.pos + 2)) ? 3 : 0;
  return closes(second) ? 2 : 0;
}

// Whether an evaluation sign may begin at pos: a check's "+" before a blank begins none.
bool AtEvaluation(const Cursor& c) {
  const unsigned char first = c.Peek();
  return IsEvaluationStart(first) && (first == 0xB1 || first == '~' || IsEvaluationSecond(c.PeekNext()));
}

// Books and databases set an evaluation right after a move ("e3+/-", "Bh8+-"): it tells the
// host nothing, and its "+" is no check. Steps over one that the move's end follows.
inline bool SkipEvaluation(Cursor& c) {
  if (!AtEvaluation(c)) return false;
  const int32_t length = EvaluationLength(c);
  if (length == 0) return false;
  const int32_t after = c.pos + length;
  if (after <= c.len && !IsMoveEnd(c.CharAt(after))) return false;
  c.pos = after;
  return true;
}

// Promotion, marks and end check: the tail shared by both move forms, read after nearly
// every move, so kept inline with the marks.
[[gnu::always_inline]] inline bool ReadMoveTail(Cursor& c, thod& m) {
  if (c.Ended() || IsBlank(c.Peek())) return true;  // most moves have no marks
  // A pawn's "=" on the last rank is its promotion's; anywhere else it may open a sign. The
  // rare sign is looked at before the piece, which no branch predictor guesses.
  if (AtEvaluation(c) && !IsPawnToLastRank(m) && SkipEvaluation(c)) return true;
  if (!ReadPromotion(c, m) || !ReadCheckMateEqual(c, m)) return false;
  ReadMateWord(c, m);
  ReadNag(c, m);
  return IsMoveComplete(c) || SkipEvaluation(c);
}

// Piece letter at pos (two letters for the Russian king "Кр"); 0 and nothing consumed for
// a pawn move. Returns the White code.
uint8_t ReadPieceLetter(Cursor& c) {
  const unsigned char ch = c.Peek();
  switch (ch) {
    case 'P':
    case 'p': ++c.pos; return pcWhitePawn;
    case 'N':
    case 'n':
    case 0xA4: ++c.pos; return pcWhiteKnight;
    case 'B':
    case 0xA5:
    case CyrS:
    case Lower(CyrS): ++c.pos; return pcWhiteBishop;
    case 'R':
    case 'r':
    case 0xA6:
    case CyrL:
    case Lower(CyrL): ++c.pos; return pcWhiteRook;
    case 'Q':
    case 'q':
    case 0xA3:
    case CyrF:
    case Lower(CyrF): ++c.pos; return pcWhiteQueen;
    case 'K':
    case 'k':
    case 0xA2: ++c.pos; return pcWhiteKing;
    case CyrK:
    case Lower(CyrK): {
      ++c.pos;
      if (IsKingSecondLetter(c.Peek())) {
        ++c.pos;
        return pcWhiteKing;
      }
      return pcWhiteKnight;
    }
    default: return pcNone;
  }
}

// Spaces, a separator and a space again at pos: "e2 - e4" as Russian texts set it.
bool IsSpacedSeparatorAt(const std::string& GameText, int32_t pos) {
  const int32_t len = TextLength(GameText);
  const auto isSpace = [&](int32_t p) {
    return p <= len && (CharAt(GameText, p) == ' ' || CharAt(GameText, p) == NoBreakSpace);
  };
  if (!isSpace(pos)) return false;
  while (isSpace(pos + 1)) ++pos;
  return pos + 2 <= len && IsSeparator(CharAt(GameText, pos + 1)) && isSpace(pos + 2);
}

// A quick look for IsSpacedSeparatorAt: what follows the blank after a move is seldom a
// separator or another space.
bool MayBeSpacedSeparatorAt(const std::string& GameText, int32_t pos) {
  if (pos + 1 > TextLength(GameText)) return false;
  const unsigned char next = CharAt(GameText, pos + 1);
  return IsSeparator(next) || next == ' ' || next == NoBreakSpace;
}

// The long form over a spaced separator, or the square the short form read (shortMove up to
// shortEnd) when none follows after all: "e4 - the best move".
bool ReadSpacedLongMove(const std::string& GameText, thod& m, int32_t& pos, int32_t shortEnd) {
  const thod shortMove = m;
  int32_t p = pos;
  if (ReadLongMove(GameText, m, p)) {
    pos = p;
    return true;
  }
  m = shortMove;
  pos = shortEnd;
  return true;
}

// Tries the short form, then the long form, for the piece given as a White code (0: pawn);
// inline, as this and the marks below are the reader's hot path.
// A square followed by a spaced separator is the long form's from-square.
inline bool ReadMoveForms(const std::string& GameText, thod& m, int32_t& pos, uint8_t piece) {
  const auto pieceInColour = [&] { return PieceOfSide(piece ? piece : uint8_t(pcWhitePawn), m.Side); };
  m.Piece = pieceInColour();
  int32_t p = pos;
  if (ReadShortMove(GameText, m, p)) {
    if (!m.FromFile && MayBeSpacedSeparatorAt(GameText, p) && IsSpacedSeparatorAt(GameText, p)) {
      return ReadSpacedLongMove(GameText, m, pos, p);
    }
    pos = p;
    return true;
  }
  // The long form opens with a whole square; most words that fail the short form do not.
  if (pos + 1 > TextLength(GameText) || !LongFileOf(CharAt(GameText, pos)) || !RankOf(CharAt(GameText, pos + 1))) {
    return false;
  }
  m.Piece = pieceInColour();  // a failed promotion may have settled the side
  p = pos;
  if (ReadLongMove(GameText, m, p)) {
    pos = p;
    return true;
  }
  return false;
}

// The c-pawn reading of a text that starts with the Cyrillic "с": a move on the c-file, or a
// capture to the b- or d-file. A pawn move that names its file twice ("сс4") is the bishop.
bool IsCPawnReading(const thod& pawn) {
  if (pawn.FromFile == 0) return true;
  const int step = std::abs(pawn.FromFile - pawn.ToFile);
  return pawn.FromRank ? step <= 1 : step == 1;
}

bool SameButPieceAndFromFile(const thod& a, const thod& b) {
  return a.FromRank == b.FromRank && a.ToFile == b.ToFile && a.ToRank == b.ToRank && a.Side == b.Side &&
         a.Capture == b.Capture && a.Check == b.Check && a.Mate == b.Mate && a.EqualMark == b.EqualMark &&
         a.Promotion == b.Promotion && a.Nag == b.Nag;
}

struct TReading {
  thod entry;
  int32_t end = 0;
  bool read = false;
};

TReading ReadAs(const std::string& GameText, const thod& before, int32_t pos, uint8_t piece) {
  TReading r{before, pos, false};
  r.read = ReadMoveForms(GameText, r.entry, r.end, piece);
  return r;
}

// Of two readings of a move's first letter the first that reads is taken. Where the other
// reads the same characters to the same square and the text may mean either, the entry
// carries it as the alternative for the host's position to decide.
bool ReadEither(thod& m, int32_t& pos, const TReading& first, const TReading& second, bool keepAlternative) {
  const TReading& chosen = first.read ? first : second;
  if (!chosen.read) return false;
  m = chosen.entry;
  pos = chosen.end;
  if (&chosen == &first && keepAlternative && second.read && second.end == first.end &&
      SameButPieceAndFromFile(first.entry, second.entry)) {
    m.AltPiece = second.entry.Piece;
    m.AltFromFile = second.entry.FromFile;
  }
  return true;
}

// Cyrillic "С" is the bishop. Lowercase "с", typed in the Russian layout, is as often the
// c-file: its pawn reading comes first, with the bishop as its alternative. Either letter
// falls back to the other reading when its own cannot be read at all.
bool ReadBishopOrCPawn(const std::string& GameText, thod& m, int32_t& pos, int32_t afterLetter) {
  const bool upper = CharAt(GameText, pos) == CyrS;
  TReading pawn = ReadAs(GameText, m, pos, pcNone);
  pawn.read = pawn.read && IsCPawnReading(pawn.entry);
  const TReading bishop = ReadAs(GameText, m, afterLetter, pcWhiteBishop);
  return upper ? ReadEither(m, pos, bishop, pawn, false) : ReadEither(m, pos, pawn, bishop, true);
}

// Latin letters typed for the Russian ones in a text of Russian notation: "C" the bishop,
// with the c-file as its alternative; "K" the knight, with the king; "Kp" the king alone.
bool ReadRussianLookAlike(const std::string& GameText, thod& m, int32_t& pos) {
  const int32_t afterLetter = pos + 1;
  if (CharAt(GameText, pos) == 'C') {
    return ReadEither(m, pos, ReadAs(GameText, m, afterLetter, pcWhiteBishop), ReadAs(GameText, m, pos, pcNone), true);
  }
  const bool king = afterLetter <= TextLength(GameText) && IsKingSecondLetter(CharAt(GameText, afterLetter));
  int32_t p = king ? afterLetter + 1 : afterLetter;
  if (!ReadMoveForms(GameText, m, p, king ? pcWhiteKing : pcWhiteKnight)) return false;
  pos = p;
  if (!king) {
    // The king reads the knight's characters alike: only the piece differs.
    m.AltPiece = PieceOfSide(pcWhiteKing, m.Side);
    m.AltFromFile = m.FromFile;
  }
  return true;
}

// After a whole square a Cyrillic "С" with no rank behind it is the bishop of a promotion
// ("e8С"), not the file of a destination.
bool IsCyrillicSPromotion(const Cursor& c, const thod& m) {
  return m.FromFile && m.FromRank && IsCyrillicS(c.Peek()) && RankOf(c.PeekNext()) == 0;
}

}  // namespace

bool ReadMove(const std::string& GameText, thod& entry, int32_t& pos, bool russianLetters) {
  Cursor c(GameText, pos);
  if (c.Ended()) return false;
  const unsigned char first = c.Peek();
  if (IsCastlingZero(first)) return ReadCastling(GameText, entry, pos);
  if (russianLetters && IsRussianLookAlike(first)) return ReadRussianLookAlike(GameText, entry, pos);
  int32_t p = pos;
  Cursor letter(GameText, p);
  const uint8_t piece = ReadPieceLetter(letter);
  if (letter.Ended()) return false;
  if (IsCyrillicS(first)) return ReadBishopOrCPawn(GameText, entry, pos, p);
  if (!ReadMoveForms(GameText, entry, p, piece)) return false;
  pos = p;
  return true;
}

namespace {

// "ed", "exd", "e:d": a pawn capture to the neighbouring file with no rank, the host to find
// it. Only in lowercase, as Russian books write it; "AB" or "De" is prose.
bool IsShortPawnCapture(const std::string& GameText, const thod& m, int32_t fromAt, int32_t toAt) {
  return IsPawn(m.Piece) && m.FromFile && !m.FromRank && m.ToFile && std::abs(m.FromFile - m.ToFile) == 1 &&
         !IsUpperLatin(CharAt(GameText, fromAt)) && !IsUpperLatin(CharAt(GameText, toAt));
}

}  // namespace

bool ReadShortMove(const std::string& GameText, thod& m, int32_t& where) {
  TLocalPos local(where);
  int32_t& pos = local.pos;
  Cursor c(GameText, pos);
  const int32_t fromAt = pos;
  int32_t toAt = pos;
  ClearMoveFields(m);
  m.FromFile = c.Take(ShortFileOf);
  m.FromRank = c.Take(RankOf);
  if (!IsContinuation(c.Peek()) || IsCyrillicSPromotion(c, m)) {
    // What was read is the destination; a square directly followed by a digit is no move.
    m.ToFile = m.FromFile;
    m.ToRank = m.FromRank;
    m.FromFile = m.FromRank = 0;
    if (RankOf(c.Peek())) return false;
  } else {
    if (IsCaptureMark(c.Peek())) {
      m.Capture = 1;
      const bool colon = c.Peek() == ':';
      ++pos;
      if (colon) SkipSpaces(c);  // Russian books may set a blank after it: "Кр: g8"
    }
    toAt = pos;
    m.ToFile = c.Take(ShortFileOf);
    m.ToRank = c.Take(RankOf);
  }
  if (m.ToFile == 0 || (m.ToRank == 0 && !IsShortPawnCapture(GameText, m, fromAt, toAt))) return false;
  return ReadMoveTail(c, m);
}

namespace {

bool TakeLongSquare(Cursor& c, uint8_t& file, uint8_t& rank) {
  file = c.Take(LongFileOf);
  rank = file ? c.Take(RankOf) : 0;
  return rank != 0;
}

}  // namespace

bool ReadLongMove(const std::string& GameText, thod& m, int32_t& where) {
  TLocalPos local(where);
  int32_t& pos = local.pos;
  Cursor c(GameText, pos);
  ClearMoveFields(m);
  if (!TakeLongSquare(c, m.FromFile, m.FromRank)) return false;
  SkipBlanks(GameText, pos);
  if (IsCaptureMark(c.Peek())) m.Capture = 1;
  if (IsSeparator(c.Peek())) {
    ++pos;
    SkipSpaces(c);
  }
  if (!TakeLongSquare(c, m.ToFile, m.ToRank)) return false;
  return ReadMoveTail(c, m);
}

namespace {

bool CastlingPairAt(const std::string& GameText, int32_t pos) {
  return IsCastlingHyphen(CharAt(GameText, pos)) && IsCastlingZero(CharAt(GameText, pos + 1));
}

}  // namespace

bool ReadCastling(const std::string& GameText, thod& m, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  if (pos <= len - 4 && CastlingPairAt(GameText, pos + 1) && CastlingPairAt(GameText, pos + 3)) {
    m.ToFile = 3;
    pos += 5;
  } else if (pos <= len - 2 && CastlingPairAt(GameText, pos + 1)) {
    m.ToFile = 7;
    pos += 3;
  } else {
    return false;
  }
  const bool black = m.Side == sdBlack;
  m.FromFile = 5;
  m.Piece = PieceOfSide(pcWhiteKing, m.Side);
  m.FromRank = m.ToRank = black ? 8 : 1;
  m.Capture = m.Promotion = m.Check = m.Mate = m.EqualMark = m.Nag = 0;
  Cursor c(GameText, pos);
  if (!ReadCheckMateEqual(c, m)) return false;
  ReadNag(c, m);
  return true;
}

namespace {

// A Cyrillic piece letter that starts a move ("Кf3", "1.Сc4"), or a Latin "Kp" before a
// square or a capture mark.
bool IsRussianMoveAt(const std::string& GameText, int32_t pos) {
  const int32_t len = TextLength(GameText);
  const unsigned char before = pos > 1 ? CharAt(GameText, pos - 1) : ' ';
  if (IsLetterOrDigit(before) && !IsDigit(before)) return false;
  if (CharAt(GameText, pos) == 'K') {
    return pos + 2 <= len && IsKingSecondLetter(CharAt(GameText, pos + 1)) &&
           (LongFileOf(CharAt(GameText, pos + 2)) || IsCaptureMark(CharAt(GameText, pos + 2)));
  }
  thod probe;
  return ReadMove(GameText, probe, pos);
}

}  // namespace

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the text's first byte is the word's lowest");

// Past plain ASCII without a "K", as most of an English text is, eight bytes at a time:
// none of it can be a sign of Russian notation. Stops at the first byte that may be one.
int32_t SkipPlainAscii(const std::string& GameText, int32_t pos, int32_t len) {
  constexpr uint64_t kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;
  for (; pos + 7 <= len; pos += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, GameText.data() + (pos - 1), sizeof bytes);
    const uint64_t zeroWhereK = bytes ^ (kOnes * 'K');
    // Only bytes above a true "K" may be marked falsely, so the lowest mark is a real one.
    const uint64_t whereK = (zeroWhereK - kOnes) & ~zeroWhereK & kHigh;
    const uint64_t found = (bytes & kHigh) | whereK;
    if (found != 0) return pos + int32_t(__builtin_ctzll(found) / 8);
  }
  return pos;
}

}  // namespace

bool WritesRussianNotation(const std::string& GameText) {
  const int32_t len = TextLength(GameText);
  for (int32_t pos = SkipPlainAscii(GameText, 1, len); pos <= len; pos = SkipPlainAscii(GameText, pos + 1, len)) {
    if (IsRussianSign(CharAt(GameText, pos)) && IsRussianMoveAt(GameText, pos)) return true;
  }
  return false;
}
