#include "care/MoodFeedbackControllerScene.h"

#include "care/MoodFeedbackController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildMoodFeedback() {
    auto root = std::make_unique<engine::SceneObject>("MoodFeedback");
    root->Transform().Stretch();
    auto* controller = root->AddComponent<MoodFeedbackController>();

    // Hearts and sparkles in a ring round the companion, who sits a little below the middle.
    engine::SceneObject* glow = root->CreateChild("VeryGoodMoodFeedback");
    glow->Transform().SetSize({750, 560});
    glow->Transform().anchoredPosition = {0, -140};
    auto* image = glow->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("fx/celebration");
    image->raycastTarget = false;
    glow->SetActive(false);
    controller->veryGoodMoodObject = glow;
    return root;
}

}  // namespace wenlo
