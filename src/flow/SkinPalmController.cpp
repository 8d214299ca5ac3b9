/*
 * Switches the palm image by the brightness of the saved skin colour, doing the work only when
 * that colour differs from the last one applied.
 */
#include "flow/SkinPalmController.h"

#include "flow/SkinColour.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void SkinPalmController::Start() { Apply(); }

void SkinPalmController::Update(float) {
    if (skincolour::Saved() != skinColor) Apply();
}

void SkinPalmController::Apply() {
    skinColor = skincolour::Saved();
    // White has a luma of 1, above 0.85, so its palms are hidden.
    if (auto* image = Owner()->GetComponent<engine::Image>())
        image->SetEnabled(skincolour::Luma(skinColor) <= skincolour::PALM_MAX_LUMA);
}

}  // namespace wenlo
