#!/bin/bash
# Takes the pictures of the books, the clothes and the cat played with keys (docs/games/*-keys.png):
# the keyboard's ring, its finger at work and the hint of what the keys do. Each game is opened
# with a tap, so the first key only shows where the ring stands.
#
#   docs/games/keys-screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
game="$build/wenlo"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 1; }
now=2026-03-02T20:00:00Z
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
