#!/bin/bash
# Plays the first five minutes as a new player would, from an empty data folder, and keeps a
# picture of each step in docs/first-five-minutes/: the privacy dialog, every line of the
# welcome, the room, the first mini-game (the candle, with an intention) and the companion's
# answer, the petals, the first found thing, and the greeting after time away (an hour, a day, a
# week, a year). Look at them after any change to the welcome, the tutorials or the bubbles.
#
#   docs/first-five-minutes.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/picture-script-start.sh"
out="$here/first-five-minutes"
mkdir -p "$out"
rm -f "$out"/*.png

n=0
# shot NAME [WAIT]: wait (default 0), then a picture numbered in order.
shot() {
    n=$((n + 1))
    [ "${2:-0}" = 0 ] || echo "wait $2"
    printf 'screenshot %s/%02d-%s.png\n' "$work" "$n" "$1"
}

{
    # A first start: the privacy dialog holds everything until it is accepted.
    echo "wait 1"
    shot privacy-dialog
    echo 'tap "Accept Button"'
    # The welcome's eight lines, each read before the tap (a tap while a line is still
    # appearing only completes it).
    for i in 1 2 3 4 5 6 7 8; do
        shot "welcome-$i" 4
        echo "tap TutorialBubble"
    done
    shot room 3

    # The first tap: the candle, an intention written, a little while of burning.
    echo 'tap "Candle Button"'
    for i in 1 2 3; do
        shot "candle-tutorial-$i" 3
        echo "tap TutorialBubble"
    done
    echo "wait 1"
    echo "tap CandleIntentionButton"
    shot candle-intention 1
    echo 'type "Rest when I need to"'
    echo "tap TextInputSubmitButton"
    shot candle-lit 5
    echo "tap CandleTapArea"
    shot candle-flicker 0.3
    echo "wait 20"
    echo "tap MenuButton"
    shot candle-menu 1
    # Back in the room the companion answers, then a word about what the candle keeps.
    echo "tap InteractionMenuCloseButton"
    shot candle-answer 3
    echo "tap VoiceBubble"
    shot candle-afterwards 3
    echo "tap TutorialBubble"
    echo "wait 2"

    # The petals, further along the room: their explanation, a swirl, and the answer when
    # the swirl has run its course.
    echo "drag 600 1100 100 1100"
    echo "wait 2"
    shot room-further-along
    echo 'tap "Bubbles Button"'
    for i in 1 2 3; do
        shot "bubbles-tutorial-$i" 3
        echo "tap TutorialBubble"
    done
    echo "wait 1"
    echo "touch down 300 700"
    for step in $(seq 1 30); do echo "touch move $((300 + step * 8)) $((700 + step * 10))"; done
    shot bubbles-swirl
    echo "touch up 540 1000"
    shot bubbles-answer 16
    echo "tap VoiceBubble"
    echo "wait 2"
    echo "tap MenuButton"
    echo "wait 1"
    echo "tap InteractionMenuCloseButton"
    shot bubbles-afterwards 3
    echo "tap TutorialBubble"
    echo "wait 2"

    # The first found thing: the companion finds something for the altar (as when the mood
    # has just become very good) and shows it.
    echo "debug find"
    shot found-thing 2
    echo "tap FoundThingBackground"
    # Its first find brings the shelf in, with a word about it.
    for i in 1 2; do
        shot "altar-introduction-$i" 3
        echo "tap TutorialBubble"
    done
    shot room-at-the-end 3

    # Time away, the game in the background: an hour, a day, a week and a year in turn. The
    # first line fits the absence, the mood's own line follows.
    # Each absence is followed by as many lines as it brings: a new day shows the tarot
    # deck, a long absence new things in the room.
    for away in hour:3600:2 day:86400:4 week:604800:4 year:31536000:2; do
        seconds=${away#*:}
        lines=${seconds#*:}
        echo "pause"
        echo "clock +${seconds%%:*}"
        echo "resume"
        for i in $(seq 1 "$lines"); do
            shot "back-after-a-${away%%:*}-$i" 4
            echo "tap TutorialBubble"
        done
        echo "wait 2"
    done
    echo "quit"
} > "$work/first.script"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --privacy-dialog --data-dir "$work/data" \
    --now 2026-03-01T10:00:00Z --seed 1 --script "$work/first.script" > /dev/null

for png in "$work"/*.png; do shrink "$png" "$out/$(basename "$png")"; done
echo "pictures in $out"
