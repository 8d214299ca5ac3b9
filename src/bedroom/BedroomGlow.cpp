#include "bedroom/BedroomGlow.h"

#include "care/Bloom.h"
#include "care/MoodManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void BedroomGlow::Awake() {
    if (!image) image = Owner()->GetComponent<engine::Image>();
}

void BedroomGlow::LateUpdate(float) {
    MoodManager* mood = MoodManager::Instance();
    if (!image || !mood || !mood->bloom) return;
    // The bloom's intensity runs from its very-bad value to its very-good one as the mood rises.
    float low = mood->bloomIntensityVeryBad, high = mood->bloomIntensityVeryGood;
    float share = high != low ? (mood->bloom->intensity - low) / (high - low) : 0;
    image->color.a = maxAlpha * engine::Clamp01(share);
}

}  // namespace wenlo
