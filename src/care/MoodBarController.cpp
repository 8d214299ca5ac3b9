/*
 * Moves the mood bar towards the current mood a little on each call. UpdateMoodBar stores the
 * level and ratio and glides the step index first, because the picture, tap outline and colour are
 * then refreshed from those fields. The picture follows a curve over the rounded index, while the
 * tap outline uses that index itself.
 */
#include "care/MoodBarController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "care/WenloUtil.h"
#include "config/MoodDefinition.h"
#include "debug/DebugUI.h"
#include "debug/ImagePulse.h"
#include "platform/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"
#include "state/MoodStateUtil.h"

namespace wenlo {

void MoodBarController::Awake() {
    // Only a fallback for an unset reference: in the built scene the fill image sits on a child,
    // and this lookup would find the frame's image instead.
    if (!image) image = Owner()->GetComponent<engine::Image>();
    if (!polygonCollider) polygonCollider = Owner()->GetComponent<engine::PolygonCollider2D>();
    if (!pulse) pulse = Owner()->GetComponent<ImagePulse>();
}

void MoodBarController::UpdateMoodBar(MoodLevel moodLevel, float moodRatio, float delta) {
    UpdateParameters(moodLevel, moodRatio, delta);
    UpdateImageSprite();
    UpdateCollider();
    UpdateColor();
}

void MoodBarController::UpdateParameters(MoodLevel moodLevel, float moodRatio, float delta) {
    currentMoodLevel = moodLevel;
    // Saved before the overwrite, since UpdateColor compares the two ratios to notice a change.
    lastMoodRatio = currentMoodRatio;
    currentMoodRatio = moodRatio;
    float steps = states.empty() ? 0.0f : static_cast<float>(states.size() - 1);
    // With 22 states steps is 21, so a ratio of 0.5 gives 10.5, which rounds to step 11.
    float target = std::round(steps * moodRatio);
    currentSpriteIndex = WenloUtil::CalculateParameter(target, currentSpriteIndex, delta, delta);
}

int MoodBarController::ShownSpriteEntry(int index) {
    auto x = static_cast<double>(index);
    // Index 10 gives 6.19 + 0.91 = 7.10, cut to entry 7.
    return static_cast<int>(13.0 * x / 21.0 + 4.0 * x * x / 441.0);
}

void MoodBarController::UpdateImageSprite() {
    auto x = static_cast<int>(std::lround(currentSpriteIndex));
    // Also catches an empty list, so size() - 1 below cannot wrap; the old picture stays.
    if (x < 0 || static_cast<size_t>(x) >= states.size()) {
        DebugUI::Log("Mood bar sprite index out of range for moodRatio " + std::to_string(currentMoodRatio));
        return;
    }
    // The curve overtakes the index only on bars far longer than any scene has; hold it at the end.
    size_t entry = std::min(static_cast<size_t>(ShownSpriteEntry(x)), states.size() - 1);
    if (image) image->sprite = states[entry].sprite;
}

void MoodBarController::UpdateCollider() {
    if (!polygonCollider || states.empty()) return;
    long index = std::lround(currentSpriteIndex);
    index = std::clamp(index, 0L, static_cast<long>(states.size() - 1));
    // The initial -1 matches no step, so the first call copies an outline. Code that swaps the
    // states must reset it to get the new outline at an unchanged step.
    if (index == appliedColliderIndex) return;
    appliedColliderIndex = index;
    polygonCollider->SetPoints(states[static_cast<size_t>(index)].collider);
}

void MoodBarController::UpdateColor() {
    // A new level with an unchanged ratio starts no pulse.
    if (currentMoodRatio == lastMoodRatio) return;
    const MoodParameterSet* set = MoodStateUtil::GetCurrentMoodParameterSet();
    if (!set || !pulse) return;
    pulse->PulseColor(set->mood.GetColor(currentMoodLevel), timePulse, timeFade);
}

}  // namespace wenlo
