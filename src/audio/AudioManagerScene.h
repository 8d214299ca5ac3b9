#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class AudioManager;

// Adds an "AudioManager" object under `owner` with its eight players: the four looping music
// layers, the two interaction channels and the two clicks. The synthesized music is rendered
// here on first use, so tests that need no music build their own players.
AudioManager* AddAudioManager(engine::SceneObject& owner);

}  // namespace wenlo
