#!/usr/bin/env bash
# Takes the README's pictures from the real game. Needs ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

build/bin/replay - <<END
until scene TitleScene; wait 60; shot $shots/1.png
stage 0; tap menu_btn; tap select_btn; until scene SelectScene; wait 120; shot $shots/2.png
stage 4; wait 70; shot $shots/3.png
stage 8; wait 70; shot $shots/4.png
stage 13; wait 70; shot $shots/5.png
END
montage "$shots"/*.png -tile x1 -geometry 360x+4+4 -background '#fffaf0' -depth 8 docs/images/screens.png
