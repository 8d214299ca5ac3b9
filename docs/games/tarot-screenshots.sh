#!/bin/sh
# Writes the tarot screenshots: the laid-out deck and a read card, at a low and a high mood, and
# the second deck look turning a card over.
# Run from the repository root after a build: sh docs/games/tarot-screenshots.sh
set -e
WENLO=${WENLO:-build/wenlo}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
shoot() { # mood, name, script, deck look (optional)
    rm -rf "$tmp/data" && mkdir -p "$tmp/data"
    python3 - "$1" "$tmp/data/gameState.dat" "${4:-}" <<'PY'
import glob, json, sys
ids = ["FirstWelcome"] + [l.split("=", 1)[1].strip() for f in glob.glob("content/**/*.txt", recursive=True)
                          for l in open(f) if l.startswith("TutorialID=")]
ticks = 134168328000000000  # 2026-03-01 10:00 UTC
json.dump({"ver": 13, "state": {"ver": 2, "mood": float(sys.argv[1]), "lastTimePlayedUtc": ticks},
           "tutorialState": {"ver": 1, "tutorialsDone": ids},
           "progressionState": {"ver": 1, "lastCalendarTimeUtc": ticks, "calendarState": {
               "ID": "CalendarProgression", "day1": True,
               "wenloObjects": [{"wenloObject": "Tarot Button", "needsFeedback": False}]}}},
          open(sys.argv[2], "w"))
if sys.argv[3]:
    save = json.load(open(sys.argv[2]))
    save["objectStates"] = [{"definitionID": "tarot", "customizations": [{"type": 14, "customizationID": sys.argv[3]}]}]
    json.dump(save, open(sys.argv[2], "w"))
PY
    printf '%b' "$3" > "$tmp/run.script"
    "$WENLO" --headless --data-dir "$tmp/data" --now 2026-03-01T10:00:00Z --seed 7 --script "$tmp/run.script" \
        --screenshot "docs/games/tarot-$2.png" > /dev/null
}
open='wait 3\ntap TutorialBubble\nwait 1\ndrag 100 1100 700 1100\nwait 1\ntap "Tarot Button"\nwait 1.5\n'
read='touch down 375 467\ntouch up 375 467\nwait 1.5\ntouch down 375 467\ntouch up 375 467\nwait 1.5\ntap TutorialBubble\nwait 1.5\n'
shoot 12 spread-low "$open"
shoot 92 spread-high "$open"
shoot 12 reading-low "$open$read"
shoot 92 reading-high "$open$read"
shoot 70 sunrise-flip "$open"'touch down 375 467\ntouch up 375 467\nwait 0.5\n' sunrise
