/*
 * Flips one boolean of the current options, picked by a pointer to member, and rewrites the label
 * to match.
 */
#include "flow/ComfortSwitch.h"

#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo {

void ComfortSwitch::OnEnable() { ShowLabel(); }

void ComfortSwitch::OnToggle() {
    // Until a builder has set `option`, a tap changes and saves nothing.
    if (!option) return;
    AccessibilityOptions& options = GameState::Instance().accessibilityOptions;
    options.*option = !(options.*option);
    options.Apply();
    GameStateManager::RequestSave();
    ShowLabel();
}

void ComfortSwitch::ShowLabel() {
    if (label && option) label->text = name + (GameState::Instance().accessibilityOptions.*option ? " ON" : " OFF");
}

}  // namespace wenlo
