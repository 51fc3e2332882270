#!/usr/bin/env bash
# Lays the whole game out on six sheets, to judge it at a glance as one picture book:
#   starts.png   every stage as it opens
#   endings.png  the last picture of every ending that the walkthroughs play, under the seals that its play earned
#   seals.png    every seal as the collection shows it
#   items.png    every item icon
#   icons.png    every stage icon beside its locked look
#   hints.png    every stage's quick hint and its three hints, as the player reads them
# Usage: tools/sheets.sh [DIR]; DIR is build/sheets otherwise. Needs a build, and ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/sheets}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

font=$(fc-match --format '%{file}' 'Noto Sans CJK JP:bold')
# montage PATTERN... -- OUT COLUMNS WIDTHxHEIGHT: the pictures, each captioned with its own label.
sheet() {
    local files=()
    while [[ $1 != -- ]]; do files+=("$1") && shift; done
    montage "${files[@]}" -font "$font" -pointsize 15 -fill '#4a3632' -tile "$3x" -geometry "$4+6+6" \
        -background '#fbeed3' -depth 8 "$out/$2"
    echo "$out/$2"
}

# The rows of a table without its comments: line k is stage k, or for the collection the k-th seal.
rows() { grep -v '^#' "content/tables/$1.txt"; }
mapfile -t titles < <(rows SituationTable)
mapfile -t seals < <(rows CollectionTable)
stages=${#titles[@]}
# "stage-ending title" for each seal, in the order of the save's flags.
sealLabels=()
ending=0 previous=
for row in "${seals[@]}"; do
    IFS=, read -r stage title _ <<<"$row"
    [[ $stage == "$previous" ]] && ((ending += 1)) || ending=0
    previous=$stage
    sealLabels+=("$stage-$ending $title")
done

# Starts: each stage a few seconds in, when its opening has settled.
script=$work/starts.replay
for ((stage = 0; stage < stages; ++stage)); do
    echo "stage $stage; wait 70; shot $work/start_$(printf %02d "$stage").png" >>"$script"
done
build/bin/replay "$script"
starts=()
for ((stage = 0; stage < stages; ++stage)); do
    starts+=(-label "$stage ${titles[stage]}" "$work/start_$(printf %02d "$stage").png")
done
sheet "${starts[@]}" -- starts.png 8 240x420

# Endings: every walkthrough again, with a picture just after each ending has come to rest and a `look` to mark it in
# the output. The seals that its play earned are read from the save's trace: the flags that are set at a mark and were
# not at the mark before. They include those that the play earned on the way. Last come the seals that no walkthrough
# earns.
endings=()
declare -A earned
for walkthrough in tests/walkthroughs/stages/*.replay; do
    name=$(basename "$walkthrough" .replay)
    perl -pe 'BEGIN { $n = 0 }
        s{(^|;)\s*finish\s*(?=;|$|#)}{"$1 until not playing; wait 12; shot '"$work/end_${name}"'_" . ++$n . ".png; look; finish"}ge' \
        "$walkthrough" >"$work/$name.replay"
    if ! stdbuf -o0 build/bin/replay --verbose "$work/$name.replay" >"$work/$name.log" 2>&1; then
        echo "$walkthrough did not play through; its endings are left out" >&2
        continue
    fi
    k=0 now=() before=()
    while read -r line; do
        if [[ $line == collectionReleaseFlgs* ]]; then
            IFS=, read -ra now <<<"${line#*: }"
            ((${#before[@]})) || before=("${now[@]}")
            continue
        fi
        ((k += 1))
        label=
        for ((i = 0; i < ${#sealLabels[@]}; ++i)); do
            [[ ${now[i]:-0} == 1 && ${before[i]:-0} != 1 ]] || continue
            label+=${label:+$'\n'}${sealLabels[i]}
            earned[$i]=1
        done
        endings+=(-label "${label:-$name $k again}" "$work/end_${name}_$k.png")
        before=("${now[@]}")
    done < <(grep -o -e 'collectionReleaseFlgs : [0-9,]*' -e '^frame [0-9]*, a touch reaches:' "$work/$name.log")
done
convert -size 200x350 xc:'#d9c9b0' "$work/unplayed.png"
for ((i = 0; i < ${#sealLabels[@]}; ++i)); do
    [[ -n ${earned[$i]:-} ]] || endings+=(-label "${sealLabels[i]}"$'\n'"no walkthrough" "$work/unplayed.png")
done
sheet "${endings[@]}" -- endings.png 12 200x350

# Seals, items and icons, as the game makes them from their drawings.
names() { rows "$1" | sed 's/ *#.*//'; }
# render --as-shown draws one captioned cell on a sheet of its own; this keeps only the picture.
picture() { build/bin/render --as-shown "$1" -o "$2" && convert "$2" -crop +4+24 -crop -4-4 +repage "$2"; }
pictures=()
for ((i = 0; i < ${#sealLabels[@]}; ++i)); do
    number=${sealLabels[i]%% *}
    picture "IMG_SEAL_${number/-/_}" "$work/seal_$i.png"
    pictures+=(-label "${sealLabels[i]}" "$work/seal_$i.png")
done
sheet "${pictures[@]}" -- seals.png 12 200x200

pictures=()
while read -r id; do
    picture "IMG_ITEM_$id" "$work/item_$id.png"
    spoken=$(grep -E "^$id +#" content/tables/ItemTable.txt | sed 's/.*# *//')
    pictures+=(-label "$id"$'\n'"$spoken" "$work/item_$id.png")
done < <(names ItemTable)
sheet "${pictures[@]}" -- items.png 10 170x140

pictures=()
for ((stage = 0; stage < stages; ++stage)); do
    file=$work/icon_$stage.png
    build/bin/render --as-shown "IMG_SITUATION$stage" --columns 2 -o "$file"
    convert "$file" -crop +4+24 -crop -4-4 +repage "$file"
    pictures+=(-label "$stage ${titles[stage]}" "$file")
done
for secret in 29 30; do
    picture "IMG_SITUATION${secret}_MI" "$work/icon_${secret}_mi.png"
    pictures+=(-label "$secret until cleared" "$work/icon_${secret}_mi.png")
done
sheet "${pictures[@]}" -- icons.png 8 240x130

# Hints: the quick hint opened, then the three hints from the menu, each unlocked by a video watched to its end. The
# first and the last stage have no quick hint; a stage that shows neither is left out.
pictures=()
blank=$work/no_hint.png
convert -size 640x1120 xc:'#fbeed3' "$blank"
for ((stage = 0; stage < stages; ++stage)); do
    shots=$work/hints_$stage
    shown=0
    if build/bin/replay --stage "$stage" - <<<"wait 100; tap quickhint_panel; wait 30; shot $shots.quick.png" 2>/dev/null
    then ((shown += 1)); else cp "$blank" "$shots.quick.png"; fi
    if build/bin/replay --stage "$stage" - 2>/dev/null <<END
wait 100; tap menu_btn; tap hint_btn; until visible video_ad; wait 40; tap video_ad.close_btn; until popup hint_pop
tap hint_btn0; until visible hint0; tap hint_btn1; until visible hint1; tap hint_btn2; until visible hint2
wait 40; shot $shots.all.png
END
    then ((shown += 1)); else cp "$blank" "$shots.all.png"; fi
    ((shown > 0)) || continue
    convert "$shots.quick.png" -crop 590x200+50+820 +repage \( "$shots.all.png" -crop 520x680+60+190 +repage \) \
        -background '#fbeed3' -gravity center -append "$shots.png"
    pictures+=(-label "$stage ${titles[stage]}" "$shots.png")
done
sheet "${pictures[@]}" -- hints.png 8 442x748
