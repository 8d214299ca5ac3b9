#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "MoodFeedback" with its celebratory child "VeryGoodMoodFeedback", shown when the mood becomes
// very good. Taps pass through.
std::unique_ptr<engine::SceneObject> BuildMoodFeedback();

}  // namespace wenlo
