#pragma once
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class JournalCover;
struct JournalStickerDefinition;

// One strength's sticker on the cover, dragged about with a little lag. Its record keeps its
// place in world units (100 canvas units) from the middle of the sticker area.
class JournalStickerController : public engine::Component,
                                 public engine::IPointerClickHandler,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler {
public:
    // Scene data.
    JournalCover* cover = nullptr;
    engine::Image* background = nullptr;
    engine::Image* colorLayer = nullptr;
    engine::Image* brightenLayer = nullptr;
    std::shared_ptr<const engine::AudioClip> stickSound;
    std::shared_ptr<const engine::AudioClip> unstickSound;
    // World units per second, and its growth per frame.
    float maxSpeed = 10000;
    float maxAcceleration = 100;

    int32_t stickerId = 0;
    const JournalStickerDefinition* stickerDef = nullptr;
    bool isSelected = false;
    engine::Vec2 targetPos{};
    float speed = 0;
    // Half the sticker area's size, canvas units: the sticker's middle stays inside.
    engine::Vec2 enabledHalfSize{200, 280};

    // Places and draws the sticker from its record.
    void Initialize(int32_t id, const JournalStickerDefinition& definition, float x, float y, float scale);
    // Only sticker 8 takes the player's skin colour.
    void ApplyColoring();

    // A tap on a sticker is a tap on the cover: it opens the book.
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;
};

}  // namespace wenlo
