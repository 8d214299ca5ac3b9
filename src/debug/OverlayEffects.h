#pragma once
#include "debug/GeometryUtil.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
}

// Full-screen flashes over the room.
class OverlayEffects : public engine::Component {
public:
    engine::CanvasGroup* massagerCompletionCanvasGroup = nullptr;
    float maxOpacityCompletionOverlay = 0.3f;
    // Seconds.
    float fadeOutTimeCompletionOverlay = 1.65f;
    SmoothType flashSmoothingType = SmoothType::easeOut;

    void PlayMassagerCompletionEffect();

    // Moves the group's alpha from startAlpha to endAlpha over `duration` seconds, eased.
    static engine::Sequence PulseCanvasGroup(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                             float duration, SmoothType smoothingType);
};

}  // namespace wenlo
