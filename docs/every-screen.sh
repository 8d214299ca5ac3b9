#!/bin/bash
# Takes a picture of every mini-game and every menu page at a low and a high mood, by day
# (10:00) and by night (22:00), and puts the four side by side in docs/screens/NAME.png:
# day-low, day-high on top, night-low, night-high below. Each run starts from
# docs/full-room-save.py's save: every care object in the room, every tutorial seen.
#
#   docs/every-screen.sh [BUILD_DIR] [NAME...]     (default: build, every screen)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
shift || true
game="$build/wenlo"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 1; }
mkdir -p "$here/screens"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy python3 - "$game" "$here" "$@" <<'PY'
import base64, json, os, subprocess, sys, tempfile

game, docs, only = sys.argv[1], sys.argv[2], sys.argv[3:]
work = tempfile.mkdtemp()

def write_save(path, mood, now):
    subprocess.run([sys.executable, os.path.join(docs, "full-room-save.py"), str(mood), now, path], check=True)

def run(script, mood, now, name):
    data = os.path.join(work, "data")
    subprocess.run(["rm", "-rf", data], check=True)
    os.makedirs(data)
    write_save(os.path.join(data, "gameState.dat"), mood, now)
    path = os.path.join(work, "run.script")
    # The welcome-back line first, tapped away.
    open(path, "w").write("wait 3\ntap TutorialBubble\nwait 2\n" + script)
    r = subprocess.run([game, "--headless", "--data-dir", data, "--now", now, "--seed", "5", "--script", path],
                       capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(f"{name}: the run failed:\n" + "\n".join(l for l in r.stderr.splitlines() if "error" in l))
    return r.stdout

# Where each care object's button sits in the room, from one run.
out = run("dump scene\n", 50, "2026-03-02T10:00:00Z", "the room")
scene = json.loads(out.splitlines()[-1])
where = {o["path"].rsplit("/", 1)[1]: o for o in scene if o["path"].startswith("Root/Game/Room/")}

def open_object(button):
    # Slide the room so the button is in the middle, slowly enough that it does not fling.
    dx = where[button]["x"] - 375
    steps, script = 20, ""
    x = 375 + dx / 2 if dx > 0 else 375 - dx / 2
    x = max(20, min(730, x))
    script += f"touch down {x:.0f} 1150\n"
    for i in range(1, steps + 1):
        script += f"touch move {x - dx * i / steps:.0f} 1150\n"
    script += "wait 0.5\n" + f"touch up {x - dx:.0f} 1150\nwait 2\ntap \"{button}\"\n"
    return script

games = {
    "tarot": "Tarot Button", "moon": "Moon Button", "plantreading": "Plantreading Button",
    "plantbreathe": "Plantbreathe Button", "candle": "Candle Button", "crystals": "Crystals Button",
    "journal": "Journal Button", "books": "Books Button", "cat": "Cat Button", "clothes": "Clothes Button",
    "massager": "Massager Button", "painting": "Painting Button", "bubbles": "Bubbles Button",
    "altar": "Altar Button",
}
menu = "key escape\nwait 1\n"
screens = {name: open_object(button) + "wait 4\n" for name, button in games.items()}
# A shelf with a few things on it.
finds = "".join(f"debug find {thing}\n" for thing in ["Altar_Feather", "Altar_Shell", "Altar_Button", "Altar_Acorn"])
screens["altar"] = finds + "wait 1\n" + screens["altar"]
screens.update({
    "room": "wait 3\n",
    "room-left": "drag 100 1150 600 1150\nwait 1\ndrag 100 1150 600 1150\nwait 3\n",
    "room-right": "drag 600 1150 100 1150\nwait 1\ndrag 600 1150 100 1150\nwait 3\n",
    "game-menu": open_object("Candle Button") + "wait 3\ntap MenuButton\nwait 1\n",
    "game-options": open_object("Candle Button") + "wait 3\ntap MenuButton\nwait 1\n"
                    "tap InteractionMenuCustomization0\nwait 1\n",
    "main-menu": menu,
    "skin-colour": menu + "tap MainMenuSkinButton\nwait 1\n",
    "room-options": menu + "tap MainMenuRoomButton\nwait 1\n",
    "room-duvet": menu + "tap MainMenuRoomButton\nwait 1\ntap RoomDuvetButton\nwait 1\n",
    "room-walls": menu + "tap MainMenuRoomButton\nwait 1\ntap RoomWallsButton\nwait 1\n",
    "room-walls-info": menu + "tap MainMenuRoomButton\nwait 1\ntap RoomWallsButton\nwait 1\n"
                       "tap RoomCustomizationBox1\nwait 1\n",
    "settings": menu + "tap MainMenuOtherButton\nwait 1\n",
    "about": menu + "tap MainMenuCreditsButton\nwait 5\n",
    "privacy": menu + "tap MainMenuPrivacyButton\nwait 1\n",
    "privacy-data": menu + "tap MainMenuPrivacyButton\nwait 1\ntap \"Heart Info Button\"\nwait 1\n",
})
looks = [("day-low", 8, 10), ("day-high", 92, 10), ("night-low", 8, 22), ("night-high", 92, 22)]
for name, script in screens.items():
    if only and name not in only:
        continue
    shots = []
    for look, mood, hour in looks:
        shot = os.path.join(work, f"{name}-{look}.png")
        run(script + f"screenshot {shot}\n", mood, f"2026-03-02T{hour:02d}:00:00Z", name)
        shots.append(shot)
    # Two by two at 0.4 of the canvas.
    w, h, gap = 300, 534, 4
    images = "".join(
        f"<image x='{(i % 2) * (w + gap)}' y='{(i // 2) * (h + gap)}' width='{w}' height='{h}' "
        f"xlink:href='data:image/png;base64,{base64.b64encode(open(s, 'rb').read()).decode()}'/>"
        for i, s in enumerate(shots))
    svg = os.path.join(work, "sheet.svg")
    open(svg, "w").write(f"<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                         f"width='{2 * w + gap}' height='{2 * h + gap}'><rect width='100%' height='100%' fill='#222'/>"
                         f"{images}</svg>")
    subprocess.run(["rsvg-convert", svg, "-o", os.path.join(docs, "screens", name + ".png")], check=True)
    if os.environ.get("KEEP"):
        for s in shots:
            subprocess.run(["cp", s, os.environ["KEEP"]], check=True)
    print(f"docs/screens/{name}.png")
subprocess.run(["rm", "-rf", work])
PY
