# Sourced by the picture scripts right after their `set -euo pipefail`: the game of the build folder
# given first (default: build), a work folder removed on exit, and `shrink IN OUT`.
build=${1:-build}
game="$build/wenlo"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Half size keeps the pictures small.
shrink() {
    echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='750' height='1334'><image width='750' height='1334' xlink:href='data:image/png;base64,$(base64 -w0 "$1")'/></svg>" > "$work/shot.svg"
    rsvg-convert --zoom=0.5 "$work/shot.svg" -o "$2"
}
