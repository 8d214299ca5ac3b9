#!/bin/bash
# Takes the pictures of the main menu, its pages and the first-start privacy dialog in
# docs/menus/ (and the main menu in docs/overlays/main_menu.png).
#
#   docs/menus/screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../picture-script-start.sh"

# A first start: the privacy dialog over the room, the status line settled.
"$game" --headless --privacy-dialog --data-dir "$work/first" --now 2026-03-01T21:00:00Z --seed 1 --frames 90 \
    --screenshot "$here/privacy_dialog.png"

# The welcome's eight texts, then each page in turn.
{
    for _ in 1 2 3 4 5 6 7 8; do printf 'wait 0.5\ntap TutorialBubble\n'; done
    cat <<SCRIPT
wait 1
key escape
wait 1
screenshot "$here/main_menu.png"
tap MainMenuSkinButton
wait 1
tap SkinSwatch3
wait 0.2
screenshot "$here/skin_colour.png"
tap SkinOptionsCloseButton
wait 1
key escape
wait 1
tap MainMenuRoomButton
wait 1
screenshot "$here/room.png"
tap RoomOptionsCloseButton
wait 1
key escape
wait 1
tap MainMenuOtherButton
wait 1
tap MusicButton
wait 0.5
screenshot "$here/sound_and_music.png"
tap MusicButton
tap OtherOptionsCloseButton
wait 1
key escape
wait 1
tap MainMenuCreditsButton
wait 5
screenshot "$here/about.png"
tap CreditsCloseButton
wait 1
key escape
wait 1
tap MainMenuPrivacyButton
wait 1
tap "Heart Info Button"
wait 0.5
screenshot "$here/privacy.png"
SCRIPT
} > "$work/pages.script"
"$game" --headless --data-dir "$work/pages" --now 2026-03-01T21:00:00Z --seed 1 --script "$work/pages.script"
cp "$here/main_menu.png" "$here/../overlays/main_menu.png"
