#include "hostsim/win32/board_view_win.h"

#include "hostsim/win32/host_state_win.h"

namespace {

using namespace hostsim;

bool OnLastMove(const Node& at, int square) {
  return at.Index > 0 && (at.LastMove.From == square || at.LastMove.To == square);
}

COLORREF SquareColor(const Node& at, int file, int rank) {
  bool light = (file + rank) % 2 == 1;
  if (OnLastMove(at, Square(file, rank))) return light ? LastMoveLightColor : LastMoveDarkColor;
  return light ? LightSquareColor : DarkSquareColor;
}

RECT SquareRect(POINT origin, int file, int rank) {
  int left = origin.x + file * BoardSquareSize;
  int top = origin.y + (7 - rank) * BoardSquareSize;
  return {left, top, left + BoardSquareSize, top + BoardSquareSize};
}

// A disc in the piece's colour with its letter in the other colour.
void PaintPiece(HDC dc, const RECT& square, uint8_t piece) {
  static const wchar_t Letters[] = L" PNBRQK";
  bool white = ColourOf(piece) == cWhite;
  int inset = BoardSquareSize / 8;
  HBRUSH brush = CreateSolidBrush(white ? WhitePieceColor : BlackPieceColor);
  HPEN pen = CreatePen(PS_SOLID, 1, BlackPieceColor);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Ellipse(dc, square.left + inset, square.top + inset, square.right - inset, square.bottom - inset);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
  SetTextColor(dc, white ? BlackPieceColor : WhitePieceColor);
  RECT text = square;
  DrawTextW(dc, &Letters[TypeOf(piece)], 1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

HFONT CreatePieceFont() {
  LOGFONTW font{};
  font.lfHeight = -BoardSquareSize / 2;
  font.lfWeight = FW_BOLD;
  lstrcpyW(font.lfFaceName, L"Tahoma");
  return CreateFontIndirectW(&font);
}

void PaintCoordinates(HDC dc, POINT origin) {
  SetTextColor(dc, RGB(0, 0, 0));
  for (int i = 0; i < 8; ++i) {
    wchar_t file = wchar_t(L'a' + i), rank = wchar_t(L'1' + i);
    RECT below = SquareRect(origin, i, 0);
    OffsetRect(&below, 0, BoardSquareSize);
    below.bottom = below.top + 18;
    DrawTextW(dc, &file, 1, &below, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    RECT left = SquareRect(origin, 0, i);
    left.right = left.left - 2;
    left.left -= 16;
    DrawTextW(dc, &rank, 1, &left, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
  }
}

}  // namespace

POINT SquareCentre(POINT origin, int file, int rank) {
  RECT r = SquareRect(origin, file, rank);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void PaintBoard(HDC dc, POINT origin, const Node& at, const Position& board) {
  HFONT font = CreatePieceFont();
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  for (int rank = 0; rank < 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      RECT r = SquareRect(origin, file, rank);
      HBRUSH brush = CreateSolidBrush(SquareColor(at, file, rank));
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      uint8_t piece = board.At(Square(file, rank));
      if (IsPiece(piece)) PaintPiece(dc, r, piece);
    }
  SelectObject(dc, oldFont);
  DeleteObject(font);
  HFONT labels = CreateFontIndirectA(&Host().Variables.UiFont);
  oldFont = SelectObject(dc, labels);
  PaintCoordinates(dc, origin);
  SelectObject(dc, oldFont);
  DeleteObject(labels);
}
