/*
 * Switches the celebration object on and off as mood levels change. Start subscribes to the mood
 * manager's event, each event then sets the object's visibility, and OnDestroy ends the
 * subscription. Without a mood manager at Start, nothing is subscribed.
 */
#include "care/MoodFeedbackController.h"

#include "care/MoodManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {
// Seconds of the celebratory fade-in.
constexpr float CELEBRATION_FADE_TIME = 1.0f;
}  // namespace

void MoodFeedbackController::Start() {
    if (MoodManager* moodManager = MoodManager::Instance())
        subscription_ = moodManager->OnMoodLevelChange.Subscribe(
            [this](MoodLevel mood, MoodLevel oldMood) { OnMoodLevelChange(mood, oldMood); });
}

// The callback captures this, so it must not outlive the component.
void MoodFeedbackController::OnDestroy() { subscription_.Cancel(); }

void MoodFeedbackController::OnMoodLevelChange(MoodLevel mood, MoodLevel) {
    if (!veryGoodMoodObject) return;
    switch (mood) {
        case MoodLevel::VeryGoodMood: {
            veryGoodMoodObject->SetActive(true);
            if (auto* image = veryGoodMoodObject->GetComponent<engine::Image>()) {
                // Sets a nearly invisible starting alpha, so each celebration fades in afresh.
                image->SetCrossFadeAlpha(0.01f);
                image->CrossFadeAlpha(1, CELEBRATION_FADE_TIME);
            }
            break;
        }
        case MoodLevel::GoodMood:
        case MoodLevel::NeutralMood:
        case MoodLevel::BadMood:
        case MoodLevel::VeryBadMood: veryGoodMoodObject->SetActive(false); break;
        // Unset leaves the object as it is.
        default: break;
    }
}

}  // namespace wenlo
