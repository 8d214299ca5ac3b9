#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class Image;
}

class PaintingGame;
class PaintingTileController;

// One place of the sliding puzzle's grid: where a tile may lie, over a faint guide picture.
class PaintingSlotController : public engine::Component {
public:
    PaintingGame* paintingGame = nullptr;
    // The faint guide picture under the slot.
    engine::Image* slotImage = nullptr;
    // Above, left, right, below, as far as they exist.
    std::vector<PaintingSlotController*> sisterSlots;
    // The tile that belongs here.
    PaintingTileController* targetTile = nullptr;
    // The tile lying here, or none.
    PaintingTileController* currentTile = nullptr;

    bool IsTargetFilled() const { return currentTile && currentTile == targetTile; }
    bool HasCurrentTile() const { return currentTile != nullptr; }
    // Shows the guide, hides the target tile and gives it the picture `sprite`.
    void ActivateSlot(const engine::Sprite& sprite);
    void ActivateTarget();
    void DeactivateSlot();
    // The first neighbour without a tile, or null.
    PaintingSlotController* FirstEmptySister() const;
    // A tile arrives at the end of a drag: taken when the slot is free, sent back otherwise.
    void OnDrop(PaintingTileController* tile);

protected:
    void OnDisable() override;
};

}  // namespace wenlo
