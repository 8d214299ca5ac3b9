#include "flow/MainMenu.h"

#include "care/WenloUtil.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace wenlo {

namespace {

// The background outlives the menu's canvas, so its fades run on the flow manager.
engine::Component& BackgroundRunner(engine::Component& fallback) {
    auto* flow = GameFlowManager::Instance();
    return flow ? static_cast<engine::Component&>(*flow) : fallback;
}

}  // namespace

void MainMenu::OnEnable() {
    if (menuBackground) WenloUtil::FadeCanvas(BackgroundRunner(*this), menuBackground, 0, 1, FADE_TIME, false);
    if (mainMenuGroup) {
        WenloUtil::FadeCanvas(*this, mainMenuGroup, 0, 1, FADE_TIME, false);
        mainMenuGroup->interactable = true;
    }
    if (exitButton) exitButton->SetActive(true);
    fadeTimer = 0;
    state = State::Active;
}

void MainMenu::CloseMainMenu() {
    if (state != State::Active) return;
    FadeMainMenu();
    state = State::Success;
    if (auto* flow = GameFlowManager::Instance()) flow->PreCloseMainMenu();
}

void MainMenu::FadeMainMenu() {
    fadeTimer = FADE_TIME;
    if (menuBackground) WenloUtil::FadeCanvas(BackgroundRunner(*this), menuBackground, 1, 0, FADE_TIME, false);
    if (mainMenuGroup) {
        WenloUtil::FadeCanvas(*this, mainMenuGroup, 1, 0, FADE_TIME, false);
        mainMenuGroup->interactable = false;
    }
}

void MainMenu::Update(float dt) {
    if (state != State::Success || fadeTimer <= 0) return;
    fadeTimer -= dt;
    if (fadeTimer <= 0)
        if (auto* flow = GameFlowManager::Instance()) flow->CloseMainMenu();
}

}  // namespace wenlo
