#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
class Text;
}  // namespace engine

class JournalGame;
class PromptController;

// The chosen prompt stuck on the page. It follows a carried card, and once stuck can be moved
// about, or pulled off into the discard area while nothing is written.
class StickyNote : public engine::Component,
                   public engine::IPointerClickHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // Scene data. Offsets in canvas units.
    JournalGame* journalGame = nullptr;
    engine::Image* paper = nullptr;
    engine::Text* text = nullptr;
    std::shared_ptr<const engine::AudioClip> stickSound;
    std::shared_ptr<const engine::AudioClip> unstickSound;
    engine::Vec2 stickOffset{10, -5};
    engine::Vec2 holdOffset{0, 120};

    PromptController* selectedPrompt = nullptr;
    bool dragging = false;

    // Takes the carried card: its text and colour, a slight random tilt.
    void SetPrompt(PromptController& card);
    void ShowPrompt(const std::string& prompt, engine::Color color);
    void ResetNote();
    // Local position and rotation on the page, as the page stores them.
    void PlaceAt(engine::Vec3 position, engine::Quaternion rotation);
    // Sets the carried card's prompt on the page.
    void StickNote();

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update(float dt) override;

private:
    void StoreOnPage();
    bool lifted_ = false;
};

}  // namespace wenlo
