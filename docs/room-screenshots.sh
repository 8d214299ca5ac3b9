#!/bin/bash
# Takes the four pictures of the room in docs/: low and high mood, by day (10:00) and by night
# (22:00). Each run starts from a save some days into the game, so the room holds more than its
# first objects: on the low days the mess is out, on the high ones the room has grown cosy and
# the mood has just become very good, so the celebration shows.
#
#   docs/room-screenshots.sh [BUILD_DIR [OUT_DIR]]     (default: build, docs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
out=${2:-$here}
game="$build/wenlo"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 1; }

# A save: mood, the time it was last played, and whether the room is the cosy one.
write_save() {
    python3 - "$@" <<'EOF'
import datetime, json, sys
mood, now, out, cosy = float(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4] == "cosy"
t = datetime.datetime.strptime(now, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)
ticks = int((t.timestamp() + 11644473600) * 10**7)
names = "Altar Books Bubbles Candle Cat Clothes Crystals Journal Massager Moon Painting PlantBreathe PlantReading Tarot"
done = ["FirstWelcome"] + [n + "Introduction" for n in names.split()]
seen = lambda objects: [{"wenloObject": o, "needsFeedback": False} for o in objects]
collections = [
    {"ID": "CalmCollection", "wenloObjects": seen(["Crystals Button"] if cosy else [])},
    {"ID": "HandsOnCollection", "wenloObjects": seen(["Clothes Button", "Painting Button"] if cosy else [])},
    {"ID": "CosyCollection", "wenloObjects": seen(["DecoFairyLights", "DecoPhotos", "DecoCushion"] if cosy else [])},
]
mess = [{"ID": i, "wenloObjects": [], "showMess": not cosy} for i in ["CandleMess", "BooksMess", "PlantMess", "BubblesMess"]]
save = {
    "ver": 13,
    "state": {"ver": 2, "mood": mood, "lastTimePlayedUtc": ticks},
    "progressionState": {
        "ver": 1, "lastCalendarTimeUtc": ticks,
        "calendarState": {"ID": "CalendarProgression", "day1": True, "day2": True, "skipDay": False,
                          "wenloObjects": seen(["Tarot Button", "Journal Button", "Moon Button", "Cat Button"])},
        "objectCollectionStates": collections, "objectMessStates": mess},
    "tutorialState": {"ver": 1, "tutorialsDone": done},
}
open(out, "w").write(json.dumps(save))
EOF
}

for look in day:10 night:22; do
    name=${look%%:*}
    now="2026-03-02T${look##*:}:00:00Z"
    for mood in low:8 high:95; do
        level=${mood%%:*}
        data=$(mktemp -d)
        write_save "${mood##*:}" "$now" "$data/gameState.dat" "$([ "$level" = high ] && echo cosy || echo plain)"
        {
            # The welcome-back line types, then a tap closes it.
            echo "wait 3"
            echo "tap TutorialBubble"
            echo "wait 2"
            # Out of a very good mood and back into it: the celebration.
            [ "$level" = high ] && echo "debug mood -20" && echo "debug mood +20"
            echo "wait 5"
            echo "screenshot $data/shot.png"
        } > "$data/run.script"
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$data" --now "$now" --seed 4 \
            --script "$data/run.script" > /dev/null 2>&1
        # Half size keeps the pictures small.
        echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='750' height='1334'><image width='750' height='1334' xlink:href='data:image/png;base64,$(base64 -w0 "$data/shot.png")'/></svg>" > "$data/shot.svg"
        rsvg-convert --zoom=0.5 "$data/shot.svg" -o "$out/room-$name-$level.png"
        rm -rf "$data"
        echo "$out/room-$name-$level.png"
    done
done
