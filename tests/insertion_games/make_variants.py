#!/usr/bin/env python3
"""Writes the two variants of each Latin game text in this folder:
NAME.ru.txt with Russian piece letters (UTF-8) and NAME.nonum.txt with every
Black move number ("12...") left out. Brace comments are left as they are."""
import pathlib
import re

RUSSIAN = {"K": "Кр", "Q": "Ф", "R": "Л", "B": "С", "N": "К"}
MOVE_WITH_PIECE = re.compile(r"(?<![A-Za-z])([KQRBN])(?=[a-h1-8x]*[a-h][1-8])")
BLACK_NUMBER = re.compile(r"\d+\.\.\.\s*")


def outside_braces(text, change):
    parts = re.split(r"(\{[^}]*\})", text)
    return "".join(p if p.startswith("{") else change(p) for p in parts)


def main():
    here = pathlib.Path(__file__).parent
    for game in sorted(here.glob("*.txt")):
        if game.name.count(".") > 1:
            continue
        text = game.read_text(encoding="utf-8")
        russian = outside_braces(text, lambda p: MOVE_WITH_PIECE.sub(lambda m: RUSSIAN[m.group(1)], p))
        game.with_suffix(".ru.txt").write_text(russian, encoding="utf-8")
        game.with_suffix(".nonum.txt").write_text(outside_braces(text, lambda p: BLACK_NUMBER.sub("", p)),
                                                  encoding="utf-8")


main()
