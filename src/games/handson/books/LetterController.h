#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class Image;
class Text;
}  // namespace engine

class BooksGame;
class LetterSlotController;

// A letter block of the books' phrase: dragged by the player, dropped into a gap, and
// dissolved when the phrase is whole.
class LetterController : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    enum class State : int32_t { Idle = 0, Drag = 1, Failure = 2, Success = 3, WaitToDissolve = 4, Dissolve = 5 };
    static const char* ToString(State state);

    // World units (100 canvas units) per second, and per second gained each frame.
    static constexpr float MAX_SPEED = 10;
    static constexpr float MAX_ACCELERATION = 1;
    // Seconds; each letter waits a random share of it before it dissolves.
    static constexpr float WAIT_TO_DISSOLVE_TIME = 0.3f;
    // Seconds the dissolve effect takes to grow and fade.
    static constexpr float DISSOLVE_TIME = 0.8f;

    static constexpr engine::Color WAITING_COLOR{1, 0.47f, 0.557f, 1};
    static constexpr engine::Color PLACED_COLOR{1, 1, 1, 1};

    // Scene data.
    BooksGame* game = nullptr;
    engine::SceneObject* block = nullptr;
    engine::Text* letter = nullptr;
    engine::Image* dissolveEffect = nullptr;

    State state = State::Idle;
    LetterSlotController* currentSlot = nullptr;
    LetterSlotController* primaryTargetSlot = nullptr;
    std::vector<LetterSlotController*> targetSlots;
    // Canvas units, where a drag pulls the letter.
    engine::Vec2 targetPosition;
    float speed = 0;
    engine::Vec2 scaleToRestore{1, 1};
    float dissolveTimer = 0;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The letter landed in a free gap: it jumps there.
    void OnDrop(LetterSlotController* slot);
    // The gap under the finger was taken: the letter stays where it was let go.
    void OnDragFail();
    void Dissolve();

    void CatchPointerEvents(bool catchThem);
    void SetColor(engine::Color color);
    // Block and character shown, the dissolve effect hidden.
    void ShowWhole();

protected:
    void OnDisable() override;
    void Update(float dt) override;

private:
    void UpdateDrag(float dt);
    void UpdateWaitToDissolve(float dt);
    void UpdateDissolve(float dt);
};

}  // namespace wenlo
