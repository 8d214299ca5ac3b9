/*
 * Steps the text size held in the game state and keeps the button's label matching it, also each
 * time the button is enabled.
 */
#include "flow/TextSizeChoice.h"

#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo {

void TextSizeChoice::OnEnable() { ShowLabel(); }

void TextSizeChoice::OnNext() {
    AccessibilityOptions& options = GameState::Instance().accessibilityOptions;
    // The remainder wraps the last size to the first: with three sizes, 2 gives (2 + 1) % 3 = 0.
    options.textSize = (options.TextSizeChoice() + 1) % AccessibilityOptions::TEXT_SIZE_COUNT;
    options.Apply();
    GameStateManager::RequestSave();
    ShowLabel();
}

void TextSizeChoice::ShowLabel() {
    static constexpr const char* NAMES[AccessibilityOptions::TEXT_SIZE_COUNT] = {
        "Text size: normal", "Text size: large", "Text size: larger"};
    if (label) label->text = NAMES[GameState::Instance().accessibilityOptions.TextSizeChoice()];
}

}  // namespace wenlo
