#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// The panel the menu button opens over a running mini-game: back, close the interaction,
// replay the tutorial, and the customization buttons the mini-game labels.
class InteractionMenu : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };
    using InteractionCustomizationEvent = engine::Event<int /*index*/>;
    using InteractionTutorialEvent = engine::Event<>;

    engine::CanvasGroup* menuBackground = nullptr;
    engine::CanvasGroup* interactionMenuGroup = nullptr;
    // Each with a text label below it; the mini-games use indexes 0, 1, 2...
    std::vector<engine::SceneObject*> customizationButtons;
    InteractionCustomizationEvent OnInteractionCustomization;
    InteractionTutorialEvent OnInteractionTutorial;
    State state = State::Active;
    float fadeTimer = 0;
    // Seconds.
    float FADE_TIME = 0.33f;
    bool showShareButtonOnClose = false;

    // The instance in the current scene (on the interaction menu's canvas), or null.
    static InteractionMenu* Instance();

    // Forgets every subscriber of both events and hides every customization button.
    void Clear();
    void SetCustomization(int index, const std::string& name);

    // Button handlers.
    void BackButton();
    void CloseInteraction();
    void ShowCustomization(int index);
    void ShowTutorial();

    void CloseInteractionMenu(bool unpauseInteraction);
    void FadeInteractionMenu();

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    // False when the menu is already closing.
    bool TryClose(bool unpauseInteraction);
};

}  // namespace wenlo
