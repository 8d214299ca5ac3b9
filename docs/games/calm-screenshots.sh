#!/bin/bash
# Takes the breathing plant's and the crystals' pictures in docs/games/ at a low and a high mood.
# The crystals' high-mood picture is taken in the success glow: a first run reads the melody
# from the log, a second run with the same seed taps it back.
#
#   docs/games/calm-screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../picture-script-start.sh"
now=2026-03-01T20:00:00Z

# A returning player at this mood, every tutorial seen, the crystals already in the room.
write_save() {
    python3 - "$1" "$now" "$2" "$here/../../content" <<'PY'
import datetime, glob, json, sys
mood, now, out, content = float(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
t = datetime.datetime.strptime(now, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)
ticks = int((t.timestamp() + 11644473600) * 10**7)
done = ["FirstWelcome"]
for f in glob.glob(content + "/**/*.txt", recursive=True):
    done += [l.strip().split("=", 1)[1] for l in open(f) if l.startswith("TutorialID=")]
save = {"ver": 13, "state": {"ver": 2, "mood": mood, "lastTimePlayedUtc": ticks},
        "tutorialState": {"ver": 1, "tutorialsDone": done},
        "progressionState": {"ver": 1, "lastCalendarTimeUtc": ticks, "objectCollectionStates": [
            {"ID": "CalmCollection", "wenloObjects": [{"wenloObject": "Crystals Button", "needsFeedback": False}]}]}}
open(out, "w").write(json.dumps(save))
PY
}

# run MOOD SCRIPT_TEXT: a fresh data folder each time; prints the game's log.
run() {
    rm -rf "$work/data" && mkdir -p "$work/data"
    write_save "$1" "$work/data/gameState.dat"
    printf 'wait 3\ntap TutorialBubble\nwait 1\n%b' "$2" > "$work/run.script"
    "$game" --headless --data-dir "$work/data" --now "$now" --seed 3 --script "$work/run.script" 2>&1
}

# The room slides to either end before a tap: the plant stands at the right, the crystals at
# the left.
left="drag 100 1100 700 1100\nwait 1\n"
right="drag 700 1100 100 1100\nwait 1\n"

# The plant: the first in-breath at a low mood; the sixth out-breath, its glow up, at a high one.
run 8 "${right}tap \"Plantbreathe Button\"\nwait 2.5\nscreenshot $here/plantbreathe-low.png\n" > /dev/null
run 88 "${right}tap \"Plantbreathe Button\"\nwait 69.5\nscreenshot $here/plantbreathe-high.png\n" > /dev/null

# The crystals: a melody playing at a low mood; the success glow at a high one.
run 8 "${left}tap \"Crystals Button\"\nwait 2.9\nscreenshot $here/crystals-low.png\n" > /dev/null
melody=$(run 88 "${left}tap \"Crystals Button\"\nwait 0.5\n" | sed -n 's/.*on the crystals \([0-6 ]*\).*/\1/p' | head -1)
taps=""
for c in $melody; do taps+="tap Crystal$c\nwait 0.3\n"; done
run 88 "${left}tap \"Crystals Button\"\nwait 8\n${taps}wait 3.1\nscreenshot $here/crystals-high.png\n" > /dev/null
echo "pictures in $here"
