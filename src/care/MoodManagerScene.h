#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class MoodManager;

// Adds the MoodManager with the room's glow settings and a "Dust" particle child to `owner`.
// `moodBar` (may be null) is the mood bar it drives each frame.
MoodManager* AddMoodManager(engine::SceneObject& owner, engine::SceneObject* moodBar);

// Builds "CompanionPoses" under `parent`: two poses for each mood level and three for a very good
// one, each a skin-tinted body with its face, all switched off, and hands their lists to the
// mood manager, which shows one at a time.
engine::SceneObject* BuildCompanionPoses(engine::SceneObject& parent, MoodManager& moodManager);

}  // namespace wenlo
