#include "care/MoodFeedbackControllerScene.h"

#include "care/MoodFeedbackController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildMoodFeedback() {
    auto root = std::make_unique<engine::SceneObject>("MoodFeedback");
    root->Transform().Stretch();
    auto* controller = root->AddComponent<MoodFeedbackController>();

    engine::SceneObject* glow = root->CreateChild("VeryGoodMoodFeedback");
    glow->Transform().SetSize({520, 520});
    glow->Transform().anchoredPosition = {0, 80};
    auto* image = glow->AddComponent<engine::Image>();
    image->color = engine::Color(1.0f, 0.93f, 0.6f, 0.45f);
    image->raycastTarget = false;
    glow->SetActive(false);
    controller->veryGoodMoodObject = glow;
    return root;
}

}  // namespace wenlo
