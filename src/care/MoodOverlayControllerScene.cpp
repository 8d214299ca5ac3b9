#include "care/MoodOverlayControllerScene.h"

#include "care/MoodOverlayController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildMoodOverlay() {
    auto overlay = std::make_unique<engine::SceneObject>("MoodOverlay");
    overlay->Transform().Stretch();
    auto* image = overlay->AddComponent<engine::Image>();
    // A warm evening light; the controller sets its alpha from the mood.
    image->color = engine::Color(1.0f, 0.82f, 0.55f, 0);
    image->raycastTarget = false;
    auto* controller = overlay->AddComponent<MoodOverlayController>();
    controller->image = image;
    // The veil tints; it never hides the room.
    controller->multiplier = 0.25f;
    return overlay;
}

}  // namespace wenlo
