#include "care/MoodOverlayControllerScene.h"

#include "care/MoodOverlayController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildMoodOverlay() {
    auto overlay = std::make_unique<engine::SceneObject>("MoodOverlay");
    overlay->Transform().Stretch();
    auto* image = overlay->AddComponent<engine::Image>();
    // A warm light over the room; the controller sets its alpha from the mood. The picture is
    // faint itself, so at full alpha it only warms the room.
    image->sprite = engine::Sprite::Named("overlay/veil");
    image->color = engine::Color(1, 1, 1, 0);
    image->raycastTarget = false;
    auto* controller = overlay->AddComponent<MoodOverlayController>();
    controller->image = image;
    controller->multiplier = 1;
    return overlay;
}

}  // namespace wenlo
