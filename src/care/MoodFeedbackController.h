#pragma once
#include "config/MoodLevel.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

// Shows the celebratory object each time the mood becomes very good, and hides it when the
// mood leaves that level.
class MoodFeedbackController : public engine::Component {
public:
    // A scene object with an image.
    engine::SceneObject* veryGoodMoodObject = nullptr;

    void OnMoodLevelChange(MoodLevel mood, MoodLevel oldMood);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription subscription_;
};

}  // namespace wenlo
