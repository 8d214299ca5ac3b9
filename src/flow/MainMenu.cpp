/*
 * Fades the main menu in when enabled and out on close, with Update reporting the finished close
 * to the flow once the fade timer has run down.
 */
#include "flow/MainMenu.h"

#include "flow/GameFlowManager.h"
#include "flow/Menu.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace wenlo {

void MainMenu::OnEnable() {
    Menu::FadeWithBackground(*this, mainMenuGroup, menuBackground, 0, 1, FADE_TIME);
    if (exitButton) exitButton->SetActive(true);
    fadeTimer = 0;
    state = State::Active;
}

void MainMenu::CloseMainMenu() {
    if (state != State::Active) return;
    FadeMainMenu();
    // From here a second tap returns early, so the pre-close step runs once per opening.
    state = State::Success;
    if (auto* flow = GameFlowManager::Instance()) flow->PreCloseMainMenu();
}

void MainMenu::FadeMainMenu() {
    fadeTimer = FADE_TIME;
    Menu::FadeWithBackground(*this, mainMenuGroup, menuBackground, 1, 0, FADE_TIME);
}

void MainMenu::Update(float dt) {
    if (state != State::Success || fadeTimer <= 0) return;
    fadeTimer -= dt;
    if (fadeTimer <= 0)
        if (auto* flow = GameFlowManager::Instance()) flow->CloseMainMenu();
}

}  // namespace wenlo
