#!/bin/bash
# Takes the other mini-games' pictures in docs/games/ (the altar, books, bubbles, candle, cat,
# clothes, massager, painting and the candle's wax list) and the overlays' in docs/overlays/,
# each from a save of a returning player at a low or a high mood, every tutorial seen.
#
#   docs/games/more-screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../picture-script-start.sh"
overlays="$here/../overlays"
now=2026-03-02T20:00:00Z

# Every care object in the room, the tutorials seen, the mess out at a low mood.
write_save() { python3 "$here/../full-room-save.py" "$1" "$now" "$2"; }

# shoot MOOD PICTURE SCRIPT_TEXT: a fresh data folder each time; the welcome-back line is
# tapped away first.
shoot() {
    rm -rf "$work/data" && mkdir -p "$work/data"
    write_save "$1" "$work/data/gameState.dat"
    printf 'wait 3\ntap TutorialBubble\nwait 1\n%b' "$3" > "$work/run.script"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/data" --now "$now" --seed "${seed:-3}" \
        --script "$work/run.script" --screenshot "$2" > /dev/null
}

# The room slides to either end before a tap.
left="drag 100 1100 700 1100\nwait 1\n"
right="drag 700 1100 100 1100\nwait 1\n"
# A finger drawn along a path of points, one frame apart, still down at the picture.
stroke() {
    local first=1 out=""
    for p in "$@"; do
        if [ $first = 1 ]; then out+="touch down ${p/,/ }\n"; first=0; else out+="touch move ${p/,/ }\nframes 3\n"; fi
    done
    printf '%s' "$out"
}

# The altar: four things found, the shelf; the kept things; one thing's meaning; a thing
# lifted off the shelf.
finds="debug find Altar_Feather\ndebug find Altar_PressedFlower\ndebug find Altar_Button\ndebug find Altar_Ribbon\nwait 1\n"
altar="${finds}${left}tap \"Altar Button\"\nwait 4\n"
shoot 10 "$here/altar-low.png" "$altar"
shoot 90 "$here/altar-high.png" "$altar"
shoot 50 "$here/altar-inventory.png" "${altar}tap AltarShelfButton\nwait 1\n"
shoot 50 "$here/altar-detail.png" "${altar}touch down 384 697\ntouch up 384 697\nwait 1\n"
shoot 50 "$here/altar-window-drag.png" "${altar}$(stroke 459,697 440,730 420,770 400,810 380,850 360,890)"

# The books' phrase, a few letters scattered.
shoot 10 "$here/books-low.png" "${left}tap \"Books Button\"\nwait 3\n"
shoot 90 "$here/books-high.png" "${left}tap \"Books Button\"\nwait 3\n"

# The petals following a finger.
swirl=$(stroke 300,700 340,740 380,790 420,840 450,900 430,960 380,990 330,960 300,900 310,840)
shoot 10 "$here/bubbles-low.png" "${right}tap \"Bubbles Button\"\nwait 2\n${swirl}"
shoot 90 "$here/bubbles-high.png" "${right}tap \"Bubbles Button\"\nwait 2\n${swirl}"

# The candle: unlit; burning what is let go of; a rose candle burning an intention.
candle="${left}tap \"Candle Button\"\nwait 2\n"
shoot 10 "$here/candle-low-unlit.png" "$candle"
shoot 10 "$here/candle-low.png" \
    "${candle}tap CandleLettingGoButton\nwait 1\ntype \"the worry about Monday\"\ntap TextInputSubmitButton\nwait 4\n"
wax="${candle}tap MenuButton\nwait 1\ntap InteractionMenuCustomization1\nwait 1\n"
shoot 50 "$here/customization-wax-list.png" "$wax"
shoot 50 "$here/customization-wax-info.png" "${wax}tap InteractionCustomizationBox1\nwait 1\n"
shoot 90 "$here/candle-high.png" "${wax}tap InteractionCustomizationBox1\nwait 1\ntap InteractionCustomizationInfoChooseButton\nwait 1\n\
tap InteractionCustomizationOptionsCloseButton\nwait 1\n\
tap CandleIntentionButton\nwait 1\ntype \"Be kind to myself today\"\ntap TextInputSubmitButton\nwait 4\n"

# The cat, its head stroked.
pet=$(stroke 300,700 340,690 380,680 420,690 460,700)
shoot 10 "$here/cat-low.png" "${right}tap \"Cat Button\"\nwait 3\n${pet}"
shoot 90 "$here/cat-high.png" "${right}tap \"Cat Button\"\nwait 3\n${pet}"

# The clothes, a line of like tiles being traced.
trace=$(stroke 145,460 261,460 377,460 493,460)
shoot 10 "$here/clothes-low.png" "${right}tap \"Clothes Button\"\nwait 3\n${trace}"
shoot 90 "$here/clothes-high.png" "${right}tap \"Clothes Button\"\nwait 3\n${trace}"

# The massager, brushed across.
brush=$(stroke 250,620 300,660 350,700 400,660 450,620 500,660 450,720 400,760 350,720 300,680)
shoot 10 "$here/massager-low.png" "${right}tap \"Massager Button\"\nwait 3\n${brush}"
shoot 90 "$here/massager-high.png" "${right}tap \"Massager Button\"\nwait 3\n${brush}"

# The painting's tiles.
shoot 10 "$here/painting-low.png" "${right}tap \"Painting Button\"\nwait 3\n"
shoot 90 "$here/painting-high.png" "${right}tap \"Painting Button\"\nwait 3\n"

# The overlays: a found thing, the game menu, typing, toggle options, the companion's answer.
seed=2 shoot 10 "$overlays/found_thing.png" "debug find\nwait 2\n"
shoot 10 "$overlays/interaction_menu.png" "${candle}tap MenuButton\nwait 1\n"
shoot 10 "$overlays/text_input.png" "${candle}tap CandleLettingGoButton\nwait 1\ntype \"the worry about tomorrow\"\n"
shoot 10 "$overlays/toggle_options.png" "${candle}tap MenuButton\nwait 1\ntap InteractionMenuCustomization2\nwait 1\n"
shoot 10 "$overlays/voice.png" "${candle}tap CandleTapArea\nwait 3\ntap MenuButton\nwait 1\ntap InteractionMenuCloseButton\nwait 3\n"
# The welcome's first line, and the one whose arrow points at the mood bar.
rm -rf "$work/first"
welcome="wait 3\n"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/first" --now "$now" --seed 3 \
    --frames 180 --screenshot "$overlays/tutorial.png" > /dev/null
for _ in 1 2 3 4; do welcome+="tap TutorialBubble\nwait 3\n"; done
printf '%b' "$welcome" > "$work/welcome.script"
rm -rf "$work/first"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/first" --now "$now" --seed 3 \
    --script "$work/welcome.script" --screenshot "$overlays/tutorial_arrow.png" > /dev/null
echo "pictures in $here and $overlays"
