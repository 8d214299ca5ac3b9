#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

struct BubblesTuning;

// The bubbles' kaleidoscope as the shipped content tunes it: a round plate of wedges behind,
// the petals' emitters, their flocks and the finger's attractor in front. The interaction
// layer ("BubblesInteraction") holds the host; the game flow switches it on.
std::unique_ptr<engine::SceneObject> BuildBubblesGame();
std::unique_ptr<engine::SceneObject> BuildBubblesGame(const BubblesTuning& tuning);

}  // namespace wenlo
