#!/bin/bash
# Takes the pictures of the comfort settings: "Sound and music" at the larger text size, the same
# under higher contrast, and after a restart the greeting bubble and a mini-game under both.
# Played with the keyboard, as docs/scripting.md's `key` command does it.
#
#   docs/comfort-screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/picture-script-start.sh"

# Each picture named as it is kept.
keep() { shrink "$1" "$2"; echo "$2"; }

{
    # The welcome's eight texts, the menu, "Sound and music".
    echo "wait 0.5"
    for _ in 1 2 3 4 5 6 7 8; do printf 'key return\nwait 0.5\n'; done
    printf 'wait 1\nkey escape\nwait 1\ntap MainMenuOtherButton\nwait 1\n'
    # Close, the two switches, the two sliders, "Reduced motion", then "Text size" twice.
    for _ in 1 2 3 4 5 6 7; do echo "key tab"; done
    printf 'key return\nkey return\nwait 0.3\nscreenshot %s\n' "$work/larger.png"
    printf 'key tab\nkey return\nwait 0.3\nscreenshot %s\n' "$work/contrast.png"
    printf 'key escape\nwait 1\n'
} > "$work/settings.script"
"$game" --headless --data-dir "$work/data" --now 2026-03-01T21:00:00Z --seed 1 --script "$work/settings.script" \
    > /dev/null 2>&1
keep "$work/larger.png" "$here/menus/comfort_larger_text.png"
keep "$work/contrast.png" "$here/menus/comfort_higher_contrast.png"

# An hour later on the same folder: the greeting, then the candle (beyond the screen: Tab scrolls
# the room to it) and its first hint.
{
    printf 'wait 3\nscreenshot %s\n' "$work/greeting.png"
    for _ in 1 2 3; do printf 'key return\nwait 1.5\n'; done
    printf 'key tab\nkey tab\nkey tab\nkey tab\nkey return\nwait 2.5\nscreenshot %s\n' "$work/candle.png"
} > "$work/again.script"
"$game" --headless --data-dir "$work/data" --now 2026-03-01T22:00:00Z --seed 1 --script "$work/again.script" \
    > /dev/null 2>&1
keep "$work/greeting.png" "$here/overlays/comfort_greeting.png"
keep "$work/candle.png" "$here/games/comfort_candle.png"
