/*
 * Copies the saved skin colour onto the image beside it by polling, so whoever changes the colour
 * need not notify it.
 */
#include "flow/SkinColourController.h"

#include "flow/SkinColour.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void SkinColourController::Awake() { image_ = Owner()->GetComponent<engine::Image>(); }

void SkinColourController::Start() { Paint(); }

void SkinColourController::Update(float) { Paint(); }

void SkinColourController::Paint() {
    // An object without an image is left alone.
    if (image_) image_->color = skincolour::Saved();
}

}  // namespace wenlo
