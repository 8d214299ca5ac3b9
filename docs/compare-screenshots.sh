#!/bin/bash
# Takes the room's four pictures afresh into a temporary folder and compares each, channel by
# channel, with the one kept in docs/ (or in REFERENCE_DIR, say pictures an older build took
# with room-screenshots.sh). Fails when any channel differs by more than TOLERANCE.
#
#   docs/compare-screenshots.sh [BUILD_DIR [TOLERANCE [REFERENCE_DIR]]]     (default: build, 0, docs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
tolerance=${2:-0}
reference=${3:-$here}
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$here/room-screenshots.sh" "$build" "$fresh" > /dev/null
status=0
for shot in "$fresh"/room-*.png; do
    python3 "$here/../scripts/compare-pngs.py" --tolerance "$tolerance" "$shot" "$reference/$(basename "$shot")" || status=1
done
exit $status
