#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class HeartManager;

// Adds the WatchManager (no outside heart rate) and the HeartManager with the room's resting
// heart rates to `managers`. The animations and particle effects under `pacedRoom` (may be
// null) keep time with the heartbeat.
HeartManager* AddHeartManager(engine::SceneObject& managers, engine::SceneObject* pacedRoom);

}  // namespace wenlo
