#pragma once
#include <cstdint>
#include <string>

#include "config/StrengthType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class Image;
}

class JournalGame;

// One prompt card lying at the top of a fresh page. Dragged onto the page it becomes the
// page's sticky note; a tap reads its prompt out.
class PromptController : public engine::Component,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    enum class State : int32_t { Idle = 0, Dragging = 1 };

    // Scene data.
    JournalGame* journalGame = nullptr;
    engine::Image* paper = nullptr;
    engine::Image* emoji = nullptr;
    engine::Image* scribble = nullptr;

    State state = State::Idle;
    engine::Vec2 startPosition{};
    engine::Vec2 targetPosition{};
    float speed = 0;
    bool buttonEnabled = true;
    StrengthType strength = StrengthType::Undefined;
    StrengthLevel narrativePhase = StrengthLevel::Safety;
    std::string promptID;

    void SetPrompt(StrengthType promptStrength, StrengthLevel phase, const std::string& prompt);
    // Back to a card waiting on the page.
    void ResetCard();

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update(float dt) override;
};

}  // namespace wenlo
