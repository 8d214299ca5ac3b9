#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class HeartManager;

// Adds the WatchManager (no outside heart rate) and the HeartManager with the room's resting
// heart rates to `managers`.
HeartManager* AddHeartManager(engine::SceneObject& managers);

}  // namespace wenlo
