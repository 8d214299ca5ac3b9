/*
 * Runs a page's opening and closing on one timer; state tells which of the two has just finished.
 */
#include "flow/MainMenuPage.h"

#include "flow/GameFlowManager.h"
#include "flow/Menu.h"

namespace wenlo {

void MainMenuPage::OnEnable() {
    fadeTimer = Menu::FadeIn(*this, panelGroup);
    state = State::Active;
}

void MainMenuPage::Update(float dt) {
    if (fadeTimer <= 0) return;
    fadeTimer -= dt;
    if (fadeTimer > 0) return;
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (state == State::Active) PostStartPage(*flow);
    else ClosePage(*flow);
}

void MainMenuPage::OnCloseButton() {
    if (state != State::Active) return;
    GameFlowManager* flow = GameFlowManager::Instance();
    // The timer is about to be reused for the fade-out, so a start still waiting on it has to be
    // reported now.
    if (flow && fadeTimer > 0) PostStartPage(*flow);
    fadeTimer = Menu::FadeOut(*this, panelGroup);
    if (flow) PreClosePage(*flow);
    state = State::Success;
}

}  // namespace wenlo
