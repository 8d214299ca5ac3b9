/*
 * Shows option texts as exclusive toggles and stores the chosen one under type in the options
 * state. The items, the current item and type have to be set before the menu is enabled, since
 * OnEnable fills the rows. One countdown, fadeTimer, times both fades, and state tells Update
 * whether its end means opened or closed.
 */
#include "flow/ToggleOptionsMenu.h"

#include <algorithm>

#include "care/WenloUtil.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/GameState.h"

namespace wenlo {

void ToggleOptionsMenu::OnEnable() {
    fadeTimer = FADE_TIME;
    if (optionsMenuGroup) {
        WenloUtil::FadeCanvas(*this, optionsMenuGroup, 0.1f, 1, FADE_TIME, false);
        optionsMenuGroup->interactable = true;
    }
    FillToggles();
    state = State::Active;
}

void ToggleOptionsMenu::FillToggles() {
    initializeToggles = true;
    // With 3 items and 5 toggles this is 3, and rows 3 and 4 are switched off. With more items
    // than toggles, the surplus items get no row.
    size_t shown = std::min(toggleItems.size(), toggles.size());
    for (size_t i = 0; i < toggles.size(); ++i) {
        engine::Toggle* toggle = toggles[i];
        if (!toggle) continue;
        if (i >= shown) {
            toggle->Owner()->SetActive(false);
            continue;
        }
        toggle->Owner()->SetActive(true);
        if (auto* label = toggle->Owner()->GetComponentInChildren<engine::Text>(true)) label->text = toggleItems[i];
        // Compared as texts: two different texts never count as the same choice.
        toggle->SetIsOn(toggleItems[i] == currentToggleItem);
    }
    initializeToggles = false;
}

void ToggleOptionsMenu::OnToggle(int index) {
    if (initializeToggles || index < 0 || index >= static_cast<int>(toggles.size()) ||
        index >= static_cast<int>(toggleItems.size()))
        return;
    // In an exclusive group a choice also turns the previous toggle off, and that change is
    // reported too; only a toggle that is now on is stored.
    if (!toggles[index] || !toggles[index]->IsOn()) return;
    GameState::Instance().optionsState.OnSelect(type, toggleItems[index]);
    currentToggleItem = toggleItems[index];
}

void ToggleOptionsMenu::Update(float dt) {
    if (fadeTimer <= 0) return;
    fadeTimer -= dt;
    if (fadeTimer > 0) return;
    auto* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (state == State::Active) flow->PostStartToggleOptions();
    else flow->CloseToggleOptions();
}

void ToggleOptionsMenu::OnCloseButton() {
    if (state != State::Active) return;
    auto* flow = GameFlowManager::Instance();
    // The four steps always run in order, even when closed during the fade-in.
    if (fadeTimer > 0) {
        fadeTimer = 0;
        if (flow) flow->PostStartToggleOptions();
    }
    fadeTimer = FADE_TIME;
    if (optionsMenuGroup) {
        WenloUtil::FadeCanvas(*this, optionsMenuGroup, 1, 0.1f, FADE_TIME, false);
        optionsMenuGroup->interactable = false;
    }
    // Set before the countdown ends, so Update reports the close and not a second start. It also
    // makes another tap on a close button return at the top.
    state = State::Success;
    if (flow) flow->PreCloseToggleOptions();
}

}  // namespace wenlo
