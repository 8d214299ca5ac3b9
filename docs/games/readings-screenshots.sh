#!/bin/bash
# Takes the pictures of the night sky and the yes/no plant in docs/games/, at a low mood (15)
# and a high one (90): the clouded sky, the revealed moon with its mood line, the plant half
# traced and the plant grown with its answer.
#
#   docs/games/readings-screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../picture-script-start.sh"
now=2026-03-01T22:00:00Z

# A returning player who has seen every tutorial, with the sky and the plant in the room.
write_save() {
    python3 - "$1" "$2" "$3" <<'EOF'
import datetime, glob, json, sys
mood, content, out = float(sys.argv[1]), sys.argv[2], sys.argv[3]
t = datetime.datetime(2026, 3, 1, 22, 0, 0, tzinfo=datetime.timezone.utc)
ticks = int((t.timestamp() + 11644473600) * 10**7)
done = [l.strip().split("=", 1)[1] for f in glob.glob(content + "/**/*.txt", recursive=True)
        for l in open(f) if l.startswith("TutorialID=")]
seen = [{"wenloObject": o, "needsFeedback": False} for o in ["Moon Button", "Plantreading Button"]]
save = {"ver": 13, "state": {"ver": 2, "mood": mood, "lastTimePlayedUtc": ticks},
        "progressionState": {"ver": 1, "lastCalendarTimeUtc": ticks,
                             "calendarState": {"ID": "CalendarProgression", "day1": True, "day2": True,
                                               "wenloObjects": seen}},
        "tutorialState": {"ver": 1, "tutorialsDone": done}}
open(out, "w").write(json.dumps(save))
EOF
}

run() {  # mood, script text, picture
    rm -rf "$work/data" && mkdir -p "$work/data"
    write_save "$1" "$here/../../content" "$work/data/gameState.dat"
    printf '%b' "$2" > "$work/run.script"
    "$game" --headless --data-dir "$work/data" --now "$now" --seed 5 --script "$work/run.script" \
        --screenshot "$3" > /dev/null 2>&1
}

open_moon='wait 3\ntap TutorialBubble\nwait 1\ntap "Moon Button"\nwait 2\n'
clear_sky=""
for round in 1 2 3; do for y in 380 467 550; do for x in 120 250 375 500 630; do
    clear_sky+="touch down $x $y\nwait 2.4\ntouch cancel\n"
done; done; done
open_plant='wait 3\ntap TutorialBubble\nwait 1\ntap "Plantreading Button"\nwait 1.5\ntouch down 375 300\ntouch move PlantSlot0 10\n'
trace() {  # up to slot $1
    local s=""
    for i in $(seq 1 "$1"); do s+="touch move PlantSlot$i 100\n"; done
    printf '%s' "$s"
}

for level in low high; do
    mood=15; [ $level = high ] && mood=90
    run $mood "${open_moon}touch down 300 470\nwait 0.6\n" "$here/moon-$level-clouds.png"
    run $mood "${open_moon}${clear_sky}wait 5\ntap MoonDisc\nwait 1.5\ntap TutorialBubble\nwait 1.5\n" "$here/moon-$level-reading.png"
    run $mood "${open_plant}$(trace 14)" "$here/plantreading-$level-tracing.png"
    run $mood "${open_plant}$(trace 29)touch up 375 1100\nwait 1.5\n" "$here/plantreading-$level-grown.png"
done
echo "pictures in $here"
