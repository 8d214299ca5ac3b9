/*
 * Polls for a current reading and fades the flower in or out only when the answer changes, so a
 * running fade isn't restarted. Enabling hides it first, so a fresh reading fades in again.
 */
#include "bedroom/PlantReadingFeedbackController.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "readings/plantreading/PlantReadingStateUtil.h"

namespace wenlo {

void PlantReadingFeedbackController::OnEnable() {
    if (!flower) return;
    flower->SetCrossFadeAlpha(0);
    flowerShown = false;
    flower->Owner()->SetActive(true);
}

void PlantReadingFeedbackController::Update(float) {
    if (!flower) return;
    const bool fresh = PlantReadingStateUtil::CheckCurrentReading() != nullptr;
    if (fresh == flowerShown) return;
    flower->CrossFadeAlpha(fresh ? 1.0f : 0.0f, fadeTime);
    flowerShown = fresh;
}

}  // namespace wenlo
