#pragma once
// Reads one move in algebraic notation into the move fields of an entry. No board: squares
// the text leaves out stay 0 for the host to complete. On failure pos is unspecified and the
// entry may hold partial fields; callers retry from their own copy of the position.

#include <cstdint>
#include <string>

#include "reader/thod.h"

// A whole move with its marks, at a piece letter, a file, or a castling character. With
// russianLetters (see WritesRussianNotation) the Latin "C", "K" and "Kp" are read as the
// Russian letters they look like.
bool ReadMove(const std::string& GameText, thod& entry, int32_t& pos, bool russianLetters = false);

// The text writes Russian piece letters: one starts a move somewhere, or a Latin "Kp" does.
bool WritesRussianNotation(const std::string& GameText);

// Short algebraic form with optional disambiguation: "Nf3", "Nbd7", "exd5", "Ng1xf3"; a pawn
// capture without its rank, "ed", leaves ToRank 0.
bool ReadShortMove(const std::string& GameText, thod& entry, int32_t& pos);

// Long form: from-square, optional blanks and separator, destination: "Ng1-f3", "e2 e4" is not.
bool ReadLongMove(const std::string& GameText, thod& entry, int32_t& pos);

// Castling at its first character ("0", "O", "o"), which is not examined again.
bool ReadCastling(const std::string& GameText, thod& entry, int32_t& pos);
