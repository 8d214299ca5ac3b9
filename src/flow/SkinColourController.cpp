#include "flow/SkinColourController.h"

#include "flow/SkinColour.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void SkinColourController::Start() { Paint(); }

void SkinColourController::Update(float) { Paint(); }

void SkinColourController::Paint() {
    if (auto* image = Owner()->GetComponent<engine::Image>()) image->color = skincolour::Saved();
}

}  // namespace wenlo
