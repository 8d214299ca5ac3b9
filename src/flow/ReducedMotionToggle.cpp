/*
 * Keeps the motion setting, the engine and the label in step: a tap changes the saved state first,
 * and everything after it uses that new value.
 */
#include "flow/ReducedMotionToggle.h"

#include "platform/Motion.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo {

void ReducedMotionToggle::OnEnable() { ShowLabel(); }

void ReducedMotionToggle::OnToggle() {
    // A reference, so the flip below changes the game state itself.
    bool& reduced = GameState::Instance().accessibilityOptions.reducedMotion;
    reduced = !reduced;
    engine::Motion::SetReduced(reduced);
    GameStateManager::RequestSave();
    ShowLabel();
}

void ReducedMotionToggle::ShowLabel() {
    if (label)
        label->text = GameState::Instance().accessibilityOptions.reducedMotion ? "Reduced motion ON"
                                                                                : "Reduced motion OFF";
}

}  // namespace wenlo
