#!/bin/bash
# Takes the pictures of the hands-on games and the altar played with keys (docs/games/*-keys.png):
# the keyboard's ring, its finger at work and the hint of what the keys do. Each game is opened
# with a tap, so the first key only shows where the ring stands.
#
#   docs/games/keys-screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../picture-script-start.sh"
now=2026-03-02T20:00:00Z

shoot() {
    rm -rf "$work/data" && mkdir -p "$work/data"
    python3 "$here/../full-room-save.py" 50 "$now" "$work/data/gameState.dat"
    printf 'wait 3\ntap TutorialBubble\nwait 1\n%b' "$2" > "$work/run.script"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/data" --now "$now" --seed 3 \
        --script "$work/run.script" --screenshot "$1" > /dev/null
}

left="drag 100 1100 700 1100\nwait 1\n"
right="drag 700 1100 100 1100\nwait 1\n"
# A letter lifted and on its way up to a gap.
shoot "$here/books-keys.png" "${left}tap \"Books Button\"\nwait 3\nkey right\nframes 10\nkey return\nframes 20\nkey down\nframes 16\n"
# A line traced along two pieces and down to a third.
shoot "$here/clothes-keys.png" "${right}tap \"Clothes Button\"\nwait 3\nkey right\nframes 10\nkey space\nframes 8\nkey right\nframes 20\nkey down\nframes 30\n"
# Space held: the hand strokes the forehead.
shoot "$here/cat-keys.png" "${right}tap \"Cat Button\"\nwait 3\nkey space\nframes 10\nkey hold space\nwait 3\n"
# A piece on its way into the empty place.
shoot "$here/painting-keys.png" "${right}tap \"Painting Button\"\nwait 3\nkey right\nframes 10\nkey return\nframes 14\n"
# Space held while the brush goes left: the shape wiped along its way.
shoot "$here/massager-keys.png" "${right}tap \"Massager Button\"\nwait 3\nkey right\nframes 10\nkey hold space\nkey hold left\nwait 0.6\n"
# A thing lifted and carried up over the shelf.
shoot "$here/altar-keys.png" "debug find Altar_Acorn\ndebug find Altar_Shell\nwait 1\n${left}tap \"Altar Button\"\nwait 4\nkey right\nframes 10\nkey return\nwait 0.3\nkey hold up\nwait 0.4\n"
