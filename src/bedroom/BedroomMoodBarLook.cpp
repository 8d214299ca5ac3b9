/*
 * Runs in the late update and derives both the fill's height and the face from the bar's current
 * step, writing to either only when it differs.
 */
#include "bedroom/BedroomMoodBarLook.h"

#include <string>

#include "care/MoodBarController.h"
#include "config/DefinitionManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/WenloState.h"

namespace wenlo {

namespace {

// The default covers the neutral level and any unexpected value, so a sprite name always comes
// back.
const char* FaceSprite(MoodLevel level) {
    switch (level) {
        case MoodLevel::VeryGoodMood: return "ui/mood_verygood";
        case MoodLevel::GoodMood: return "ui/mood_good";
        case MoodLevel::BadMood: return "ui/mood_bad";
        case MoodLevel::VeryBadMood: return "ui/mood_verybad";
        default: return "ui/mood_neutral";
    }
}

}  // namespace

void BedroomMoodBarLook::LateUpdate(float) {
    if (!bar || !bar->image) return;
    engine::Image& fill = *bar->image;
    float height = fill.sprite.rect.height;
    if (height > 0 && fill.Transform().sizeDelta.y != height) fill.Transform().sizeDelta.y = height;

    // A single state would make the division below divide by zero.
    if (!face || bar->states.size() < 2) return;
    // The step becomes a share of the full bar: index 3 of five states gives 3 / 4 = 0.75, so the
    // face is chosen for 75% of MAX_MOOD.
    float shown = bar->currentSpriteIndex / static_cast<float>(bar->states.size() - 1);
    const char* sprite = FaceSprite(WenloState::CalculateMoodLevel(shown * DefinitionManager::MAX_MOOD));
    if (face->sprite.textureName != sprite) face->sprite = engine::Sprite::Named(sprite);
}

}  // namespace wenlo
