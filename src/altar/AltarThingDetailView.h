#pragma once
#include <string>

#include "config/AltarThingDefinition.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class Dropdown;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

class AltarThingController;

// A closer look at one thing, opened as a nested menu: its name and picture, the related tarot
// card, its meaning and the player's notes per prompt, a flip (or reverse) button, undo, and
// remove to the inventory.
class AltarThingDetailView : public engine::Component {
public:
    // Scene data.
    engine::Text* thingName = nullptr;
    engine::Image* thingSprite = nullptr;
    // Entry 0 is the thing's meaning; the others are note prompts.
    engine::Dropdown* promptDropdown = nullptr;
    engine::InputField* noteInputField = nullptr;
    engine::Text* tarotText = nullptr;
    engine::SceneObject* flipButton = nullptr;
    engine::SceneObject* reverseButton = nullptr;
    engine::SceneObject* reverseReverseArrow = nullptr;
    engine::SceneObject* reverseCorrectArrow = nullptr;
    // Shown while the meaning is on show: undo then draws a new one.
    engine::SceneObject* resetMeaning = nullptr;

    // Raised with the shown thing as the view closes.
    engine::Event<AltarThingController*> OnExit;
    AltarThingController* currentThing = nullptr;
    bool isFlipped = false;
    AltarThingDefinition::AltarThingType type = AltarThingDefinition::AltarThingType::Default;

    void ShowThing(AltarThingController* thing);
    void Hide();

    void OnFlipButtonClick();
    void OnPromptChange(int index);
    void OnEditNote(const std::string& text);
    void OnUndoNoteButtonClick();
    void OnRemoveButtonClick();
    void OnCloseButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPersonalMeaning();
    void UpdateButtons();
    void UpdateResetMeaning();
    void FlipImage(bool flipped);
};

}  // namespace wenlo
