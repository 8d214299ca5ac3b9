/*
 * Carries the pause panel from fade-in to fade-out. Each button goes through TryClose, which
 * accepts only the first close, starts the fade and informs the flow at once; Update counts the
 * fade down and then has the flow close the menu. The buttons' events are raised right after
 * TryClose, while the panel is still fading.
 */
#include "flow/InteractionMenu.h"

#include "flow/GameFlowManager.h"
#include "flow/Menu.h"
#include "platform/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace wenlo {

InteractionMenu* InteractionMenu::Instance() { return engine::FindSceneInstance<InteractionMenu>(); }

void InteractionMenu::OnEnable() {
    Menu::FadeWithBackground(*this, interactionMenuGroup, menuBackground, 0, 1, FADE_TIME);
    auto& hooks = GameFlowManager::hooks;
    // Remembered because the button is hidden next; BackButton uses it to bring the button back.
    showShareButtonOnClose = hooks.shareDisplayCount && hooks.shareDisplayCount() > 0;
    if (showShareButtonOnClose && hooks.hideShareButton) hooks.hideShareButton();
    fadeTimer = 0;
    state = State::Active;
}

void InteractionMenu::Clear() {
    OnInteractionCustomization.Clear();
    OnInteractionTutorial.Clear();
    for (auto* button : customizationButtons)
        if (button) button->SetActive(false);
}

void InteractionMenu::SetCustomization(int index, const std::string& name) {
    // A label without a button is dropped silently: with three buttons, index 3 does nothing.
    if (index < 0 || index >= static_cast<int>(customizationButtons.size()) || !customizationButtons[index]) return;
    engine::SceneObject* button = customizationButtons[index];
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->text = name;
    button->SetActive(true);
}

void InteractionMenu::CloseInteractionMenu(bool unpauseInteraction) { TryClose(unpauseInteraction); }

bool InteractionMenu::TryClose(bool unpauseInteraction) {
    if (state != State::Active) return false;
    FadeInteractionMenu();
    state = State::Success;
    if (auto* flow = GameFlowManager::Instance()) flow->PreCloseInteractionMenu(unpauseInteraction);
    return true;
}

void InteractionMenu::FadeInteractionMenu() {
    fadeTimer = FADE_TIME;
    Menu::FadeWithBackground(*this, interactionMenuGroup, menuBackground, 1, 0, FADE_TIME);
}

void InteractionMenu::Update(float dt) {
    if (state != State::Success || fadeTimer <= 0) return;
    // With 0.33 seconds and steps of 0.1, the fourth step reaches -0.07 and closes the menu; the
    // check above then stops any repeat.
    fadeTimer -= dt;
    if (fadeTimer <= 0)
        if (auto* flow = GameFlowManager::Instance()) flow->CloseInteractionMenu();
}

void InteractionMenu::BackButton() {
    if (!TryClose(true)) return;
    if (showShareButtonOnClose && GameFlowManager::hooks.showShareButton) GameFlowManager::hooks.showShareButton();
}

void InteractionMenu::CloseInteraction() {
    if (!TryClose(true)) return;
    auto* flow = GameFlowManager::Instance();
    if (flow && flow->OnCloseInteraction.ListenerCount() > 0) flow->OnCloseInteraction.Raise();
}

void InteractionMenu::ShowCustomization(int index) {
    // The mini-game stays paused for the customization list.
    if (!TryClose(false)) return;
    OnInteractionCustomization.Raise(index);
}

void InteractionMenu::ShowTutorial() {
    // Checked here because BackButton does not report whether it closed; otherwise a second tap
    // during the fade would raise the event again.
    if (state != State::Active) return;
    BackButton();
    OnInteractionTutorial.Raise();
}

}  // namespace wenlo
