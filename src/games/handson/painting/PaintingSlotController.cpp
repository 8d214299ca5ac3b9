/*
 * Keeps one grid place and the tile on it in agreement at the end of a drag. OnDrop takes the tile
 * in when the place is free and calls the tile back so that it moves and empties the place it
 * left; otherwise the tile is sent home. Showing and hiding the guide picture and the target tile
 * are separate steps, and disabling the slot forgets its tile.
 */
#include "games/handson/painting/PaintingSlotController.h"

#include "audio/AudioManager.h"
#include "debug/DebugUI.h"
#include "games/handson/painting/PaintingGame.h"
#include "games/handson/painting/PaintingTileController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void PaintingSlotController::ActivateSlot(const engine::Sprite& sprite) {
    if (slotImage) {
        slotImage->sprite = sprite;
        slotImage->Owner()->SetActive(true);
    }
    if (!targetTile) return;
    targetTile->Owner()->SetActive(false);
    if (targetTile->image) targetTile->image->sprite = sprite;
}

void PaintingSlotController::ActivateTarget() {
    if (targetTile) targetTile->Owner()->SetActive(true);
}

void PaintingSlotController::DeactivateSlot() {
    if (slotImage) slotImage->Owner()->SetActive(false);
    Owner()->SetActive(false);
}

PaintingSlotController* PaintingSlotController::FirstEmptySister() const {
    for (PaintingSlotController* sister : sisterSlots)
        if (sister && !sister->HasCurrentTile()) return sister;
    return nullptr;
}

void PaintingSlotController::OnDrop(PaintingTileController* tile) {
    if (!DebugUI::Assert(tile != nullptr, "PaintingSlotController.OnDrop: Active Tile is null.")) return;
    // A tile dropped back on its own place also ends here, since this slot still holds it: it is
    // snapped home and no sound plays.
    if (HasCurrentTile()) {
        tile->OnDragFail();
        return;
    }
    currentTile = tile;
    tile->OnDrop(this);
    if (paintingGame && !paintingGame->IsPictureWhole())
        if (auto* audio = AudioManager::Instance())
            audio->PlayInteractionSoundsA(paintingGame->successClip, paintingGame->successVolume, 1);
}

void PaintingSlotController::OnDisable() { currentTile = nullptr; }

}  // namespace wenlo
