#!/bin/sh
# Redraws the pictures in assets/plugins with ImageMagick (/usr/bin/convert:
# another "convert" may come first in PATH).
set -e
C=/usr/bin/convert
cd "$(dirname "$0")/plugins"

# Options glyph: a shaded disc with three bars, drawn large and scaled down.
glyph() { # top, bottom, rim, output
  $C -size 128x128 gradient:"$1"-"$2" \
    \( -size 128x128 xc:black -fill white -draw "circle 64,64 64,4" \) -alpha off -compose CopyOpacity -composite \
    -compose Over -fill none -stroke "$3" -strokewidth 8 -draw "circle 64,64 64,6" \
    -stroke none -fill white \
    -draw "roundrectangle 34,36 94,48 6,6" -draw "roundrectangle 34,58 94,70 6,6" -draw "roundrectangle 34,80 94,92 6,6" \
    -resize 16x16 -channel A -threshold 50% +channel "$4"
}

# Face of a host text button, 105 x 28 with rounded ends.
face() { # top, bottom, border, output
  $C -size 105x28 gradient:"$1"-"$2" \
    \( -size 105x28 xc:black -fill white -draw "roundrectangle 0,0 104,27 8,8" \) -alpha off -compose CopyOpacity -composite \
    -compose Over -fill none -stroke "$3" -strokewidth 1 -draw "roundrectangle 0.5,0.5 103.5,26.5 8,8" \
    -channel A -threshold 50% +channel "$4"
}

glyph '#5aa0e6' '#1f5fa8' '#174a86' opt_u.gif
glyph '#c8c8c8' '#8c8c8c' '#6e6e6e' opt_g.gif
face '#fbfbfb' '#d4d4d4' '#8a8a8a' btn_20.gif
face '#eaf3fc' '#b9d6f2' '#3c7fc1' btn_21.gif
