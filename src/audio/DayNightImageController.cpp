/*
 * Sets the sprite of the Image on its own object by DayNightController's clock test, and does
 * nothing without an Image.
 */
#include "audio/DayNightImageController.h"

#include "audio/DayNightController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void DayNightImageController::OnEnable() {
    if (auto* image = Owner()->GetComponent<engine::Image>()) image->sprite = DayNightController::IsDayNow() ? day : night;
}

}  // namespace wenlo
