#pragma once
// Byte classes of Windows-1251 game text. Cyrillic letters that look like Latin ones
// (а е с х о, upper and lower case) count as those letters because Russian texts are
// often typed without switching the keyboard layout for the squares.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace reader_chars {

enum : uint16_t {
  ccBlank = 1 << 0,  // NUL TAB LF CR space, no-break space
  ccStop = 1 << 1,   // ends a run of other text
  ccDigit = 1 << 2,
  ccMoveEnd = 1 << 3,        // may follow a complete move
  ccLetterOrDigit = 1 << 4,  // what makes a comment worth keeping
  ccMoveStart = 1 << 5,      // a token beginning with it is tried as a move
  ccCaptureMark = 1 << 6,    // short-form capture mark
  ccCastlingZero = 1 << 7,
  ccCastlingHyphen = 1 << 8,
  ccRussianSign = 1 << 9,
  ccEvaluationStart = 1 << 10,   // may begin an evaluation sign after a move
  ccEvaluationSecond = 1 << 11,  // may follow the first character of a two-character one
};

constexpr unsigned char Ellipsis = 0x85;
constexpr unsigned char EnDash = 0x96;
constexpr unsigned char EmDash = 0x97;        // old Russian books join squares with it
constexpr unsigned char NoBreakSpace = 0xA0;  // web pages put it after move numbers

// Cyrillic letters used by the reader (Windows-1251).
constexpr unsigned char CyrA = 0xC0, CyrE = 0xC5, CyrK = 0xCA, CyrL = 0xCB, CyrO = 0xCE, CyrR = 0xD0, CyrS = 0xD1,
                        CyrF = 0xD4, CyrKha = 0xD5;
constexpr unsigned char Lower(unsigned char upperCyr) { return uint8_t(upperCyr + 0x20); }

struct Tables {
  std::array<uint16_t, 256> flags{};
  std::array<uint8_t, 256> longFile{};   // 1..8 for a file letter of the long form
  std::array<uint8_t, 256> promotion{};  // White piece code of a promotion letter
};

constexpr void Mark(Tables& t, const char* chars, uint16_t flag) {
  for (; *chars; ++chars) t.flags[uint8_t(*chars)] |= flag;
}

constexpr void MarkBytes(Tables& t, std::initializer_list<unsigned char> bytes, uint16_t flag) {
  for (unsigned char b : bytes) t.flags[b] |= flag;
}

constexpr void SetPromotion(Tables& t, std::initializer_list<unsigned char> bytes, uint8_t piece) {
  for (unsigned char b : bytes) t.promotion[b] = piece;
}

constexpr Tables MakeTables() {
  Tables t{};
  t.flags[0] |= ccBlank | ccMoveEnd;
  Mark(t, "\t\n\r ", ccBlank | ccMoveEnd);
  MarkBytes(t, {NoBreakSpace}, ccBlank | ccMoveEnd | ccStop);
  Mark(t, "\t\n\r !\"'(,./:;<?[{", ccStop);
  // A bracket or ";" right after a move opens a side line or comment, as after a blank.
  Mark(t, "(),.;[]{}", ccMoveEnd);
  // So may a footnote's asterisks.
  Mark(t, "*", ccMoveEnd);
  Mark(t, "0123456789", ccDigit | ccLetterOrDigit);
  for (int c = 'A'; c <= 'Z'; ++c) t.flags[c] |= ccLetterOrDigit;
  for (int c = 'a'; c <= 'z'; ++c) t.flags[c] |= ccLetterOrDigit;
  MarkBytes(t, {0xA1, 0xA2, 0xA8, 0xB2, 0xB3, 0xB8}, ccLetterOrDigit);
  for (int c = 0xC0; c <= 0xFF; ++c) t.flags[c] |= ccLetterOrDigit;

  Mark(t, "ABCDEFGHabcdefgh", ccMoveStart);
  Mark(t, "KNPQRknpqr", ccMoveStart);
  Mark(t, "Oo", ccMoveStart);
  MarkBytes(t, {0xA2, 0xA3, 0xA4, 0xA5, 0xA6}, ccMoveStart);
  MarkBytes(t, {CyrK, CyrL, CyrS, CyrF, Lower(CyrK), Lower(CyrL), Lower(CyrS), Lower(CyrF)}, ccMoveStart);
  MarkBytes(t, {CyrA, CyrE, CyrO, Lower(CyrA), Lower(CyrE), Lower(CyrO)}, ccMoveStart);

  Mark(t, ":Xx", ccCaptureMark);
  MarkBytes(t, {CyrKha, Lower(CyrKha)}, ccCaptureMark);
  MarkBytes(t, {CyrK, CyrL, CyrS, CyrF, Lower(CyrK), Lower(CyrL), Lower(CyrF), 'K'}, ccRussianSign);
  Mark(t, "+-=~", ccEvaluationStart);
  MarkBytes(t, {EnDash, EmDash, 0xB1}, ccEvaluationStart);
  Mark(t, "/+=-", ccEvaluationSecond);
  MarkBytes(t, {EnDash, EmDash}, ccEvaluationSecond);
  Mark(t, "0Oo", ccCastlingZero);
  MarkBytes(t, {CyrO, Lower(CyrO)}, ccCastlingZero);
  Mark(t, "-", ccCastlingHyphen);
  MarkBytes(t, {EnDash, EmDash}, ccCastlingHyphen);

  for (int f = 0; f < 8; ++f) {
    t.longFile['A' + f] = uint8_t(f + 1);
    t.longFile['a' + f] = uint8_t(f + 1);
  }
  t.longFile[CyrA] = t.longFile[Lower(CyrA)] = 1;
  t.longFile[CyrS] = t.longFile[Lower(CyrS)] = 3;
  t.longFile[CyrE] = t.longFile[Lower(CyrE)] = 5;

  SetPromotion(t, {'Q', 'q', 0xA3, CyrF, Lower(CyrF)}, 5);
  SetPromotion(t, {'R', 'r', 0xA6, CyrL, Lower(CyrL)}, 4);
  SetPromotion(t, {'B', 'b', 0xA5, CyrS, Lower(CyrS)}, 3);
  SetPromotion(t, {'N', 'n', 0xA4, CyrK, Lower(CyrK)}, 2);
  return t;
}

inline constexpr Tables kTables = MakeTables();

constexpr bool Has(unsigned char c, uint16_t flag) { return (kTables.flags[c] & flag) != 0; }
constexpr bool IsBlank(unsigned char c) { return Has(c, ccBlank); }
constexpr bool IsStop(unsigned char c) { return Has(c, ccStop); }
constexpr bool IsDigit(unsigned char c) { return Has(c, ccDigit); }
constexpr bool IsMoveEnd(unsigned char c) { return Has(c, ccMoveEnd); }
constexpr bool IsLetterOrDigit(unsigned char c) { return Has(c, ccLetterOrDigit); }
constexpr bool IsMoveStart(unsigned char c) { return Has(c, ccMoveStart); }
constexpr bool IsCaptureMark(unsigned char c) { return Has(c, ccCaptureMark); }
constexpr bool IsCastlingZero(unsigned char c) { return Has(c, ccCastlingZero); }
constexpr bool IsCastlingHyphen(unsigned char c) { return Has(c, ccCastlingHyphen); }

constexpr uint8_t RankOf(unsigned char c) { return c >= '1' && c <= '8' ? uint8_t(c - '0') : 0; }
constexpr uint8_t LongFileOf(unsigned char c) { return kTables.longFile[c]; }
// Uppercase B is never a file in the short form: it always means the bishop there.
constexpr uint8_t ShortFileOf(unsigned char c) { return c == 'B' ? 0 : kTables.longFile[c]; }
constexpr bool IsContinuation(unsigned char c) { return IsCaptureMark(c) || ShortFileOf(c) != 0; }
// Word processors put the en dash in place of the hyphen, old books the em dash.
constexpr bool IsSeparator(unsigned char c) { return IsCastlingHyphen(c) || IsCaptureMark(c); }
constexpr bool IsUpperLatin(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr uint8_t PromotionOf(unsigned char c) { return kTables.promotion[c]; }
constexpr bool IsCyrillicS(unsigned char c) { return c == CyrS || c == Lower(CyrS); }
// The second letter of the Russian king "Кр", in either alphabet.
constexpr bool IsKingSecondLetter(unsigned char c) { return c == CyrR || c == Lower(CyrR) || c == 'p' || c == 'P'; }
// Latin letters that look like Russian piece letters.
constexpr bool IsRussianLookAlike(unsigned char c) { return c == 'C' || c == 'K'; }
// What may show that a text writes Russian notation: a Cyrillic piece letter other than the
// c-file's look-alike "с", or the "K" of a Latin "Kp".
constexpr bool IsRussianSign(unsigned char c) { return Has(c, ccRussianSign); }
constexpr bool IsEvaluationStart(unsigned char c) { return Has(c, ccEvaluationStart); }
constexpr bool IsEvaluationSecond(unsigned char c) { return Has(c, ccEvaluationSecond); }

}  // namespace reader_chars
