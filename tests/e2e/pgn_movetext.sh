# Sourced by the walk tests: a PGN game's movetext on one line, without tags
# and the game's result token, so that two walks of one text compare as text.
movetext() { grep -v '^\[' | tr -s ' \r\n' '   ' | sed -E 's/^ +//; s/ +$//; s/ (\*|1-0|0-1|1\/2-1\/2)$//'; }
