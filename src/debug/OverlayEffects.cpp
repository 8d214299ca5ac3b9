/*
 * Flashes a canvas group by raising its alpha at once and easing it away over the following
 * frames.
 */
#include "debug/OverlayEffects.h"

#include <algorithm>

#include "debug/DebugUI.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"

namespace wenlo {

void OverlayEffects::PlayMassagerCompletionEffect() {
    if (!DebugUI::Assert(massagerCompletionCanvasGroup != nullptr, "OverlayEffects has no completion canvas group"))
        return;
    // A new flash replaces one still fading.
    engine::Fades::Start(this, massagerCompletionCanvasGroup,
                         PulseCanvasGroup(massagerCompletionCanvasGroup, maxOpacityCompletionOverlay, 0,
                                          fadeOutTimeCompletionOverlay, flashSmoothingType));
}

engine::Sequence OverlayEffects::PulseCanvasGroup(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                                  float duration, SmoothType smoothingType) {
    float elapsed = 0;
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to
    // endAlpha. The group must outlive the sequence, which holds a bare pointer across frames.
    while (elapsed < duration) {
        // The cap makes the last step reach exactly 1, however long the frame.
        elapsed = std::min(duration, elapsed + engine::Time::DeltaTime());
        canvasGroup->alpha = engine::Lerp(startAlpha, endAlpha, GeometryUtil::Smooth0to1(elapsed / duration, smoothingType));
        co_await engine::NextFrame();
    }
    canvasGroup->alpha = endAlpha;
}

}  // namespace wenlo
