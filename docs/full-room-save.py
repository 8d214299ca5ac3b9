#!/usr/bin/env python3
"""Writes the save of a returning player whose room holds every care object, every tutorial seen,
last played at NOW: at a mood under 50 the mess lies about, from 50 the room has grown cosy.
The screenshot scripts start from it.

    docs/full-room-save.py MOOD NOW OUT     (NOW as 2026-03-02T10:00:00Z)
"""
import datetime, glob, json, os, sys

def full_room_save(mood, now):
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    t = datetime.datetime.strptime(now, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)
    ticks = int((t.timestamp() + 11644473600) * 10**7)
    done = ["FirstWelcome"]
    for f in glob.glob(content + "/**/*.txt", recursive=True):
        done += [l.strip().split("=", 1)[1] for l in open(f) if l.startswith("TutorialID=")]
    seen = lambda objects: [{"wenloObject": o, "needsFeedback": False} for o in objects]
    cosy = mood >= 50
    return {
        "ver": 13,
        "state": {"ver": 2, "mood": mood, "lastTimePlayedUtc": ticks},
        "progressionState": {
            "ver": 1, "lastCalendarTimeUtc": ticks,
            "calendarState": {"ID": "CalendarProgression", "day1": True, "day2": True, "skipDay": False,
                              "wenloObjects": seen(["Tarot Button", "Journal Button", "Moon Button", "Cat Button",
                                                    "Plantreading Button", "Massager Button"])},
            "objectCollectionStates": [
                {"ID": "CalmCollection", "wenloObjects": seen(["Crystals Button"])},
                {"ID": "HandsOnCollection", "wenloObjects": seen(["Clothes Button", "Painting Button"])},
                {"ID": "CosyCollection",
                 "wenloObjects": seen(["DecoFairyLights", "DecoPhotos", "DecoCushion"] if cosy else [])}],
            "altarState": {"ID": "AltarProgression", "wenloObjects": seen(["Altar Button"])},
            "objectMessStates": [{"ID": i, "wenloObjects": [], "showMess": not cosy}
                                 for i in ["CandleMess", "BooksMess", "PlantMess", "BubblesMess"]]},
        "tutorialState": {"ver": 1, "tutorialsDone": done},
    }

if __name__ == "__main__":
    open(sys.argv[3], "w").write(json.dumps(full_room_save(float(sys.argv[1]), sys.argv[2])))
