#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class Image;
class Text;
}  // namespace engine

class TarotGame;

// One card on the table: it follows a dragging finger at a limited speed and settles upright
// (or upside down) as it goes; a tap goes to the game while the card's button is enabled.
// The button is this plain flag rather than a UI button: a deck of them would walk their
// parents for a colour tint every frame, and a card shows none.
class TarotCardController : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    enum class State : int32_t { Idle = 0, Dragging = 1 };

    // Scene data.
    TarotGame* tarotGame = nullptr;
    engine::Image* back = nullptr;
    engine::Image* backOutline = nullptr;
    engine::Image* backImage = nullptr;
    engine::Image* front = nullptr;
    engine::Image* frontImage = nullptr;
    engine::Text* frontText = nullptr;
    bool buttonEnabled = true;

    std::string cardDefinitionID;
    // Kept for the scene; the game decides the direction.
    bool reversed = false;
    State state = State::Idle;
    // World space (canvas units).
    engine::Vec2 startPosition;
    engine::Vec2 targetPosition;
    // World units per second.
    float speed = 0;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The card's rotation about z in [0, 360).
    float CurrentAngle() const;

protected:
    void Update(float dt) override;

private:
    void UpdateDragging(float dt);
    void ClampPosition();
};

}  // namespace wenlo
