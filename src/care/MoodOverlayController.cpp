#include "care/MoodOverlayController.h"

#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace wenlo {

void MoodOverlayController::Awake() {
    if (!image) image = Owner()->GetComponent<engine::Image>();
}

// The veil starts where the saved mood puts it, so the room does not brighten under the welcome.
void MoodOverlayController::Start() {
    UpdateMoodOverlay(GameState::Instance().state.GetMood() / DefinitionManager::MAX_MOOD, 100);
}

void MoodOverlayController::Update(float dt) {
    WenloState& state = GameState::Instance().state;
    state.CalculateCurrentMoodLevel();
    UpdateMoodOverlay(state.GetMood() / DefinitionManager::MAX_MOOD, dt / 3);
}

void MoodOverlayController::UpdateMoodOverlay(float ratio, float delta) {
    if (!image) return;
    float target = multiplier * WenloUtil::AsinFeedbackCurve(ratio * 100);
    image->color.a = WenloUtil::CalculateParameter(target, image->color.a, delta, delta);
}

}  // namespace wenlo
