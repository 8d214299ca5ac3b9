#!/bin/sh
# Writes the journal screenshots: an open page with today's moon, card and intention, and the
# stickered cover, at a low and a high mood.
# Run from the repository root after a build: sh docs/games/journal-screenshots.sh
set -e
WENLO=${WENLO:-build/wenlo}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
shoot() { # mood, name, script
    rm -rf "$tmp/data" && mkdir -p "$tmp/data"
    python3 - "$1" "$tmp/data/gameState.dat" <<'PY'
import glob, json, sys
ids = ["FirstWelcome"] + [l.split("=", 1)[1].strip() for f in glob.glob("content/**/*.txt", recursive=True)
                          for l in open(f) if l.startswith("TutorialID=")]
ticks = 134168328000000000  # 2026-03-01 10:00 UTC
hour = 36000000000
# A companion that has grown: a few strengths well along, the rest at a point or two.
values = [{"strength": s, "strengthValue": v} for s, v in
          enumerate([3, 8, 1, 2, 0, 35, 4, 1, 60, 12, 85, 2, 1, 0, 3, 1, 2, 0, 55, 6, 75, 9, 2, 1])]
json.dump({"ver": 13, "state": {"ver": 2, "mood": float(sys.argv[1]), "lastTimePlayedUtc": ticks,
                                "companionState": {"strengthValues": values, "currentStrength": 10},
                                "tarotState": {"tarotReadings": [{"timeUtc": ticks - hour, "cardDefinitionID": "Tarot_TheStar"}]},
                                "moonState": {"lastRevealTimeUtc": ticks - hour},
                                "candleState": {"candleEntries": [{"type": 0, "text": "to be gentle with myself when the day gets loud",
                                                                   "timeUtc": ticks - 2 * hour}]}},
           "tutorialState": {"ver": 1, "tutorialsDone": ids},
           "progressionState": {"ver": 1, "lastCalendarTimeUtc": ticks, "calendarState": {
               "ID": "CalendarProgression", "day1": True,
               "wenloObjects": [{"wenloObject": "Journal Button", "needsFeedback": False}]}}},
          open(sys.argv[2], "w"))
PY
    printf '%b' "$3" > "$tmp/run.script"
    "$WENLO" --headless --data-dir "$tmp/data" --now 2026-03-01T10:00:00Z --seed 7 --script "$tmp/run.script" \
        --screenshot "docs/games/journal-$2.png" > /dev/null
}
open='wait 3\ntap TutorialBubble\nwait 1\ndrag 100 1100 700 1100\nwait 1\ntap "Journal Button"\nwait 2\n'
page='touch down 375 330\ntouch up 375 330\nwait 1.5\ndrag 415 1017 540 700\nwait 3\n'
page="$page"'tap JournalEntryArea\nwait 1\ntype "My sister. She lets things go like leaves on water, and still remembers what mattered."\ntap TextInputSubmitButton\nwait 1.5\n'
shoot 12 page-low "$open$page"
shoot 92 page-high "$open$page"
shoot 12 cover-low "$open"
shoot 92 cover-high "$open"
